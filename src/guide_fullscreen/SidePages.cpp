/*
 * Fills the now-on, search, bookmark and history lists and acts on the rows opened in them. The
 * first three work by request: beginFill() makes the guide busy, ControlEPG is asked, and its
 * prepared event brings the new rows, the selection and endFill(), while a failure ends in
 * onFault(). History needs no request and is filled in one go from the player's last items.
 * Opening a row passes through mayOpen() on every page; now-on then plays by way of the
 * DayBrowser, the others through playAfterLoad().
 */
#include "guide_fullscreen/SidePages.h"

#include "channels/ControlChannels.h"
#include "controls/CheckBox.h"
#include "controls/PictureButtons.h"
#include "controls/TextInput.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "core/PopUpUtils.h"
#include "guide/GuideTexts.h"
#include "guide/History.h"
#include "guide_fullscreen/DayBrowser.h"
#include "guide_fullscreen/FullScreenGuideTrace.h"
#include "guide_fullscreen/ToolRow.h"
#include "guide_fullscreen/renderers/ComboEPG_LogoDttmTitle.h"
#include "guide_fullscreen/renderers/ComboEPG_LogoTmTitle.h"
#include "guide_fullscreen/widgets/GuideList.h"
#include "notices/DeleteBookmarkNotification.h"
#include "notices/SendBookmark.h"
#include "platform/base/Texts.h"
#include "platform/ui/Focus.h"
#include "player/PlaybackState.h"

namespace orvelin {

namespace {

template <typename Renderer = ComboEPG_LogoDttmTitle>
RowRenderer *rendererFor(GuideList *area, const GuideParts &parts)
{
    return new Renderer(area->list(), parts.rowSources());
}

} // namespace

// Members are built in the order of their declaration, so the models and tool rows have to stay
// declared before the SideLists that receive pointers to them. Only the bookmark list is holdable,
// as only there does rowHeld() have a use.
SidePages::SidePages(GuideParts &parts, DayBrowser &browser)
    : m_parts(parts)
    , m_browser(browser)
    , m_nowOnTools(
          new ToolRow(parts, *parts.form.grdNowOn, {QT_TRID_NOOP("combo.nowOnTitle.toolTip")}))
    , m_searchTools(
          new ToolRow(parts, *parts.form.grdSearch,
                      {QT_TRID_NOOP("epg.search.toolTip"), QT_TRID_NOOP("app.btnSearch")}))
    , m_cxIncldDescr(new CheckBox)
    , m_nowOn(parts, {.area = parts.form.grdNowOn,
                      .model = &m_nowOnList,
                      .renderer = rendererFor<ComboEPG_LogoTmTitle>(parts.form.grdNowOn, parts),
                      .tools = m_nowOnTools})
    , m_search(parts, {.area = parts.form.grdSearch,
                       .model = &m_searchList,
                       .renderer = rendererFor(parts.form.grdSearch, parts),
                       .tools = m_searchTools})
    , m_bookmarks(parts, {.area = parts.form.grdBookmarks,
                          .model = &m_bookmarkList,
                          .renderer = rendererFor(parts.form.grdBookmarks, parts),
                          .holdable = true})
    , m_history(parts, {.area = parts.form.grdHistory,
                        .model = &m_historyList,
                        .renderer = rendererFor(parts.form.grdHistory, parts)})
{
    setUpNowOn();
    setUpSearch();
    setUpBookmarks();
    connect(&m_history, &SideList::rowOpened, this, [this](int index) {
        // The row will be the newest.
        m_history.forgetSelection();
        openRow(m_historyList.rows().at(index));
    });
    connect(&parts.data, &ControlEPG::dataFaultEvent, this, &SidePages::onFault);
}

bool SidePages::toolHasFocus() const
{
    return (m_nowOnTools->isVisible() && Focus::isWithin(m_nowOnTools))
           || (m_searchTools->isVisible() && Focus::isWithin(m_searchTools));
}

// Now on

void SidePages::setUpNowOn()
{
    auto *btnNowOnRefresh = new RefreshButton;
    m_nowOnTools->field->setObjectName(u"tiNowOnFilter"_s);
    m_nowOnTools->keyboardButton->setObjectName(u"btnNowOnVKeyboard"_s);
    // Free, so that Enter on the button works while the guide is busy and a slow refill can be
    // asked for again.
    m_nowOnTools->add(btnNowOnRefresh, ToolRow::Manner::Free);
    m_parts.form.addTools(GlobalConsts::COMBO_NOWON_SCREEN, m_nowOnTools);

    connect(btnNowOnRefresh, &Button::clicked, this, [this, btnNowOnRefresh] {
        initNowOnItems();
        // The rows are hidden now, so the focus waits on the button until onNowOnPrepared() hands
        // it to the list.
        m_parts.window.focus(btnNowOnRefresh);
    });
    connect(m_nowOnTools, &ToolRow::textChanged, this, &SidePages::filterNowOnItems);
    connect(&m_parts.data, &ControlEPG::nowOnPreparedEvent, this, &SidePages::onNowOnPrepared);
    connect(&m_nowOn, &SideList::rowOpened, this, &SidePages::openNowOn);
}

void SidePages::initNowOnItems()
{
    // Goes before the request: endFill() lifts the busy state only if beginFill() has set
    // m_filling.
    m_nowOn.beginFill();
    m_parts.data.getNowOnInfo();
}

void SidePages::onNowOnPrepared()
{
    // Rows and selection are in place before endFill() shows the list, and the list is shown
    // before it takes the focus.
    filterNowOnItems();
    m_nowOn.endFill();
    m_nowOn.focus();
}

void SidePages::filterNowOnItems()
{
    // Runs for each change of the text as well as after a refill. It starts from the full list
    // each time, so deleting a letter brings rows back. A filter of blanks alone counts as none.
    const QString filter = m_nowOnTools->field->text();
    const QList<NowOnRow> &all = m_parts.data.currentNowOn();
    m_nowOnList.setRows(filter.trimmed().isEmpty() ? all : NowOnRow::matching(all, filter));

    // The playing programme is looked for first; if its ID is -1, the one selected in the day
    // browser is.
    const int playingID = m_parts.data.playingItem().itemID;
    const int wanted = playingID != -1 ? playingID : m_browser.selectedItemID();
    const QList<NowOnRow> &rows = m_nowOnList.rows();
    const auto found = std::find_if(rows.cbegin(), rows.cend(),
                                    [wanted](const NowOnRow &row) { return row.epgID == wanted; });
    // If no row matches, found is the end and the index equals the number of rows, which
    // SideList::select() turns into 0, the first row.
    m_nowOn.select(int(found - rows.cbegin()));
}

void SidePages::openNowOn(int index)
{
    // A copy, because a handler of nowOnChosen() or the calls to the browser might replace the
    // rows while channelID is still needed.
    const NowOnRow row = m_nowOnList.rows().at(index);
    if (!mayOpen(row.hasStarted(m_parts.context.playerSettings.serverTime()), row.channelID))
        return;
    emit nowOnChosen();
    m_browser.setChannel(row.channelID);
    m_browser.playLiveSelectedChannel();
}

// Search

void SidePages::setUpSearch()
{
    auto *btnSearch = new SearchButton;
    auto *btnSearchCurrent = new SearchCurrentButton;
    m_searchTools->field->setObjectName(u"tiSearch"_s);
    m_searchTools->keyboardButton->setObjectName(u"btnSearchKeyboard"_s);
    m_cxIncldDescr->setObjectName(u"cxIncldDescr"_s);
    // The order of these calls is the order in which Left and Right reach the controls, after the
    // field and its keyboard button.
    m_searchTools->add(btnSearch);
    m_searchTools->add(btnSearchCurrent);
    m_searchTools->add(m_cxIncldDescr);
    m_parts.form.addTools(GlobalConsts::COMBO_SEACRH_SCREEN, m_searchTools);
    Texts::follow(this, [=, this] {
        btnSearch->setToolTip(qtTrId("app.btnSearch"));
        btnSearchCurrent->setToolTip(qtTrId("combo.searchCurrent.toolTip"));
        m_cxIncldDescr->setText(qtTrId("combo.searchInDescriptions"));
    });

    connect(btnSearch, &Button::clicked, this, &SidePages::search);
    connect(btnSearchCurrent, &Button::clicked, this, &SidePages::searchForCurrItem);
    // Ticking or clearing the box repeats the search at once with the text in the field.
    connect(m_cxIncldDescr, &CheckBox::change, this, &SidePages::search);
    connect(m_searchTools, &ToolRow::executed, this, &SidePages::search);
    connect(&m_parts.data, &ControlEPG::searchPreparedEvent, this, &SidePages::onSearchPrepared);
    connect(&m_search, &SideList::rowOpened, this,
            [this](int index) { openRow(m_searchList.rows().at(index)); });
}

void SidePages::focusSearchField()
{
    m_searchTools->field->setCursorPosition(0);
    m_parts.window.focus(m_searchTools->field);
}

void SidePages::searchForCurrItem()
{
    m_searchTools->field->setText(GuideTexts::searchTextFor(m_parts.data.playingItem().title));
    search();
}

void SidePages::search()
{
    // The old result goes even if the field is empty or blank; in that case nothing is requested
    // and the list stays empty.
    m_searchList.setRows({});
    const QString text = m_searchTools->field->text().trimmed();
    if (text.isEmpty())
        return;
    // Comes after the check for an empty text, since only the answer to a request, in
    // onSearchPrepared() or onFault(), enables the controls again.
    m_searchTools->setControlsEnabled(false);
    m_search.beginFill();
    m_parts.data.searchEPG(text, m_cxIncldDescr->isSelected());
}

void SidePages::onSearchPrepared()
{
    // Enabled first, as the field may get the focus below and a disabled widget cannot take it.
    m_searchTools->setControlsEnabled(true);
    m_searchList.setRows(m_parts.data.currentSearch());
    // A shorter result may lack the remembered row: with index 6 and 4 rows, the first row is
    // selected.
    m_search.select(m_search.rememberedIndex());
    m_search.endFill();
    if (!m_searchList.rows().isEmpty())
        m_search.focus();
    else if (m_searchTools->isVisible())
        m_parts.window.focus(m_searchTools->field);
}

// Bookmarks

void SidePages::setUpBookmarks()
{
    connect(&m_parts.data, &ControlEPG::bookmarksPreparedEvent, this,
            &SidePages::onBookmarksPrepared);
    connect(&m_bookmarks, &SideList::rowHeld, this, &SidePages::askToDeleteBookmark);
    connect(&m_bookmarks, &SideList::rowOpened, this,
            [this](int index) { openRow(m_bookmarkList.rows().at(index)); });
}

void SidePages::initBookmarkItems()
{
    m_bookmarks.beginFill();
    m_parts.data.getBookmarksInfo();
}

void SidePages::onBookmarksPrepared()
{
    m_bookmarkList.setRows(m_parts.data.currentBookmarks());
    m_bookmarks.select(m_bookmarks.rememberedIndex());
    m_bookmarks.endFill();
    m_bookmarks.focus();

    // Comes after focus(), which may have drawn the focus to the list, so that an open
    // SendBookmark dialog has the last word. The cast gives null if the topmost pop-up is of
    // another kind or there is none.
    auto *dialog = qobject_cast<SendBookmark *>(PopUpUtils::getTopMostPopup());
    if (dialog && !m_bookmarkList.rows().isEmpty())
        dialog->focusAfterBookmarkSend();
}

void SidePages::askToDeleteBookmark()
{
    // Null when no row is selected, as in an empty list; there is nothing to ask then.
    const GuideRow *row = m_bookmarkList.at(m_bookmarks.selectedIndex());
    if (!row)
        return;
    auto *dialog =
        m_parts.context.core.stage.popUps().create<DeleteBookmarkNotification>(Modality::Modal);
    connect(dialog, &DeleteBookmarkNotification::deleteBookmarkEvent, this,
            &SidePages::deleteSelectedBookmark);
    dialog->init(row->bookmarkID.value_or(0));
    dialog->positionScreenToCenter();
}

void SidePages::deleteSelectedBookmark()
{
    // The row's index also serves as the index in ControlEPG's bookmarks, so the list must keep
    // their order and leave none out.
    const int index = m_bookmarks.selectedIndex();
    const bool deleted = m_parts.data.deleteBookmark(index);
    m_bookmarkList.setRows(m_parts.data.currentBookmarks());
    // Moves to the row above the deleted one: after deleting index 3, row 2 is selected. Index 0
    // gives -1, which select() turns back into 0. The rows are replaced first because select()
    // checks against their new number.
    m_bookmarks.select(deleted ? index - 1 : 0);
}

// History

void SidePages::initHistoryItems()
{
    m_history.beginFill(BusyState::Splash::None);
    QList<GuideRow> rows;
    for (GuideRow &row : History::rows(m_parts.context.playerState.lastItems())) {
        // The channel is looked up for each row, both for the name shown and to leave out rows
        // whose channel is not active.
        const ChannelButton channel = m_parts.context.channels.getChannelButton(row.channelID);
        row.tvCode = channel.channelName;
        if (channel.isActive)
            rows.append(row);
    }
    m_historyList.setRows(rows);
    m_history.select(m_history.rememberedIndex());
    m_history.endFill();
}

// All four

bool SidePages::mayOpen(bool hasStarted, int channelID)
{
    // A programme that has not begun is refused without a word, whatever its channel; the rights
    // notice appears only for one that has begun on an inactive channel.
    if (!hasStarted)
        return false;
    const bool active = m_parts.context.channels.isChannelActive(channelID);
    if (!active)
        m_parts.window.showRightsNotice(channelID);
    return active;
}

void SidePages::openRow(const GuideRow &row)
{
    if (mayOpen(row.hasStarted(m_parts.context.playerSettings.serverTime()), row.channelID))
        m_parts.playback.playAfterLoad(row);
}

void SidePages::onFault(ControlEPG::Request request)
{
    qCInfo(lcFullScreenGuide) << "A side page's request" << int(request) << "failed";
    // Without endFill() the guide would stay busy and the list hidden. beginFill() only hides
    // rows, so now-on and bookmarks show their former ones again, while search() has already
    // emptied its list.
    switch (request) {
    case ControlEPG::Request::NowOn:
        m_nowOn.endFill();
        break;
    case ControlEPG::Request::Search:
        m_searchTools->setControlsEnabled(true);
        m_search.endFill();
        break;
    case ControlEPG::Request::Bookmarks:
        m_bookmarks.endFill();
        break;
    case ControlEPG::Request::BookmarkLink:
    case ControlEPG::Request::SaveBookmark:
        break;
    // These two return, and so skip the connection error that the other requests end in.
    case ControlEPG::Request::Day:
    case ControlEPG::Request::DeleteBookmark:
        return;
    }
    m_parts.window.showConnectionError();
}

} // namespace orvelin
