/*
 * Forms the full-screen guide and joins its parts. The constructor builds the day browser, the
 * side pages and the focus ring on shared GuideParts and connects their signals; many methods then
 * just pass a request on to one of them. Playing a channel or a stored row goes through a rights
 * check to the browser or the playback part and leaves as playItem. Bookmark links are answered
 * later, through signals of the data part. Changes of clock, language and time shift are pushed
 * from here into the header and the lists.
 */
#include "guide_fullscreen/ComboEPG.h"

#include "channels/ControlChannels.h"
#include "controls/ClickableLabel.h"
#include "controls/PictureButton.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "guide/GuideController.h"
#include "guide/History.h"
#include "guide_fullscreen/AreaRing.h"
#include "guide_fullscreen/DayBrowser.h"
#include "guide_fullscreen/Delays.h"
#include "guide_fullscreen/SidePages.h"
#include "guide_fullscreen/widgets/GuideHeader.h"
#include "guide_fullscreen/widgets/GuideList.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"
#include "player/PlaybackState.h"

#include <QBoxLayout>

namespace orvelin {

using namespace GuideDelays;

namespace {

constexpr auto kLoadedAfterClock = 100ms + TIMER_PAUSE_SHORT;
constexpr int kDayFirstDatesWidth = 126;
constexpr int kSettingsTab = 0;

bool isCloseKey(Key key)
{
    return key == Key::Back || key == Key::Escape || key == Key::I || key == Key::MediaStop;
}

} // namespace

// The parts are built in order of dependence: the browser needs the shared parts, the pages need
// the browser, and the ring needs all three. Members are initialised in the order of their
// declaration, so the class has to declare them in this order too.
ComboEPG::ComboEPG(const GuideContext &context)
    : m_parts(std::make_unique<GuideParts>(context, *this))
    , m_browser(std::make_unique<DayBrowser>(*m_parts))
    , m_pages(std::make_unique<SidePages>(*m_parts, *m_browser))
    , m_ring(std::make_unique<AreaRing>(*m_parts, *m_browser, *m_pages))
    , m_streamInfo(context)
{
    Style::setName(this, "comboEPGScreen");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&m_parts->form);
    // The lists are given a pointer to the settings, which therefore have to outlive them.
    for (GuideList *area : m_parts->form.lists())
        area->list().plrSettings = &context.playerSettings;
    if (context.core.agent.dateStyle == AgentTraits::DateStyle::DayFirst)
        m_parts->form.setDatesWidth(kDayFirstDatesWidth);

    // The ring handles presses and this class handles releases, so a close key takes effect when
    // it is let go.
    Keys::onDown(this, m_ring.get(), &AreaRing::formKeyDownHandler);
    Keys::onUp(this, this, &ComboEPG::formKeyUpHandler);
    connect(m_browser.get(), &DayBrowser::initialized, this, [this] {
        m_formLoaded = true;
        emit epgInitializedEvent();
    });
    wireHeader();
    wirePlayback();
}

// Defined here because unique_ptr needs the complete types of the parts to delete them, and the
// includes above supply them.
ComboEPG::~ComboEPG() = default;

void ComboEPG::wireHeader()
{
    const GuideHeader &header = *m_parts->form.header;
    // The lambdas below capture the controller itself and not this local name, so they stay valid
    // after the method returns for as long as the controller lives.
    GuideController &controller = m_parts->context.controller;
    connect(header.btnMenu, &Button::clicked, this,
            [&controller] { controller.showControlMenu(); });
    connect(header.btnChannelList, &Button::clicked, this,
            [&controller] { controller.showChannelList(); });
    connect(header.btnSettings, &Button::clicked, this,
            [&controller] { controller.showUserPanelTab(kSettingsTab); });
    connect(header.btnClose, &Button::clicked, this, &ComboEPG::closeComboEpg);
    connect(m_parts->form.laBufferSeqs, &ClickableLabel::clicked, this,
            &ComboEPG::laBufferSeqs_clickHandler);
}

void ComboEPG::wirePlayback()
{
    const ControlEPG *data = &m_parts->data;
    connect(&m_parts->playback, &GuidePlayback::playItem, this, &Guide::playItem);
    connect(&m_parts->playback, &GuidePlayback::partnerRefused, this, [this] {
        m_parts->window.showNotice(qtTrId("channels.notSubscribed"),
                                   qtTrId("alert.header.attention"));
    });
    // Both the item and the wish to mark it can change, and either calls for a new mark in the
    // lists.
    connect(data, &ControlEPG::playingItemChanged, this, &ComboEPG::markPlayingItem);
    connect(data, &ControlEPG::playingMarkChanged, this, &ComboEPG::markPlayingItem);
    connect(data, &ControlEPG::bookmarkLinkItemPrepared, this,
            &ComboEPG::onBookmarkLinkItemPrepared);
    connect(data, &ControlEPG::bookmarkLinkDoesNotExist, this, [this] {
        m_parts->window.showNotice(qtTrId("epg.linkDoesNotExits"), qtTrId("alert.header.error"));
    });
}

// Showing

void ComboEPG::init(int stageHeight, int stageWidth)
{
    positionForm(stageHeight, stageWidth, true);
    setTimeFormat();
}

void ComboEPG::setParams(int startChannelID)
{
    // Stored first, because setChannelByID() falls back on it whenever it is later called with -1.
    m_startChannelID = startChannelID;
    m_browser->initDates();
    setChannelByID(startChannelID);
    setTimeFormat();
}

void ComboEPG::showForm(int screenType)
{
    // Has to come before reopen(): the ring ignores focusControl() while the window is not
    // visible, and the area would stay without focus.
    show();
    if (m_timeDateVisible)
        showTime();
    m_ring->reopen(screenType);
}

// Withdraws the right to close and drops a choice that is still pending, so that it does not act
// on a hidden guide. The empty page does not need to be undone by hand: controlScreen() sets the
// page even when it finds no change of screen.
void ComboEPG::hideForm()
{
    setCanCloseForm(false);
    m_browser->cancelPendingChoice();
    m_parts->form.setPage(GuideForm::kEmptyPage);
}

void ComboEPG::positionForm(int stageHeight, int stageWidth, bool initial)
{
    // The offset is kept on both sides: at x = 40 a stage 1280 wide leaves 1280 - 80 = 1200.
    resize(stageWidth - 2 * x(), stageHeight - 2 * y());
    if (!initial)
        layout()->activate();
}

void ComboEPG::resizeAllControls()
{
    if (m_parts->busy.isBusy())
        return;
    // Applies the new geometry at once, so that the lists are centred by their final sizes.
    layout()->activate();
    for (GuideList *area : m_parts->form.lists())
        area->centre();
}

void ComboEPG::initSelections()
{
    Timer::singleShot(TIMER_PAUSE_INIT, this, [this] { m_parts->form.tlChannels->centre(); });
}

void ComboEPG::setGridMode(bool touch)
{
    for (GuideList *area : m_parts->form.lists())
        area->list().setTouchInteraction(touch);
    m_parts->form.header->setTouchLook(touch);
    if (touch)
        m_ring->focusControl();
}

bool ComboEPG::allDataCollected() const
{
    return m_parts->busy.allDataCollected();
}

bool ComboEPG::canCloseForm() const
{
    return m_parts->busy.canCloseForm();
}

void ComboEPG::setCanCloseForm(bool canClose)
{
    m_parts->busy.setCanCloseForm(canClose);
}

// The focus ring

void ComboEPG::focusControl(int step)
{
    // The ring does nothing while the guide is not visible, so the guide itself takes the focus
    // then.
    if (isHidden())
        m_parts->window.focus(this);
    else
        m_ring->focusControl(step);
}

void ComboEPG::restoreFocus()
{
    focusControl();
}

void ComboEPG::showNowOn()
{
    m_ring->jumpTo(AreaRing::FOCUS_ON_NOWON);
}

void ComboEPG::showLastViewedItems()
{
    m_ring->jumpTo(AreaRing::FOCUS_ON_HISTORY);
}

void ComboEPG::bookmarksTab()
{
    m_ring->jumpTo(AreaRing::FOCUS_ON_BOOKMARKS);
}

void ComboEPG::commonSearchTab()
{
    m_ring->jumpTo(AreaRing::FOCUS_ON_SEARCH);
    // Comes after the jump, which focuses the result list and would otherwise take the focus from
    // the field.
    m_pages->focusSearchField();
}

void ComboEPG::searchForCurrItem()
{
    // The jump comes first because a change of page ends a running wait; after the search it could
    // end the wait that the search had begun.
    m_ring->jumpTo(AreaRing::FOCUS_ON_SEARCH);
    m_pages->searchForCurrItem();
}

void ComboEPG::formKeyUpHandler(KeyEvent &event)
{
    // Other keys are not consumed here and remain available to other handlers.
    if (isHidden() || !isCloseKey(event.key()))
        return;
    event.consume();
    emit closeComboEpg();
}

// Playing

void ComboEPG::setChannelByID(int channelID)
{
    const ControlChannels &channels = m_parts->context.channels;
    // -1 stands for the start channel. A channel that is not active gives way to the first active
    // one, and if there is none, to the first in the list, so the guide still has something to
    // show. With an empty list -1 itself goes to the browser.
    const int wanted = channelID == -1 ? m_startChannelID : channelID;
    int chosen = channels.isChannelActive(wanted) ? wanted : channels.getFirstActiveChannelID();
    if (chosen == -1 && !channels.channelButtonArray().isEmpty())
        chosen = channels.channelButtonArray().first().channelID;
    m_browser->setChannel(chosen);
    m_browser->shareChannel();
}

void ComboEPG::playLastAvailableItem()
{
    m_browser->playLastAvailableItem();
}

void ComboEPG::playLiveSelectedChannel()
{
    m_browser->playLiveSelectedChannel();
}

void ComboEPG::playChannelByShortcut(int shortcutNumber)
{
    const ControlChannels &channels = m_parts->context.channels;
    const int channelID = channels.getChannelIDfromShortcut(shortcutNumber);
    // A mistyped number must not leave the guide on a channel that does not exist.
    if (channelID == -1)
        return;
    // Selected before the rights are checked, so the guide moves to the channel that was asked for
    // even when it cannot be played.
    m_browser->setChannel(channelID);
    if (channels.isChannelActive(channelID))
        m_browser->playLiveSelectedChannel();
    else
        m_browser->nonActiveChannelClicked();
}

void ComboEPG::playLastUnfinishedItem()
{
    const auto row = History::lastUnfinished(m_parts->context.playerState.lastItems());
    if (!row)
        return;
    // The row comes from the resume list, and its channel may have become inactive since; then the
    // selected channel is left alone.
    if (!m_parts->context.channels.isChannelActive(row->channelID)) {
        m_parts->window.showRightsNotice(row->channelID);
        return;
    }
    m_browser->setChannel(row->channelID);
    m_parts->playback.playBookmark(*row);
}

void ComboEPG::playBookmarkByGUID(const QString &guid)
{
    // The result arrives by signal: onBookmarkLinkItemPrepared() plays the row, and a link that
    // does not exist raises a notice.
    m_parts->data.getBookmarkByGUID(guid);
}

void ComboEPG::onBookmarkLinkItemPrepared(const GuideRow &row)
{
    // The link may lead to a channel that the user has no rights to, so this is checked once the
    // row is known.
    if (m_parts->context.channels.isChannelActive(row.channelID))
        m_parts->playback.playAfterLoad(row);
    else
        m_parts->window.showRightsNotice(row.channelID);
}

// Answers to the player

const PlayingItemVO &ComboEPG::playingItem() const
{
    return m_parts->data.playingItem();
}

void ComboEPG::clearPlayingItem()
{
    m_parts->data.clearPlayingItem();
}

quint32 ComboEPG::getClickType() const
{
    return GlobalConsts::MISCPARS_CLICKTYPE_ITEM;
}

std::optional<PlayRequestVO> ComboEPG::indicatePlayingItem(int offset)
{
    std::optional<PlayRequestVO> request = m_parts->data.indicatePlayingItem(offset);
    // Without a request there is nothing new to point at, and the grid stays where it is.
    if (request) {
        Timer::singleShot(TIMER_PAUSE_SHORT, this, [this] {
            // A hidden guide finds the playing item when it is shown.
            if (!isHidden())
                m_browser->positionEpgGrid();
        });
    }
    return request;
}

int ComboEPG::getCurrEpgDuration() const
{
    return m_parts->data.getCurrEpgDuration();
}

std::optional<ChannelQueries::Partners> ComboEPG::flipPlayingItemChannel(double offset)
{
    return m_parts->playback.flipPlayingItemChannel(offset);
}

int ComboEPG::getSdModeCount() const
{
    // -1 means that there is no programme to count modes for: nothing has been chosen, or the item
    // has no positive id.
    if (playingItem().itemID <= 0)
        return -1;
    return playingItem().sdMode > GlobalConsts::SD_MODE_SDHD_NDX ? 2 : 1;
}

void ComboEPG::saveBookmark(const BookmarkRequest &request)
{
    m_parts->data.saveBookmark(request);
}

void ComboEPG::markPlayingItem()
{
    const PlayingItemVO &item = playingItem();
    // A mark of zeros matches no row.
    const InfoList::PlayingMark mark =
        m_parts->data.marksPlayingItem()
            ? InfoList::PlayingMark{item.itemID, item.itemID == -1 ? 0 : item.channelID,
                                    item.dateInt}
            : InfoList::PlayingMark();
    // Every list gets its own copy, since the same programme can stand in the guide, the search
    // results and the history at once.
    for (GuideList *area : m_parts->form.lists()) {
        area->list().playingItem = mark;
        // Setting the field alone repaints nothing, and a scroll area draws its rows on the
        // viewport, so that is what must be updated.
        area->list().viewport()->update();
    }
}

void ComboEPG::showStreamDelay(double position, int sequences, const QString &prefix)
{
    // A negative count blanks both the dot and the count; the delay is judged on its own and may
    // still be shown.
    m_parts->form.setStreamFigures(sequences < 0 ? QString() : m_streamInfo.sourceFixedText(),
                                   StreamInfo::sequencesText(sequences, prefix),
                                   m_streamInfo.delayText(playingItem(), position));
}

void ComboEPG::clearStreamDelay()
{
    m_parts->form.setStreamFigures({}, {}, {});
}

void ComboEPG::setStreamInfoVisible(bool visible)
{
    m_parts->form.boxParams->setVisible(visible);
}

void ComboEPG::toggleBufferInfo()
{
    // isHidden() tells whether the box itself was hidden. isVisible() would also be false while a
    // parent is hidden, and the toggle would then go wrong.
    setStreamInfoVisible(m_parts->form.boxParams->isHidden());
}

void ComboEPG::laBufferSeqs_clickHandler()
{
    m_streamInfo.onBufferSeqsClick();
}

// The clock

void ComboEPG::updateTime()
{
    showTime();
    // The first call goes on to reveal the clock and report the guide as loaded; later calls only
    // refresh the time.
    if (std::exchange(m_timeDateVisible, true))
        return;
    Timer::singleShot(TIMER_PAUSE_LONG, this, [this] { m_parts->form.header->revealClock(); });
    // Timed from the same moment as the reveal but longer by kLoadedAfterClock, so the event
    // follows the clock.
    Timer::singleShot(TIMER_PAUSE_LONG + kLoadedAfterClock, this, [this] {
        m_formLoaded = true;
        emit comboEPGLoadedEvent();
    });
}

void ComboEPG::showTime()
{
    m_parts->form.header->setTime(m_parts->shift.now(), m_formats);
    // The live picture and the progress bars follow the clock.
    m_parts->form.grdEPG->list().viewport()->update();
    m_parts->form.grdNowOn->list().viewport()->update();
}

bool ComboEPG::epgTimeDeltaOn() const
{
    return m_parts->shift.isOn();
}

void ComboEPG::setEpgTimeDeltaOn(bool on)
{
    // Called even when the value has not changed, because it also takes the minutes from the
    // settings again.
    m_parts->shift.setOn(on);
    if (m_parts->context.core.agent.offersTimeShift) {
        m_parts->form.header->setLocation(on ? m_parts->context.playerSettings.epgTimeLabel
                                             : qtTrId("epg.timeLabel"));
    }
    update();
}

void ComboEPG::languageChange()
{
    setTimeFormat();
    // Sets the shift to the value it already has, which fetches the location label in the new
    // language.
    setEpgTimeDeltaOn(epgTimeDeltaOn());
}

void ComboEPG::setTimeFormat()
{
    m_formats = TimeFormats::of(m_parts->context.core.agent);
    const GuideForm &form = m_parts->form;
    // Guide and now-on rows get the time alone, the four lists below the date as well; the channel
    // list gets no formatter here.
    for (GuideList *area : {form.grdEPG, form.grdNowOn})
        area->list().datetimeFormatter = TimeFormats::formatter(m_formats.rowTime);
    for (GuideList *area : {form.grdDates, form.grdSearch, form.grdBookmarks, form.grdHistory})
        area->list().datetimeFormatter = TimeFormats::formatter(m_formats.rowDateTime);
}

} // namespace orvelin
