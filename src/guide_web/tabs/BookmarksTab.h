#pragma once

#include "guide_web/tabs/PanelTab.h"

namespace orvelin {

struct GuideRow;
class PanelPlayback;
class Spinner;

/// The user's bookmarks. They are fetched when the tab is first entered, and again only after a
/// fault.
class BookmarksTab final : public PanelTab
{
    Q_OBJECT

public:
    BookmarksTab(PanelContext &panel, PanelPlayback &playback);

    void enter() override;
    void applyMetrics(const PanelMetrics &metrics) override;

private:
    void setFetching(bool fetching);
    void showBookmarks();
    void playSelected();
    void askToDelete();
    void deleteBookmark(const GuideRow &row);

    PanelPlayback &m_playback;
    QWidget *m_spinnerBox;
    Spinner *m_spinnerBookmark;
};

} // namespace orvelin
