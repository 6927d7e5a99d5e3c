/*
 * Lets the player shell run without the rest of the program: one object plays all the roles that
 * the shell talks to. Calls come in as overrides, which answer from public fields that a test sets
 * beforehand, or leave a trace that it reads afterwards. Windows that the shell asks for go to the
 * caller as owned objects, while the controller keeps only a watching pointer, through which the
 * test finds and answers them. A programme is chosen by filling the playing item, from which the
 * request is then built.
 */
#pragma once

#include "account/UserInfoVO.h"
#include "core/PlayerSettingsVO.h"
#include "player/PlayerController.h"

#include <QIcon>
#include <QPointer>

namespace orvelin::test {

struct FakeResumeWindow final : ResumeWindow
{
    void init(int, int watchedSeconds) override { watched = watchedSeconds; }
    /// Answers and leaves the stage.
    void answer(bool startOver);

    int watched = 0;
};

// The bookmark and share windows take the same two calls, so one template records them over either
// base.
template <typename Window>
struct FakeBookmarkingWindow : Window
{
    void initWithPars(const BookmarkPars &given) override { pars = given; }
    void onBookmarkSaved(const QString &saved) override { guid = saved; }

    BookmarkPars pars;
    QString guid;
};

using FakeBookmarkWindow = FakeBookmarkingWindow<BookmarkWindow>;

struct FakeShareWindow final : FakeBookmarkingWindow<ShareWindow>
{
    void setImageData(int, QSizeF, const Snapshot &given) override { snapshot = given; }
    void onPostToFbComplete(int code, const Value &) override { outcome = code; }

    Snapshot snapshot;
    // Empty until a post completes, so a code of 0 can be told from no answer.
    std::optional<int> outcome;
};

/// Stands in for everything above the player shell. Its guide is a list of rows; the orders it gets
/// are noted in `calls` by name.
struct FakePlayerController final : SessionControl,
                                    GuideQueries,
                                    ChannelQueries,
                                    ScreenControl,
                                    PlayerDialogs
{
    explicit FakePlayerController(const Capabilities &runtime);

    // All five arguments are this object, one for each interface, so a change made through one
    // role shows in the others.
    PlayerController asController() { return {*this, *this, *this, *this, *this}; }
    /// Makes the row the playing item.
    PlayRequestVO requestFor(const Value &row, bool live = false);
    // Matches the noted name exactly: showPanels(false) counts as "hidePanels", and
    // restartPlayer(true) as "restartWithNotice".
    qsizetype count(const char *call) const { return calls.count(QLatin1String(call)); }

    PlayerSettingsVO &playerSettings() override { return settings; }
    QString sessionUID() const override { return user.sessionUID(); }
    QString userCookie() const override { return u"COOKIE"_s; }
    bool isAdmin() const override { return user.isAdmin(); }
    QHash<QString, QString> getServerLabels() const override { return {}; }
    void getServerTime() override { note(__func__); }
    void updateConnectionProtocol() override { note(__func__); }
    void updateFbPostInfo(int, const Value &, int) override { note(__func__); }
    void clearLoginInfo() override { note(__func__); }
    void logoutAndRestart() override { note(__func__); }
    void restartPlayer(bool withNotice) override
    {
        note(withNotice ? "restartWithNotice" : __func__);
    }
    void showDemoUserMsg() override { note(__func__); }
    void terminateSession() override { note(__func__); }

    // The address stays the same while requestFor() rewrites what it points to.
    const PlayingItemVO *playingItem() const override { return &item; }
    std::optional<PlayRequestVO> indicatePlayingItem_(int second) override;
    int getCurrEpgDuration() const override;
    void syncPlayingItemWithEpg(int) override { note(__func__); }
    void playItemAgain() override { note(__func__); }
    void saveBookmark(const BookmarkRequest &request) override { bookmarks.append(request); }
    void setEpgFocus() override { note(__func__); }
    bool epgTimeDeltaOn() const override { return timeShift; }
    void setEpgTimeDeltaOn(bool on) override { timeShift = on; }
    void setShowStreamDelay() override {}
    void showStreamDelay(double, int buffered, const QString &) override
    {
        bufferedSeconds = buffered;
    }
    // -1 tells a cleared display from an empty buffer of 0 seconds.
    void clearStreamDelay() override { bufferedSeconds = -1; }

    int getSelectedChannelID() const override { return item.channelID; }
    int getAudioLangCount() const override { return item.audioCount; }
    QStringList getChannelAudioList(int) const override { return {u"LT"_s, u"EN"_s}; }
    void updateAudLangSelection(int) override {}
    void onCheckChannelStatus() override { note(__func__); }
    // Ignores the request: the test decides through `partners`, which is empty unless set.
    std::optional<Partners> flipPlayingItemChannel(const PlayRequestVO &) override
    {
        return partners;
    }

    bool isChannelPanelVisible() const override { return panelsVisible; }
    double channelPanelHeight(bool evenIfHidden) const override
    {
        // The condition is the whole `||`: 60 when the panels are visible or the caller asks
        // regardless, else 0.
        return panelsVisible || evenIfHidden ? 60 : 0;
    }
    double epgPanelWidth(bool evenIfHidden) const override
    {
        return panelsVisible || evenIfHidden ? 300 : 0;
    }
    double getControlBarScaleFactor() const override { return settings.mobileMode_ == 1 ? 1.5 : 1; }
    void adjustForMobile() override {}
    void showChannelPanel() override
    {
        note(__func__);
        // Opens the panels only if the layout has a channel panel, and never hides them;
        // closeChannelPanel() and showPanels() are merely noted and leave `panelsVisible` as it
        // was.
        panelsVisible = panelsVisible || hasChannelPanel;
    }
    void closeChannelPanel() override { note(__func__); }
    void toggleChannelForm() override { note(__func__); }
    void showPanels(bool show) override { note(show ? __func__ : "hidePanels"); }
    void showNowOn() override { note(__func__); }
    void toggleHelpScreen() override { note(__func__); }
    void toggleChannelListScreen() override { note(__func__); }
    void showTouchInfoScreen() override { note(__func__); }
    void setFocus() override { note(__func__); }
    void itemIsPlaying() override { note(__func__); }
    void displayCurrentShowInfo() override { note(__func__); }
    void showCaption(const QString &text, int, int) override { captions.append(text); }
    void resizeCCInfo() override {}
    void jumpAction(const QIcon &, int, int) override { note(__func__); }
    void startPlayerActionFFRW() override { note(__func__); }
    void showPlayerActionFFRW(const QIcon &, const QIcon &, double offset) override
    {
        wound = offset;
    }

    std::unique_ptr<ResumeWindow> createResumeWindow() override { return make(resumeWindow); }
    std::unique_ptr<BookmarkWindow> createBookmarkWindow() override { return make(bookmarkWindow); }
    std::unique_ptr<ShareWindow> createShareWindow() override { return make(shareWindow); }

    PlayerSettingsVO settings;
    UserInfoVO user;
    ValueList rows;
    /// A real guide to ask in place of `rows`.
    std::function<std::optional<PlayRequestVO>(int second)> programmeAt;
    // Shared by playingItem(), the channel and audio queries and requestFor(), so preparing a
    // request also changes what they report.
    PlayingItemVO item;
    std::optional<Partners> partners;
    bool panelsVisible = false;
    /// As the web layout has; the set-top box's has none to show.
    bool hasChannelPanel = false;
    bool timeShift = false;

    // Grows in call order and is not cleared here, so a test that counts from some point on must
    // clear it first.
    QStringList calls;
    QStringList captions;
    QList<BookmarkRequest> bookmarks;
    int bufferedSeconds = 0;
    double wound = 0;
    // Null before the first window is made and again once that window is destroyed; a second
    // window of the same kind replaces the first.
    QPointer<FakeResumeWindow> resumeWindow;
    QPointer<FakeBookmarkWindow> bookmarkWindow;
    QPointer<FakeShareWindow> shareWindow;

private:
    void note(const char *call) { calls.append(QLatin1String(call)); }

    template <typename Window>
    static std::unique_ptr<Window> make(QPointer<Window> &watcher)
    {
        auto window = std::make_unique<Window>();
        // Set before ownership passes to the caller. A QPointer does not keep the window alive, so
        // its owner still decides when it dies.
        watcher = window.get();
        return window;
    }
};

} // namespace orvelin::test
