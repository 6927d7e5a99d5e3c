// Linked into every sanitized program, so that it behaves the same under CTest and by hand.

extern "C" const char *__ubsan_default_options()
{
    return "print_stacktrace=1";
}

extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}

// These libraries keep process-wide caches that they never free.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libdbus-1\n"
           // Qt does not delete the recognizer of a gesture that was never made.
           "leak:QScroller::grabGesture\n";
}
