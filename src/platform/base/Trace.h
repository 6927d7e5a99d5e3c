#pragma once

#include <QLoggingCategory>

/// Defines a folder's trace category. Every category is silent until Qt's QT_LOGGING_RULES turns it
/// on ("orvelin.*=true"), so the program prints nothing by default. A trace line names what
/// happened and never carries a password, a PIN, a token or a session id.
#define ORVELIN_TRACE_CATEGORY(name, id) Q_LOGGING_CATEGORY(name, id, QtFatalMsg)

namespace orvelin {

/// Why the program does not start or ends at once: a missing setting, a data folder that cannot
/// be made, no display. Unlike the trace categories it is heard by default, from warnings on, and
/// its lines read "orvelin: ...".
Q_DECLARE_LOGGING_CATEGORY(lcRefusal)

/// Writes one line on the "orvelin.check" category.
void reportFailedCheck(const char *condition, const char *file, int line);

/// From now on what Qt itself reports goes out on the category "orvelin.qt", silent like the trace
/// unless it is fatal, each line naming Qt's own category after ours. Our lines go out as they are.
void putQtMessagesOnTheirCategory();

} // namespace orvelin

/// For what should never happen: if `condition` fails, a trace line names it and its place, and
/// `action` (a return, a break, a fallback) recovers.
#define ORVELIN_CHECK(condition, action)                                                           \
    if (Q_LIKELY(condition)) {                                                                     \
    } else {                                                                                       \
        ::orvelin::reportFailedCheck(#condition, __FILE__, __LINE__);                              \
        action;                                                                                    \
    }                                                                                              \
    do {                                                                                           \
    } while (false)
