#include "platform/base/Trace.h"

#include "platform/base/Literals.h"

#include <string_view>

namespace orvelin {
namespace {

ORVELIN_TRACE_CATEGORY(lcCheck, "orvelin.check")
ORVELIN_TRACE_CATEGORY(lcQt, "orvelin.qt")

// Set once, before the program has a second thread.
QtMessageHandler nextHandler = nullptr;

bool isOurs(std::string_view category)
{
    return category == "orvelin" || category.starts_with("orvelin.");
}

void putOnCategory(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const std::string_view category = context.category ? context.category : "default";
    if (isOurs(category))
        return nextHandler(type, context, message);
    if (!lcQt().isEnabled(type))
        return;
    const QMessageLogContext ours(context.file, context.line, context.function,
                                  lcQt().categoryName());
    // Qt's unnamed category is "default", and its messages mostly name their class themselves.
    const QString origin = QString::fromUtf8(category.data(), qsizetype(category.size()));
    nextHandler(type, ours, category == "default" ? message : origin + u": "_s + message);
}

} // namespace

Q_LOGGING_CATEGORY(lcRefusal, "orvelin", QtWarningMsg)

void reportFailedCheck(const char *condition, const char *file, int line)
{
    qCWarning(lcCheck, "Failed check \"%s\" at %s:%d", condition, file, line);
}

void putQtMessagesOnTheirCategory()
{
    // Qt hands back its own default where no handler was installed.
    if (const QtMessageHandler former = qInstallMessageHandler(putOnCategory);
        former != putOnCategory)
        nextHandler = former;
}

} // namespace orvelin
