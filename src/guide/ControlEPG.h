#pragma once

#include "core/ServiceClient.h"
#include "guide/GuideContext.h"
#include "guide/GuideDay.h"
#include "guide/GuidePolicy.h"
#include "guide/NowOnRow.h"
#include "player/BookmarkRequest.h"
#include "player/PlayRequestVO.h"

#include <QHash>

#include <functional>
#include <map>
#include <optional>

namespace orvelin {

/// A guide's data: its calls to the service, every day that it has loaded, and the playing item.
class ControlEPG final : public QObject
{
    Q_OBJECT

public:
    enum class Request {
        Day,
        Search,
        NowOn,
        Bookmarks,
        BookmarkLink,
        SaveBookmark,
        DeleteBookmark
    };
    using DayHandler = std::function<void(const GuideDay &)>;

    /// As a day, the latest for which the service has rows.
    static constexpr int kLatestDay = 0;

    ControlEPG(const GuideContext &context, const GuidePolicy &policy);

    const GuidePolicy &policy() const { return m_policy; }

    /// Delivers a day by one of the two signals and then to `then`; a cached day before this
    /// returns. Only the day asked for last is delivered: an earlier answer just joins the cache,
    /// and its `then` is dropped, as it is after a fault.
    void getEPGData(int channelID, int dateInt, DayHandler then = {});
    /// The day asked for last has yet to come.
    bool isLoadingDay() const { return m_awaitedRequest != nullptr; }
    /// It will not be delivered.
    void dropDayRequest() { m_awaitedRequest = nullptr; }
    /// Also when it is empty.
    bool isEPGDataAlreadyLoaded(int channelID, int dateInt) const;
    /// Notes the day as having no rows, unless it is cached.
    void assumeEmpty(int channelID, int dateInt);
    /// The day delivered last.
    const GuideDay &currentEPG() const { return m_currentEPG; }

    void searchEPG(const QString &text, bool includeDescriptions);
    const QList<GuideRow> &currentSearch() const { return m_currentSearch; }

    void getNowOnInfo();
    /// In the user's order of channels.
    const QList<NowOnRow> &currentNowOn() const { return m_currentNowOn; }

    void getBookmarksInfo();
    /// False before the first answer, and after a fault that may have left the list stale.
    bool bookmarksAreLoaded() const { return m_bookmarksAreLoaded; }
    const QList<GuideRow> &currentBookmarks() const { return m_currentBookmarks; }
    /// Of the playing item. When the service has confirmed it, the player shell is given the link
    /// and, where the policy says so, the bookmarks are asked for again.
    void saveBookmark(const BookmarkRequest &request);
    /// Takes the row off currentBookmarks() at once. False, and nothing happens, when there is no
    /// such row or it has no id yet.
    bool deleteBookmark(int index);
    void getBookmarkByGUID(const QString &guid);

    const PlayingItemVO &playingItem() const { return m_playingItem; }
    /// Whether the rows may mark the playing item as playing: not while the player has stopped
    /// with nothing loaded, as after a refused locked channel. The item itself stays, since the
    /// guides return to it and the next load may play it.
    bool marksPlayingItem() const { return m_marksPlayingItem; }
    /// With the channel's quality mode, and the number of languages of the selected channel.
    void setPlayingItem(const GuideRow &row, bool live);
    void clearPlayingItem();
    /// For an item from the resume list, which does not keep this id that a bookmark needs.
    void setPlayingEncoderTask(int encoderTaskID) { m_playingItem.encTaskID = encoderTaskID; }
    /// See Guide for these two.
    std::optional<PlayRequestVO> indicatePlayingItem(int offset);
    int getCurrEpgDuration() const;

signals:
    /// The day may be another than was asked for, if the service chose so.
    void epgPreparedEvent(const orvelin::GuideDay &day);
    /// Instead of the above, when the service has named a day for `kLatestDay`.
    void epgLatestAvailableEvent(const orvelin::GuideDay &day);
    void searchPreparedEvent();
    void nowOnPreparedEvent();
    void bookmarksPreparedEvent();
    /// A confirmed save has put its row at the top of currentBookmarks().
    void bookmarksEdited();
    void bookmarkLinkItemPrepared(const orvelin::GuideRow &itm);
    void bookmarkLinkDoesNotExist();
    void playingItemChanged();
    void playingMarkChanged();
    /// The request gets no answer, and nothing has been shown to the user.
    void dataFaultEvent(orvelin::ControlEPG::Request request);

private:
    static QString getEpgToken(int channelID, int dateInt);

    ServiceClient &client(Request request);
    void fetchDay(int channelID, int dateInt, DayHandler then);
    void deliver(const GuideDay &day, bool latest, const DayHandler &then);
    void takeRow(const GuideRow &row, bool live);
    GuideRow localBookmark(int streamTime) const;
    void onBookmarkSaved(const Value &result, std::optional<GuideRow> row);

    const GuideContext m_context;
    const GuidePolicy m_policy;
    /// One for each kind of request, since a fault does not say which call it ends.
    std::map<Request, ServiceClient> m_clients;
    /// Each request for a day has a client of its own, since an answer does not name its channel.
    ServiceClient *m_awaitedRequest = nullptr;

    QHash<QString, GuideDay> m_channelEpgCache;
    GuideDay m_currentEPG;
    QList<GuideRow> m_currentSearch;
    QList<NowOnRow> m_currentNowOn;
    QList<GuideRow> m_currentBookmarks;
    bool m_bookmarksAreLoaded = false;
    PlayingItemVO m_playingItem;
    bool m_marksPlayingItem = true;
};

} // namespace orvelin
