#pragma once

#include "guide_web/tabs/PanelTab.h"

namespace orvelin {

class Button;
class PanelPlayback;

/// What every channel has on air, fetched each time the tab is entered, with a filter by title.
class NowOnTab final : public PanelTab
{
    Q_OBJECT

public:
    NowOnTab(PanelContext &panel, PanelPlayback &playback);

    void enter() override;
    void applyMetrics(const PanelMetrics &metrics) override;

private:
    void onAnswer();
    void showRows();
    void playSelected();
    void openFilterKeyboard();
    void leaveGrid();

    void onGridKeyUp(KeyEvent &event);
    void onFilterKeyDown(KeyEvent &event);
    void onFilterKeyUp(KeyEvent &event);
    void handleButtonKeys(Button *button);

    PanelPlayback &m_playback;
    QWidget *m_hboxNowFilter;
    Button *m_btnNowRefresh;
    TextInput *m_tiNowFilter;
    Button *m_btnNowVKKeyboard;
    /// The row at the end of the last Up or Down; -1 while the keys have reached none.
    int m_prevGrdNowIndex = -1;
};

} // namespace orvelin
