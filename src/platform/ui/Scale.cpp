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

Result fill(const Screen &screen, const Rule &rule)
{
    const qreal factor = rule ? rule(screen.size) : 1;
    return {.screen = screen.size,
            .window = screen.size,
            .factor = factor,
            .pixelRatio = rule ? factor : screen.desktopRatio};
}

Result reduce(const Screen &screen, qreal factor, QSize window)
{
    const qreal reduction = std::min(factor, 1.0);
    return {.screen = screen.size,
            .window = window,
            .factor = reduction,
            .pixelRatio = reduction * screen.desktopRatio};
}

void putInForce(const Screen &screen, const Result &result)
{
    const qreal own = result.pixelRatio / screen.desktopRatio;
    if (qFuzzyCompare(own, 1))
        qunsetenv(kScaleVariable);
    else
        qputenv(kScaleVariable, QByteArray::number(own, 'g', 10));
}

} // namespace orvelin::Scale
