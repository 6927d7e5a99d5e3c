#include "platform/ui/Scale.h"

#include "platform/base/Literals.h"
#include "platform/base/Trace.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orvelin::Scale {
namespace {

constexpr char kScaleVariable[] = "QT_SCALE_FACTOR";
constexpr char kScreenFactorsVariable[] = "QT_SCREEN_SCALE_FACTORS";
constexpr char kEnableVariable[] = "QT_ENABLE_HIGHDPI_SCALING";

/// Puts a variable back as it was: unset where it was empty.
void restore(const char *name, const QByteArray &value)
{
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, value);
}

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

/// The primary screen's size in Qt's units and its device pixel ratio.
std::pair<QSize, qreal> probeScreen()
{
    char name[] = "orvelin";
    char *arguments[] = {name, nullptr};
    int count = 1;
    const QGuiApplication probe(count, arguments);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        endWithoutDisplay();
    return {screen->size(), screen->devicePixelRatio()};
}

} // namespace

Screen readScreen()
{
    // A restarted program inherits the factor that it set itself.
    qunsetenv(kScaleVariable);

    const QtMessageHandler formerHandler = qInstallMessageHandler(endOnFatalMessage);
    // Scaled, Qt rounds the screen to whole desktop pixels: 1366 pixels at 1.5 would come back as
    // 1367. So the pixels are counted with the desktop's scaling off.
    const QByteArray screenFactors = qgetenv(kScreenFactorsVariable);
    const QByteArray enabled = qgetenv(kEnableVariable);
    qunsetenv(kScreenFactorsVariable);
    qputenv(kEnableVariable, "0");
    const QSize pixels = probeScreen().first;
    restore(kScreenFactorsVariable, screenFactors);
    restore(kEnableVariable, enabled);
    const qreal desktopRatio = probeScreen().second;
    qInstallMessageHandler(formerHandler);
    return {pixels, desktopRatio};
}

QSize Result::stageSize() const
{
    // Not a unit more than fits, whatever the last bit of a quotient such as 1280 / 1.28.
    constexpr qreal kTolerance = 1e-6;
    const auto units = [this](int pixels) {
        return int(std::floor(pixels / pixelRatio + kTolerance));
    };
    return {units(window.width()), units(window.height())};
}

Result fill(const Screen &screen, const Rule &rule)
{
    const qreal factor = rule(screen.size);
    return {.screen = screen.size, .window = screen.size, .factor = factor, .pixelRatio = factor};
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
