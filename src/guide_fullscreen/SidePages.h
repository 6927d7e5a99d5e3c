#pragma once

#include "guide/RowModel.h"
#include "guide_fullscreen/SideList.h"

namespace orvelin {

class CheckBox;
class DayBrowser;

/// The four pages beside the guide page: what fills each list, and what opening a row does.
class SidePages final : public QObject
{
    Q_OBJECT

public:
    SidePages(GuideParts &parts, DayBrowser &browser);

    void initNowOnItems();
    void initBookmarkItems();
    void initHistoryItems();

    void focusSearchField();
    /// Searches for the beginning of the playing programme's title.
    void searchForCurrItem();
    /// Whether the focus is on one of the tools above the list that is shown.
    bool toolHasFocus() const;

signals:
    /// A channel has been started from the now-on list.
    void nowOnChosen();

private:
    void setUpNowOn();
    void setUpSearch();
    void setUpBookmarks();

    void onNowOnPrepared();
    void filterNowOnItems();
    void openNowOn(int index);

    void search();
    void onSearchPrepared();

    void onBookmarksPrepared();
    void askToDeleteBookmark();
    void deleteSelectedBookmark();

    bool mayOpen(bool hasStarted, int channelID);
    void openRow(const GuideRow &row);
    void onFault(ControlEPG::Request request);

    GuideParts &m_parts;
    DayBrowser &m_browser;
    RowModel<NowOnRow> m_nowOnList;
    RowModel<GuideRow> m_searchList;
    RowModel<GuideRow> m_bookmarkList;
    RowModel<GuideRow> m_historyList;
    ToolRow *m_nowOnTools;
    ToolRow *m_searchTools;
    CheckBox *m_cxIncldDescr;
    SideList m_nowOn;
    SideList m_search;
    SideList m_bookmarks;
    SideList m_history;
};

} // namespace orvelin
