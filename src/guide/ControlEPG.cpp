/*
 * Fetches guide days, searches, now-on lists and bookmarks, keeps the latest answers and announces
 * them by signals. Lists use one lasting client for each kind of request, while a guide day and a
 * bookmark save each get a client of their own that is deleted when it ends. Days pass through a
 * cache keyed by channel and date, and m_awaitedRequest marks the request whose answer may still
 * become the current day. The playing item supplies the cache key for later look-ups and the data
 * for new bookmarks.
 */
#include "guide/ControlEPG.h"

#include "account/UserInfoVO.h"
#include "channels/ControlChannels.h"
#include "core/CoreContext.h"
#include "core/funcs/Wording.h"
#include "guide/GuideController.h"
#include "guide/GuideTrace.h"
#include "player/PlaybackState.h"
#include "player/PlayerRequests.h"

#include <algorithm>

namespace orvelin {

ControlEPG::ControlEPG(const GuideContext &context, const GuidePolicy &policy)
    : m_context(context)
    , m_policy(policy)
{
    context.playerState.onNothingLoadedChanged(this, [this] {
        const bool marks = !m_context.playerState.hasNothingLoaded();
        // exchange() stores the new state and returns the old one, so the signal goes out only on
        // a real change.
        if (std::exchange(m_marksPlayingItem, marks) != marks)
            emit playingMarkChanged();
    });
    client(Request::Search).onLoaded(MainDM::OPN_searchEPG, this, [this](const Value &answer) {
        m_currentSearch = GuideRow::listFrom(answer);
        emit searchPreparedEvent();
    });
    client(Request::NowOn).onLoaded(MainDM::OPN_getNowOn, this, [this](const Value &answer) {
        m_currentNowOn = m_context.channels.initializeNowOnChannelOrder(
            NowOnRow::listFrom(answer), [](const NowOnRow &row) { return row.channelID; });
        emit nowOnPreparedEvent();
    });
    client(Request::Bookmarks)
        .onLoaded(MainDM::OPN_getBookmarks, this, [this](const Value &answer) {
            m_currentBookmarks = GuideRow::listFrom(answer);
            // Tells an empty list that was fetched from one that was not; onBookmarkSaved() adds a
            // row only to a fetched list.
            m_bookmarksAreLoaded = true;
            emit bookmarksPreparedEvent();
        });
    client(Request::BookmarkLink)
        .onLoaded(MainDM::OPN_getBookmarkByGUID, this, [this](const Value &answer) {
            // Only a list of exactly one record counts as found; an empty list, several rows or
            // another shape is reported as no such bookmark.
            if (answer.isList() && answer.size() == 1 && answer.at(0).isRecord())
                emit bookmarkLinkItemPrepared(GuideRow::from(answer.at(0)));
            else
                emit bookmarkLinkDoesNotExist();
        });
}

ServiceClient &ControlEPG::client(Request request)
{
    // The first call for a kind of request creates its client and sets the fault handler. Later
    // calls return the same client, so the answer handlers from the constructor stay in force.
    const auto [entry, isNew] = m_clients.try_emplace(request, m_context.core);
    if (isNew) {
        entry->second.setFaultHandler([this, request](const NetError &) {
            qCInfo(lcGuide) << "Guide request" << int(request) << "failed";
            // deleteBookmark() has already taken the row out, so after a failure the list may no
            // longer match the service.
            if (request == Request::DeleteBookmark)
                m_bookmarksAreLoaded = false;
            emit dataFaultEvent(request);
        });
    }
    return entry->second;
}

QString ControlEPG::getEpgToken(int channelID, int dateInt)
{
    // The underscore keeps channel 12 with date 5 ("12_5") apart from channel 1 with date 25
    // ("1_25").
    return QString::number(channelID) + u'_' + QString::number(dateInt);
}

bool ControlEPG::isEPGDataAlreadyLoaded(int channelID, int dateInt) const
{
    return m_channelEpgCache.contains(getEpgToken(channelID, dateInt));
}

void ControlEPG::assumeEmpty(int channelID, int dateInt)
{
    // A day that is already cached keeps its rows.
    if (!isEPGDataAlreadyLoaded(channelID, dateInt))
        m_channelEpgCache.insert(getEpgToken(channelID, dateInt), {channelID, dateInt});
}

void ControlEPG::getEPGData(int channelID, int dateInt, DayHandler then)
{
    // A new call gives up the wait for the earlier day, even if this one comes from the cache. The
    // earlier answer is still cached when it arrives, but not delivered.
    m_awaitedRequest = nullptr;
    const auto cached = m_channelEpgCache.constFind(getEpgToken(channelID, dateInt));
    if (cached != m_channelEpgCache.cend()) {
        const bool askAgain = m_policy.refetchesEmptyDays || dateInt == kLatestDay;
        // Days with rows come from the cache. An empty one is asked for again if the policy says
        // so or if the latest day is wanted.
        if (!cached->rows.isEmpty() || !askAgain) {
            // Passes a copy, since listeners may call back and change the cache, which would leave
            // a reference into it dangling.
            deliver(GuideDay(*cached), false, then);
            return;
        }
        m_channelEpgCache.erase(cached);
    }
    fetchDay(channelID, dateInt, std::move(then));
}

void ControlEPG::fetchDay(int channelID, int dateInt, DayHandler then)
{
    auto *request = new ServiceClient(m_context.core);
    // The parent deletes a request that is still open when this object goes.
    request->setParent(this);
    m_awaitedRequest = request;

    // Disposes of the request and tells whether it was still the awaited one, so an overtaken
    // request ends without a signal. It runs inside the request's own callbacks, hence
    // deleteLater().
    const auto endsAwaited = [this, request] {
        request->deleteLater();
        if (m_awaitedRequest != request)
            return false;
        m_awaitedRequest = nullptr;
        return true;
    };
    request->setFaultHandler([this, endsAwaited, channelID, dateInt](const NetError &) {
        qCInfo(lcGuide) << "The guide of channel" << channelID << "on" << dateInt << "failed";
        if (endsAwaited())
            emit dataFaultEvent(Request::Day);
    });
    request->onLoaded(MainDM::OPN_getChannelDateEPG, this, [=, this](const Value &answer) {
        const GuideDay day = GuideDay::fromAnswer(channelID, dateInt, answer);
        // Stored under the date of the resulting day, not the one asked for: if a kLatestDay
        // request yields day 20, it is cached as day 20. This comes before the check below, so
        // overtaken answers fill the cache too.
        m_channelEpgCache.insert(getEpgToken(channelID, day.dateInt), day);
        if (endsAwaited())
            deliver(day, dateInt == kLatestDay && day.dateInt != kLatestDay, then);
    });
    (*request)->getChannelDateEPG(channelID, dateInt, m_context.userInfo.userID);
}

// The day becomes current before the signal, and `then` runs last. `latest` is true only for a
// fresh answer that turned kLatestDay into an actual date.
void ControlEPG::deliver(const GuideDay &day, bool latest, const DayHandler &then)
{
    m_currentEPG = day;
    if (latest)
        emit epgLatestAvailableEvent(day);
    else
        emit epgPreparedEvent(day);
    if (then)
        then(day);
}

void ControlEPG::searchEPG(const QString &text, bool includeDescriptions)
{
    client(Request::Search)
        ->searchEPG(m_context.userInfo.userID, text,
                    GlobalFuncs::booleanToInt(includeDescriptions));
}

void ControlEPG::getNowOnInfo()
{
    client(Request::NowOn)->getNowOn(m_context.userInfo.userID, m_context.core.agent.number);
}

void ControlEPG::getBookmarksInfo()
{
    client(Request::Bookmarks)->getBookmarks(m_context.userInfo.userID);
}

void ControlEPG::getBookmarkByGUID(const QString &guid)
{
    client(Request::BookmarkLink)->getBookmarkByGUID(guid);
}

void ControlEPG::saveBookmark(const BookmarkRequest &request)
{
    const int streamTime = Value(request.streamTime).toInt();
    // A missing address counts like an empty one. Without a recipient the save is still sent, but
    // no local row is made and no reload follows.
    const bool hasRecipient = request.saveForSelf
                              || !request.otherUserEmail.value_or(QString()).isEmpty()
                              || !request.sendEmail.value_or(QString()).isEmpty();
    // Built before sending, because another item may be playing when the answer comes. The ids are
    // filled in by onBookmarkSaved().
    std::optional<GuideRow> row;
    if (hasRecipient && !m_policy.reloadsBookmarksAfterSave)
        row = localBookmark(streamTime);

    // A client of its own, since the answer does not say which save it confirms.
    auto *save = new ServiceClient(m_context.core);
    save->setParent(this);
    save->setFaultHandler([this, save](const NetError &) {
        qCInfo(lcGuide) << "Saving a bookmark failed";
        save->deleteLater();
        // After a failure it is uncertain whether the service stored the bookmark, so the list no
        // longer counts as loaded.
        m_bookmarksAreLoaded = false;
        emit dataFaultEvent(Request::SaveBookmark);
    });
    // A refused post is a further way for the save to end, and the client has to be freed there as
    // well.
    connect(save, &ServiceClient::postRefused, save, &QObject::deleteLater);
    const bool reload = hasRecipient && m_policy.reloadsBookmarksAfterSave;
    save->onPosted(MainDM::OPN_saveBookmark, this, [this, save, row, reload](const Value &result) {
        save->deleteLater();
        onBookmarkSaved(result, row);
        // Not before: the service may answer the list before it has stored the bookmark.
        if (reload)
            getBookmarksInfo();
    });
    (*save)->saveBookmark({.userID = m_context.userInfo.userID,
                           .channelID = m_playingItem.channelID,
                           .day = m_playingItem.dateInt,
                           .streamTime = streamTime,
                           .encoderTaskID = m_playingItem.encTaskID,
                           .title = request.title,
                           .saveForSelf = GlobalFuncs::booleanToInt(request.saveForSelf),
                           .otherUserEmail = request.otherUserEmail,
                           .sendToEmail = request.sendEmail,
                           .emailSubject = request.emailSubject,
                           .link = request.bookmark});
}

GuideRow ControlEPG::localBookmark(int streamTime) const
{
    const PlayingItemVO &item = m_playingItem;
    GuideRow row;
    row.channelID = item.channelID;
    row.itemID = item.itemID;
    row.dateInt = item.dateInt;
    row.title = item.title;
    row.description = item.description;
    row.fileName = item.baseFileName;
    row.startOffset = item.baseStartPos;
    row.duration = item.duration;
    row.timeStr = item.startTimeStr;
    row.start = item.startTime;
    row.encoderTaskID = item.encTaskID;
    // Makes the stream position relative to the item's base start: 900 with a start of 600 gives
    // 300.
    row.bmOffset = double(streamTime) - item.baseStartPos;
    row.active = true;
    return row;
}

void ControlEPG::onBookmarkSaved(const Value &result, std::optional<GuideRow> row)
{
    // Without a record there is no guid, so neither the list nor the player hears of the save; a
    // reload wanted by saveBookmark() still follows.
    if (!result.isRecord())
        return;
    const QString guid = result[u"BM_GUID"_s].toString();
    // A list that was fetched while the save was under way has the row already.
    if (row && m_bookmarksAreLoaded
        && std::ranges::count(m_currentBookmarks, guid, &GuideRow::bmGuid) == 0) {
        row->bookmarkID = result[u"RESULT_ID"_s].toInt();
        row->bmGuid = guid;
        // Going to the front shifts the other rows by one, so an index kept for deleteBookmark()
        // from before is out of date.
        m_currentBookmarks.prepend(*row);
        emit bookmarksEdited();
    }
    // Runs whether or not a row was added above.
    m_context.playerRequests.onBookmarkSaved(guid);
}

// Removes the row at once, without waiting for the service, and emits no signal itself; the caller
// learns the outcome from the result.
bool ControlEPG::deleteBookmark(int index)
{
    // value() answers an index outside the list with a default-made row instead of failing. A
    // missing id counts as 0, and then the list stays unchanged.
    const int id = m_currentBookmarks.value(index).bookmarkID.value_or(0);
    if (id == 0)
        return false;
    // A negative id leaves the list without a request to the service.
    if (id > 0)
        client(Request::DeleteBookmark)->delBookmark(id);
    m_currentBookmarks.removeAt(index);
    return true;
}

void ControlEPG::setPlayingItem(const GuideRow &row, bool live)
{
    // The channel's data is set before takeRow(), whose signal then shows listeners a complete
    // item.
    m_playingItem.setBase(row.channelID, m_context.channels.getChannelSdMode(row.channelID),
                          m_context.controller.getAudioLangCount());
    takeRow(row, live);
}

// Changes the programme but leaves the base data from setPlayingItem() alone, which lets
// indicatePlayingItem() use it within the same channel.
void ControlEPG::takeRow(const GuideRow &row, bool live)
{
    m_playingItem.init(row.toRecord(), live);
    // The text alone is ambiguous in the hour that autumn repeats.
    m_playingItem.startTime = row.start;
    emit playingItemChanged();
}

void ControlEPG::clearPlayingItem()
{
    m_playingItem.init();
    emit playingItemChanged();
}

// Finds the programme that the playing file has reached at `offset` and makes it the playing item.
// It looks only in the cache and sends no request; if no row is found, the playing item stays as
// it was.
std::optional<PlayRequestVO> ControlEPG::indicatePlayingItem(int offset)
{
    // A copy of its own, because `row` points into it and must outlast the signal that takeRow()
    // emits.
    const GuideDay day =
        m_channelEpgCache.value(getEpgToken(m_playingItem.channelID, m_playingItem.dateInt));
    const GuideRow *row = day.programmeAt(m_playingItem.baseFileName, offset);
    if (!row)
        return std::nullopt;
    takeRow(*row, false);
    return PlayRequestVO(m_playingItem);
}

// The end offset of the playing item's whole cached day, not the length of its programme. If the
// day is not cached, a default-made one answers.
int ControlEPG::getCurrEpgDuration() const
{
    return m_channelEpgCache.value(getEpgToken(m_playingItem.channelID, m_playingItem.dateInt))
        .endOffset();
}

} // namespace orvelin
