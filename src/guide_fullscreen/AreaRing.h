#pragma once

#include "guide_fullscreen/GuideParts.h"

namespace orvelin {

class DayBrowser;
class KeyEvent;
class SidePages;

/// The guide's focus ring: seven areas that Left and Right step through. The area in focus decides
/// the page that is shown and what the arrows say.
class AreaRing final : public QObject
{
    Q_OBJECT

public:
    enum Area {
        FOCUS_ON_CHANNELS,
        FOCUS_ON_EPG,
        FOCUS_ON_DATES,
        FOCUS_ON_NOWON,
        FOCUS_ON_SEARCH,
        FOCUS_ON_BOOKMARKS,
        FOCUS_ON_HISTORY,
    };
    static constexpr int FOCUS_NEXT = 1;
    static constexpr int FOCUS_PREVIOUS = -1;

    AreaRing(GuideParts &parts, DayBrowser &browser, SidePages &pages);

    /// The guide is being shown: fills the page that it was left on, or else the guide page.
    void reopen(int screenType);
    /// Moves by `step` areas, shows the area and focuses its list. Not while the guide is hidden.
    void focusControl(int step = 0);
    void jumpTo(Area area);
    /// The guide page is to show the playing item when it is next entered.
    void markGuidePageStale() { m_positionToCurrectEPGItem = true; }

    void formKeyDownHandler(KeyEvent &event);

private:
    void showArea();
    void controlScreen(int screenType);
    void settle();
    void showColumns();

    GuideParts &m_parts;
    DayBrowser &m_browser;
    SidePages &m_pages;
    /// Whatever has hidden a column, it is back soon after the last key.
    Timer m_forcedShowGridTimer;
    int m_focusIndex = FOCUS_ON_EPG;
    /// The page that was filled last; 0 before the first showing.
    int m_screenType = 0;
    bool m_positionToCurrectEPGItem = false;
};

} // namespace orvelin
