#include "platform/ui/Scale.h"

#include "platform/base/Literals.h"
#include "platform/base/Trace.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

namespace orvelin::Scale {
namespace {

constexpr char kScaleVariable[] = "QT_SCALE_FACTOR";

[[noreturn]] void endWithoutDisplay()
{
    // This may run inside a message handler, where Qt would print a further message bare; so the
    // line is formatted as its category's and written here.
    if (lcRefusal().isWarningEnabled()) {
        const QMessageLogContext context(nullptr, 0, nullptr, lcRefusal().categoryName());
        const QString line =
            qFormatLogMessage(QtWarningMsg, context, u"no display to open a window on"_s);
        std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    }
    std::_Exit(EXIT_FAILURE);
}

// Qt aborts after a fatal message, so this is the only place to end in an orderly way. Lesser
// messages are dropped: the real application object repeats those that matter.
void endOnFatalMessage(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtFatalMsg)
        endWithoutDisplay();
}

} // namespace

Screen readScreen()
{
    // A restarted program inherits the factor that it set itself.
    qunsetenv(kScaleVariable);

    const QtMessageHandler formerHandler = qInstallMessageHandler(endOnFatalMessage);
    Screen result;
    {
        char name[] = "orvelin";
        char *arguments[] = {name, nullptr};
        int count = 1;
        const QGuiApplication probe(count, arguments);
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            endWithoutDisplay();
        result = {screen->size() * screen->devicePixelRatio(), screen->devicePixelRatio()};
    }
    qInstallMessageHandler(formerHandler);
    return result;
}

Result apply(const Screen &screen, const Rule &rule, std::optional<QSize> window)
{
    Result result{.screen = window.value_or(screen.size)};
    if (rule) {
        result.factor = rule(result.screen);
        qputenv(kScaleVariable, QByteArray::number(result.factor / screen.desktopRatio, 'g', 10));
    }
    return result;
}

Result reduce(const Screen &screen, qreal factor, std::optional<QSize> window)
{
    const Result result{.screen = window.value_or(screen.size), .factor = std::min(factor, 1.0)};
    if (result.factor < 1)
        qputenv(kScaleVariable, QByteArray::number(result.factor, 'g', 10));
    return result;
}

} // namespace orvelin::Scale
