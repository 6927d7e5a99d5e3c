// Linked into every program built with ThreadSanitizer, so that it behaves the same under CTest and
// by hand.

// Qt, libmpv and ffmpeg are not instrumented: the sanitizer would see the allocations and copies
// that they ask of the C library on their threads, but not the locks that order them. Races are
// sought in the instrumented code, ours, alone; a report fails the program at its exit.
extern "C" const char *__tsan_default_options()
{
    return "ignore_noninstrumented_modules=1 second_deadlock_stack=1";
}

// Qt's posted-event list hands a queued call from the thread that posts it to the receiver's thread
// under a lock of Qt's own, which the sanitizer cannot see. Only the top frame is matched: the
// slot object reading what it was made with.
extern "C" const char *__tsan_default_suppressions()
{
    return "race_top:^QtPrivate::QSlotObject<\n";
}
