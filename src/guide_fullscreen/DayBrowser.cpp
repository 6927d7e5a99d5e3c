/*
 * Keeps the channel strip, the programme list and the date list in step and loads the rows for the
 * chosen channel and day. A moved selection starts a timer; when it fires, or a click or Enter
 * comes first, the choice is written to m_channelID or m_selectedDateInt and
 * loadEPGForSelectedDate() requests the day. The answer comes back by signal to onEpgPrepared() or
 * onDayFault(). A day that is shown ends in endLoad(), which takes the phase from FirstLoad
 * through FirstPause to Ready, and Enter starts nothing before Ready. The busy state and
 * m_dateIsChanging hold back keys and clicks meanwhile.
 */
#include "guide_fullscreen/DayBrowser.h"

#include "channels/ControlChannels.h"
#include "core/AlertDialog.h"
#include "core/PlayerSettingsVO.h"
#include "core/funcs/Dates.h"
#include "guide/GuideController.h"
#include "guide_fullscreen/Delays.h"
#include "guide_fullscreen/FullScreenGuideTrace.h"
#include "guide_fullscreen/RowChoice.h"
#include "guide_fullscreen/renderers/ComboEPG_Channels.h"
#include "guide_fullscreen/renderers/ComboEPG_Dates.h"
#include "guide_fullscreen/renderers/ComboEPG_TmTitle.h"
#include "guide_fullscreen/widgets/DescriptionBox.h"
#include "guide_fullscreen/widgets/GuideList.h"
#include "platform/ui/Keys.h"

namespace orvelin {

using namespace GuideDelays;

namespace {

// 2 * 1000 ms, so two seconds pass between the first day shown and Phase::Ready.
constexpr auto kFirstLoadPause = 2 * TIMER_PAUSE_INIT;

/// -1 for Up, 1 for Down, else 0.
int verticalStep(Key key)
{
    return key == Key::Up ? -1 : key == Key::Down ? 1 : 0;
}

} // namespace

DayBrowser::DayBrowser(GuideParts &parts)
    : m_parts(parts)
    , m_form(parts.form)
    , m_channelTimer(Timer::SingleShot, SELECTION_TIMER_PAUSE, [this] { onSelectedChannelTimer(); })
    , m_dateTimer(Timer::SingleShot, SELECTION_TIMER_PAUSE, [this] { onSelectedDateTimer(); })
{
    wireStrip();
    wireProgrammes();
    wireDates();

    connect(&parts.data, &ControlEPG::epgPreparedEvent, this, &DayBrowser::onEpgPrepared);
    connect(&parts.data, &ControlEPG::epgLatestAvailableEvent, this, &DayBrowser::onEpgPrepared);
    connect(&parts.data, &ControlEPG::dataFaultEvent, this, [this](ControlEPG::Request request) {
        if (request == ControlEPG::Request::Day)
            onDayFault();
    });
    // Loads nothing, but setChannel() stops the channel timer, so a choice still pending on the
    // strip is dropped.
    connect(&parts.playback, &GuidePlayback::channelNeeded, this, [this](int channelID) {
        setChannel(channelID);
        shareChannel();
    });
    // No request is made here: beginLoad() only marks the guide as loading, and the rows arrive
    // through onEpgPrepared(). The pending choice goes first, or its timer could fire later and
    // load another day.
    connect(&parts.playback, &GuidePlayback::dayNeeded, this, [this](int channelID, int dateInt) {
        cancelPendingChoice();
        setChannel(channelID);
        setDate(dateInt);
        beginLoad();
    });
}

void DayBrowser::wireStrip()
{
    InfoList &list = m_form.tlChannels->list();
    ControlChannels &channels = m_parts.context.channels;
    list.setRenderer(new ComboEPG_Channels(list, m_parts.rowSources()));
    list.setModel(&channels.lineUp());
    list.onKeyDown = [this](KeyEvent &event) {
        if (holdsKey(event))
            return true;
        // Enter is left out because its key-up takes up the channel at once in playStripChannel().
        // A key that does not move the strip starts the timer too, but onSelectedChannelTimer()
        // then finds the same channel and loads nothing.
        if (event.key() != Key::Enter)
            m_channelTimer.start();
        return false;
    };
    Keys::onUp(&list, this, [this](KeyEvent &event) {
        if (isOwnEnter(event))
            playStripChannel();
    });
    // A second click plays only if the strip's channel has been taken up. If keys moved the strip
    // less than 600 ms ago, m_channelID is still the old channel, so the click loads the new one
    // instead.
    connect(m_form.tlChannels, &GuideList::rowClicked, this, [this](int, bool wasSelected) {
        if (wasSelected && stripChannel() == m_channelID)
            playLiveSelectedChannel();
        else
            onSelectedChannelTimer();
    });

    // A rebuilt or re-sorted line-up can put another channel under the selected row, so the row is
    // looked up again by channel ID.
    const auto followChannel = [this] { setChannel(m_channelID); };
    connect(&channels, &ControlChannels::recreateChannelButtons, this, followChannel);
    connect(&channels.lineUp(), &QAbstractItemModel::modelReset, this, followChannel);
    connect(&channels.lineUp(), &QAbstractItemModel::layoutChanged, this, followChannel);
}

void DayBrowser::wireProgrammes()
{
    InfoList &list = m_form.grdEPG->list();
    list.setRenderer(new ComboEPG_TmTitle(list, m_parts.rowSources()));
    list.setModel(&m_epgList);
    list.onKeyDown = [this](KeyEvent &event) { return grdEPG_keyDownHandler(event); };
    Keys::onUp(&list, this, &DayBrowser::grdEPG_keyUpHandler);
    Keys::onDown(m_form.vgEPG, this, &DayBrowser::vgEPG_keyDownHandler);
    // Until the first day has come, it would only say that there is no data.
    list.hide();
    connect(m_form.grdEPG, &GuideList::selectionMoved, this, &DayBrowser::highlight);
    connect(m_form.grdEPG, &GuideList::rowClicked, this, [this](int, bool wasSelected) {
        if (wasSelected)
            playSelectedProgramme();
    });
}

void DayBrowser::wireDates()
{
    InfoList &list = m_form.grdDates->list();
    list.setRenderer(new ComboEPG_Dates(list, m_parts.rowSources()));
    list.setModel(&m_datesList);
    list.onKeyDown = [this](KeyEvent &event) { return holdsKey(event); };
    // While the date is changing, the rows may still be those of another day, so Enter must not
    // play one of them.
    Keys::onUp(&list, this, [this](KeyEvent &event) {
        if (isOwnEnter(event) && !m_dateIsChanging)
            playSelectedProgramme();
    });
    connect(m_form.grdDates, &GuideList::selectionMoved, this, [this](int, bool byPointer) {
        // In mobile mode 1 a move by pointer does not start the timer; the date is then loaded by
        // rowClicked.
        const bool byTouch = byPointer && m_parts.context.playerSettings.mobileMode_ == 1;
        if (!byTouch)
            beginDateChange();
    });
    connect(m_form.grdDates, &GuideList::rowClicked, this, [this](int, bool wasSelected) {
        // Selected but not yet loaded counts as a new choice: if the keys have just moved to
        // another date, m_selectedDateInt still holds the old one and the click loads at once. A
        // click on the date already taken up plays the selected programme, unless a load is under
        // way.
        const QDate *date = m_datesList.at(m_form.grdDates->selectedIndex());
        if (!wasSelected || (date && GlobalFuncs::dateToInt(*date) != m_selectedDateInt))
            onSelectedDateTimer();
        else if (!m_dateIsChanging)
            playSelectedProgramme();
    });
}

/// The keys of a hidden guide travel on to the application; those of a busy one go nowhere.
bool DayBrowser::holdsKey(KeyEvent &event) const
{
    if (!m_parts.window.isVisible())
        return true;
    if (m_parts.busy.isBusy())
        event.consume();
    return m_parts.busy.isBusy();
}

// Takes every Enter released while the guide is visible away from further handlers, even when it
// returns false. An Enter that was pressed elsewhere, or that comes before Phase::Ready, thus ends
// here without effect.
bool DayBrowser::isOwnEnter(KeyEvent &event) const
{
    if (event.key() != Key::Enter || !m_parts.window.isVisible())
        return false;
    event.stopImmediatePropagation();
    return m_phase == Phase::Ready && !event.wasPressedElsewhere();
}

// The channel

int DayBrowser::stripChannel() const
{
    const QList<ChannelButton> &channels = m_parts.context.channels.channelButtonArray();
    const int index = m_form.tlChannels->selectedIndex();
    // Without a valid row the current channel is the answer, so callers see no change and load
    // nothing.
    return index >= 0 && index < channels.size() ? channels[index].channelID : m_channelID;
}

// The ID is kept even if the line-up lacks the channel; the strip then stays on its row, or takes
// row 0 if none was selected. The strip and m_channelID can therefore differ.
void DayBrowser::setChannel(int channelID)
{
    m_channelTimer.stop();
    m_channelID = channelID;
    const int index = m_parts.context.channels.getChannelIndex(channelID);
    if (index >= 0 || m_form.tlChannels->selectedIndex() < 0)
        m_form.tlChannels->select(qMax(0, index));
}

void DayBrowser::shareChannel()
{
    ControlChannels &channels = m_parts.context.channels;
    if (channels.getChannelIndex(m_channelID) >= 0)
        channels.setSelectedChannelButton(channels.getChannelButton(m_channelID));
}

void DayBrowser::onSelectedChannelTimer()
{
    // Needed because a click or Enter calls this directly, and the timer may still be running.
    m_channelTimer.stop();
    const int channelID = stripChannel();
    if (std::exchange(m_channelID, channelID) != channelID)
        loadEPGForSelectedDate();
}

void DayBrowser::playStripChannel()
{
    // The strip's choice must be taken up first, since playing goes by m_channelID.
    onSelectedChannelTimer();
    playLiveSelectedChannel();
}

void DayBrowser::playLiveSelectedChannel()
{
    if (!m_parts.context.channels.isChannelActive(m_channelID)) {
        m_parts.window.showRightsNotice(m_channelID);
        return;
    }
    shareChannel();
    playLastAvailableItem();
}

void DayBrowser::playLastAvailableItem()
{
    cancelPendingChoice();
    ControlChannels &channels = m_parts.context.channels;
    if (channels.isChannelActive(m_channelID))
        m_parts.playback.playLastAvailableItem(m_channelID, m_parts.playback.liveDelayMins());
    // Cleared for an inactive channel as well, so that the flag does not outlast this call.
    channels.setClickNextChannelInProgress(false);
}

void DayBrowser::nonActiveChannelClicked()
{
    // An answer still on its way would otherwise replace the notice with rows.
    m_parts.data.dropDayRequest();
    showNoRows(m_parts.window.rightsNotice(m_channelID));
    m_loadFailed = false;
    // m_dateIsChanging starts out true, so a first load that meets an inactive channel still gets
    // through endLoad() to Phase::Ready.
    if (m_parts.busy.isBusy() || m_dateIsChanging)
        endLoad();
}

void DayBrowser::cancelPendingChoice()
{
    // m_channelID changes only when the choice is taken up, so it still names the old channel and
    // setChannel() moves the strip back to it.
    if (m_channelTimer.isActive())
        setChannel(m_channelID);
    if (m_dateTimer.isActive()) {
        m_dateTimer.stop();
        m_dateIsChanging = false;
        setDate(m_selectedDateInt);
    }
}

// The date

void DayBrowser::initDates()
{
    const PlayerSettingsVO &settings = m_parts.context.playerSettings;
    const QDate today = settings.serverTime().date();
    QList<QDate> dates;
    // With daysForEPG at 7 this runs from -7 to 1: nine dates, with today at index 7. A negative
    // setting counts as 0 and leaves today and tomorrow.
    for (int day = -qMax(0, settings.daysForEPG); day <= 1; ++day)
        dates.append(today.addDays(day));
    m_datesList.setRows(dates);
    setDate(GlobalFuncs::dateToInt(today));
}

// A date outside the list changes neither m_selectedDateInt nor the selected row.
void DayBrowser::setDate(int dateInt)
{
    const int index = int(m_datesList.rows().indexOf(GlobalFuncs::intToDate(dateInt).date()));
    if (index < 0)
        return;
    m_selectedDateInt = dateInt;
    if (index != m_form.grdDates->selectedIndex())
        m_form.grdDates->select(index);
}

void DayBrowser::beginDateChange()
{
    m_dateIsChanging = true;
    m_dateTimer.start();
}

void DayBrowser::onSelectedDateTimer()
{
    m_dateTimer.stop();
    if (const QDate *date = m_datesList.at(m_form.grdDates->selectedIndex())) {
        m_selectedDateInt = GlobalFuncs::dateToInt(*date);
        loadEPGForSelectedDate();
    }
}

void DayBrowser::loadPrevNextEPGData(int step)
{
    if (!m_parts.busy.allDataCollected())
        return;
    setDate(GlobalFuncs::dateToInt(GlobalFuncs::intToDate(m_selectedDateInt).date().addDays(step)));
    // Going back lands on the last row and going forward on the first, so that two days read like
    // one list. It has to be set before the load, as onEpgPrepared() uses it up.
    m_landing = step < 0 ? Landing::LastRow : Landing::FirstRow;
    onSelectedDateTimer();
}

// Loading a day

void DayBrowser::showPlayingItem()
{
    cancelPendingChoice();
    if (const PlayingItemVO &item = m_parts.data.playingItem(); item.itemID != -1) {
        m_selectedEpgItem = {item.itemID, item.startTime};
        setChannel(item.channelID);
        setDate(item.dateInt);
    }
    loadEPGForSelectedDate();
}

void DayBrowser::positionEpgGrid()
{
    // A running load or timer means that the user's newer choice is about to be shown, and it wins
    // over the playing item.
    if (m_parts.data.isLoadingDay() || m_channelTimer.isActive() || m_dateTimer.isActive())
        return;
    const PlayingItemVO &item = m_parts.data.playingItem();
    m_selectedEpgItem = {item.itemID, item.startTime};
    const GuideDay shown = m_parts.data.currentEPG();
    // If the right day is already shown, its rows are passed through onEpgPrepared() again just to
    // move the selection, without a request.
    if (shown.channelID == m_channelID && shown.dateInt == item.dateInt) {
        onEpgPrepared(shown);
    } else {
        setDate(item.dateInt);
        loadEPGForSelectedDate();
    }
}

void DayBrowser::beginLoad()
{
    m_dateIsChanging = true;
    m_form.boxDescription->setText({});
    // A spinner for a day that is at hand would only flash.
    const bool atHand = m_parts.data.isEPGDataAlreadyLoaded(m_channelID, m_selectedDateInt);
    m_parts.busy.setBusyState(atHand || m_phase == Phase::FirstLoad ? BusyState::Splash::None
                                                                    : BusyState::Splash::Modeless);
}

void DayBrowser::loadEPGForSelectedDate()
{
    if (!m_parts.context.channels.isChannelActive(m_channelID)) {
        nonActiveChannelClicked();
        return;
    }
    beginLoad();
    // The first load asks for the latest day instead of a date; onEpgPrepared() then moves the
    // date list to the day that came.
    m_parts.data.getEPGData(m_channelID, m_phase == Phase::FirstLoad ? ControlEPG::kLatestDay
                                                                     : m_selectedDateInt);
}

void DayBrowser::onEpgPrepared(const GuideDay &day)
{
    m_loadFailed = false;
    // While the date timer runs the user is already on another date, and the list must not jump
    // back.
    if (!m_dateTimer.isActive())
        setDate(day.dateInt);

    // Resetting it here makes a landing valid for one day only.
    const Landing landing = std::exchange(m_landing, Landing::Programme);
    if (day.rows.isEmpty()) {
        showNoRows(qtTrId("combo.grid.noData"));
    } else {
        m_form.setChannelName(m_parts.context.channels.getChannelButton(day.channelID).channelName);
        m_epgList.setRows(day.rows);
        m_form.grdEPG->list().show();
        // The highlighted or playing programme's start guides the selection on the new day; before
        // there is one, the server's time does.
        const bool knowsTime = m_selectedEpgItem.itemID != -1;
        const QDateTime time =
            knowsTime ? m_selectedEpgItem.start : m_parts.context.playerSettings.serverTime();
        const int index = landing == Landing::FirstRow ? 0
                          : landing == Landing::LastRow
                              ? int(day.rows.size()) - 1
                              : rowToSelect(day, m_selectedEpgItem.itemID, time);
        m_form.boxDescription->setText(day.rows[index].description);
        m_form.grdEPG->select(index);
        m_epgListStartEndReached = false;
    }
    endLoad();
}

void DayBrowser::onDayFault()
{
    qCInfo(lcFullScreenGuide) << "The day failed to load"
                              << (m_phase == Phase::FirstLoad ? "the first time" : "");
    const AlertDialog *box = m_parts.window.showConnectionError();
    if (m_phase == Phase::FirstLoad) {
        // The phase stays FirstLoad and the busy state stays set, so closing the box repeats the
        // first load.
        connect(box, &AlertDialog::closed, this, &DayBrowser::loadEPGForSelectedDate);
        return;
    }
    // The rows of the day before would stand under the wrong channel or date.
    showNoRows(qtTrId("combo.grid.loadFailed"));
    // Makes the next Enter or click on a programme repeat the load, in playSelectedProgramme().
    // endLoad() is not called, since no day was shown and initialized() must not be emitted.
    m_loadFailed = true;
    m_dateIsChanging = false;
    m_parts.busy.unsetBusyState();
}

void DayBrowser::showNoRows(const QString &message)
{
    // A crossing that brought no rows must not decide the landing on a later day.
    m_landing = Landing::Programme;
    m_epgList.setRows({});
    m_form.grdEPG->list().setEmptyMessage(message);
    m_form.grdEPG->list().show();
    m_form.boxDescription->setText({});
    m_form.setChannelName(m_parts.context.channels.getChannelButton(m_channelID).channelName);
}

void DayBrowser::endLoad()
{
    if (m_phase == Phase::FirstLoad) {
        // Set before the pause, so that a further day arriving within it does not start a second
        // timer: in FirstPause endLoad() does nothing.
        m_phase = Phase::FirstPause;
        m_parts.busy.setBusyState(BusyState::Splash::Modal);
        Timer::singleShot(kFirstLoadPause, this, [this] {
            m_phase = Phase::Ready;
            endLoad();
        });
    } else if (m_phase == Phase::Ready) {
        // Stays true if the user has moved to another date in the meantime. initialized() is
        // emitted while the busy state is still set.
        m_dateIsChanging = m_dateTimer.isActive();
        emit initialized();
        if (m_parts.busy.isBusy())
            m_parts.busy.unsetBusyState();
    }
}

// The programme list

bool DayBrowser::grdEPG_keyDownHandler(KeyEvent &event)
{
    const InfoList &list = m_form.grdEPG->list();
    m_pressedOnEmptyDay = false;
    if (holdsKey(event) || list.isHidden())
        return true;
    m_pressedOnEmptyDay = list.isEmpty();

    const int step = verticalStep(event.key());
    const int end = step < 0 ? 0 : list.count() - 1;
    if (step == 0 || list.isEmpty() || list.selectedIndex() != end)
        return false;
    // With 20 rows, the first Down on row 19 only sets the flag and the next one crosses to the
    // following day. highlight() clears the flag as soon as the selection moves.
    if (std::exchange(m_epgListStartEndReached, true))
        loadPrevNextEPGData(step);
    return true;
}

/// A hidden list has no ends, so Up and Down cross to the neighbouring day at once.
void DayBrowser::vgEPG_keyDownHandler(KeyEvent &event)
{
    const int step = verticalStep(event.key());
    if (step == 0 || holdsKey(event) || !m_form.grdEPG->list().isHidden())
        return;
    GuideController &controller = m_parts.context.controller;
    // A visible pop-up, or a controller that has used the key itself, prevents the change of day;
    // the key is consumed either way.
    if (!controller.isPopupVisible()
        && !controller.processKbEvent(GuideController::MENU_CONTEXT_EPG_MAIN, event)) {
        loadPrevNextEPGData(step);
    }
    event.consume();
}

void DayBrowser::grdEPG_keyUpHandler(KeyEvent &event)
{
    if (isOwnEnter(event)) {
        playSelectedProgramme();
        return;
    }

    // A day without rows has no end to cross, so Up and Down move the date itself.
    const int step = verticalStep(event.key());
    // The press must have been made on the empty list as well. Otherwise the release of the Down
    // that crossed into an empty day would move the date once more.
    if (step == 0 || !std::exchange(m_pressedOnEmptyDay, false) || !m_parts.window.isVisible())
        return;
    event.stopImmediatePropagation();
    const int index = m_form.grdDates->selectedIndex() + step;
    if (index >= 1 && index < m_datesList.rowCount()) {
        m_form.grdDates->select(index);
        beginDateChange();
    }
}

void DayBrowser::highlight(int index)
{
    m_epgListStartEndReached = false;
    if (const GuideRow *row = m_epgList.at(index)) {
        // Remembered so that the next day or channel loaded can open near the same programme.
        m_selectedEpgItem = {row->itemID, row->start};
        m_form.boxDescription->setText(row->description);
    }
}

void DayBrowser::playSelectedProgramme()
{
    // After a failed load there is nothing to play, so the flag turns this call into one new
    // attempt.
    if (std::exchange(m_loadFailed, false)) {
        loadEPGForSelectedDate();
        return;
    }
    const GuideRow *row = m_epgList.at(m_form.grdEPG->selectedIndex());
    if (!row || !m_parts.window.isVisible())
        return;
    if (!row->hasStarted(m_parts.context.playerSettings.serverTime())) {
        m_parts.window.showNotYetBroadcasted();
        return;
    }
    if (m_parts.data.isLoadingDay()) {
        // The user has settled for a row of the day that is still shown.
        m_parts.data.dropDayRequest();
        setDate(row->dateInt);
        endLoad();
    }
    m_parts.playback.play(*row);
}

} // namespace orvelin
