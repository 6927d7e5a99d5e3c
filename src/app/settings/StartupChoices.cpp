/*
 * Works out the interface's scale, its layout style and a page's locale from the screen, the
 * window, the runtime and the stored choices. The functions keep no state and change nothing they
 * are given; chooseScale builds on the two scale factors, one for devices and one for pages.
 */
#include "app/settings/StartupChoices.h"

#include "core/AgentTraits.h"
#include "core/SettingsModel.h"

#include <algorithm>

namespace orvelin {

using namespace GlobalConsts;

qreal getAppScaleFactor(QSize screen)
{
    constexpr qreal kLinesAtFactorOne = 562.5;
    // The shorter side counts, so turning the screen does not change the scale.
    const int lines = std::min(screen.width(), screen.height());
    // The division below would give 1.92 here.
    if (lines == 1080)
        return 2;
    const qreal factor = lines / kLinesAtFactorOne;
    // 720 lines give 1.28; 2160 would give 3.84 and are held at 2.5.
    return factor >= 3 ? 2.5 : factor;
}

qreal getPageScaleFactor(QSizeF window)
{
    return std::min(
        {1.0, window.width() / kLeastStage.width(), window.height() / kLeastStage.height()});
}

Scale::Result chooseScale(const Scale::Screen &screen, bool inPage, std::optional<QSize> window)
{
    const Scale::Screen counted{window.value_or(screen.size), screen.desktopRatio};
    if (!inPage)
        return Scale::fit(counted, counted.size, getAppScaleFactor(counted.size));
    const QSize pageWindow = window.value_or(screen.toPhysical(kPageWindow)).boundedTo(screen.size);
    // Turns units per desktop pixel into physical pixels: a large window at a desktop ratio of 1.5
    // gives 1.5.
    const qreal pixelRatio = getPageScaleFactor(screen.toDesktop(pageWindow)) * screen.desktopRatio;
    return Scale::fit(counted, pageWindow, pixelRatio, kLeastStage);
}

int chooseGUIStyle(const SettingsModel &stored, const AgentTraits &agent, bool inPage,
                   int runtimeVersion)
{
    if (runtimeVersion <= kLastWebOnlyRuntime)
        return GUI_STYLE_WEB;
    if (agent.setTopBoxOnly || stored.mobileMode2 == 1)
        return GUI_STYLE_STB;
    if (stored.fontSize == VALUE_NOT_SET) // Nothing has been saved yet.
        return inPage ? GUI_STYLE_WEB : GUI_STYLE_STB;
    return stored.GUIStyle > GUI_STYLE_WEB ? GUI_STYLE_STB : GUI_STYLE_WEB;
}

QString localeOfPageArgument(const QString &lang)
{
    for (const QLatin1StringView locale : {LOCALE_EN, LOCALE_LT, LOCALE_RO}) {
        // Only the exact two-letter start of a known locale matches; anything else gives a null
        // string.
        if (lang == locale.left(2))
            return locale;
    }
    return {};
}

} // namespace orvelin
