#include "platform/ui/Scale.h"

#include "platform/base/Literals.h"
#include "platform/base/Trace.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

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

/// The pixel ratios at which Qt's rounding to the nearest turns `units` whole units into `pixels`
/// pixels, as the window's size, and `pixels` back into `units`, as a full screen's size in units.
struct RatioRange
{
    qreal low = 0;
    qreal high = 0;

    bool isEmpty() const { return low >= high; }
    RatioRange operator&(const RatioRange &other) const
    {
        return {std::max(low, other.low), std::min(high, other.high)};
    }
};

/// Widgets learn the device pixel ratio in steps of 1/65536, cut off; windows and images take it
/// as it is. A ratio this far inside its range gives the same pixels to all of them.
constexpr qreal kRatioSlack = 2.0 / 65536;

RatioRange exactRatios(int pixels, int units)
{
    constexpr qreal kHalf = 0.5;
    return {std::max((pixels - kHalf) / units, pixels / (units + kHalf)) + kRatioSlack,
            std::min((pixels + kHalf) / units, pixels / (units - kHalf)) - kRatioSlack};
}

/// How far from the nearest whole stage the search for an exact one goes, in units each way. The
/// ranges of neighbouring stages fall at unrelated places, so one is found within a few units.
constexpr int kUnitsSearched = 32;

/// Qt is made to count the screen in units this many times finer than the desktop's pixels.
constexpr int kFineCount = 16;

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
    const QtMessageHandler formerHandler = qInstallMessageHandler(endOnFatalMessage);
    // Qt gives the screen in its units rounded to whole ones, and scaled by 1.5 a screen of 1366
    // pixels is 911 units, as one of 1367 would be. Counted in units far finer than a pixel, the
    // rounding stays below half a pixel, and one look gives both the pixels and the desktop's
    // ratio. This also drops the factor that a restarted program inherits from its former run.
    qputenv(kScaleVariable, QByteArray::number(1.0 / kFineCount));
    const auto [fineSize, fineRatio] = probeScreen();
    qunsetenv(kScaleVariable);
    qInstallMessageHandler(formerHandler);
    return {(QSizeF(fineSize) * fineRatio).toSize(), fineRatio * kFineCount};
}

Result fit(const Screen &screen, QSize window, qreal pixelRatio, QSize least)
{
    window = window.expandedTo({1, 1});
    least = least.expandedTo({1, 1});
    const QSizeF units = QSizeF(window) / pixelRatio;
    const QSize nearest = units.toSize().expandedTo(least);
    // Should no ratio turn whole units into the window, Qt's rounding may leave it a pixel short,
    // but not make it larger.
    Result result{.screen = screen.size,
                  .window = window,
                  .stage = QSize(int(units.width()), int(units.height())).expandedTo(least),
                  .pixelRatio = pixelRatio,
                  .desktopRatio = screen.desktopRatio,
                  .factor = pixelRatio / screen.desktopRatio};
    // Of two stages equally near, as a rule of 562.5 lines gives them, the smaller is found first.
    constexpr qreal kSameDistance = 1e-9;
    qreal bestDistance = std::numeric_limits<qreal>::infinity();
    for (int width = std::max(nearest.width() - kUnitsSearched, least.width());
         width <= nearest.width() + kUnitsSearched; ++width) {
        const RatioRange across = exactRatios(window.width(), width);
        if (across.isEmpty())
            continue;
        // Only the heights next to those that these ratios give can share one with the width.
        const int lowest = std::max(int(window.height() / across.high) - 1, least.height());
        const int highest = int(window.height() / across.low) + 1;
        for (int height = lowest; height <= highest; ++height) {
            const RatioRange both = across & exactRatios(window.height(), height);
            const qreal distance =
                std::abs(width - units.width()) + std::abs(height - units.height());
            if (both.isEmpty() || distance >= bestDistance - kSameDistance)
                continue;
            bestDistance = distance;
            result.stage = {width, height};
            result.pixelRatio = std::clamp(pixelRatio, both.low, both.high);
        }
    }
    return result;
}

void putInForce(const Result &result)
{
    const qreal own = result.pixelRatio / result.desktopRatio;
    if (qFuzzyCompare(own, 1))
        qunsetenv(kScaleVariable);
    else
        qputenv(kScaleVariable, QByteArray::number(own, 'g', 17));
}

} // namespace orvelin::Scale
