#pragma once

#include "platform/base/Timer.h"

#include <QObject>

#include <functional>

namespace orvelin {

class Layout;
class Notices;
class Screens;
class ServiceSettingsLoader;
class StartupLogin;
class UserInfoVO;
struct CoreContext;

/// Takes a run from its first request to the moment when key commands are accepted. It keeps the
/// order of the phases, the pauses and polls between them, and whether keys are accepted; the work
/// of each phase is done by its owner, which reports back. An owner made before it is given its
/// orders; one made after it hears a signal that its work is due, and reports back by a call. Each
/// phase waits for one thing; a failure leaves the flow where it is, behind a message that ends
/// the run.
class StartupFlow final : public QObject
{
    Q_OBJECT

public:
    enum class Phase {
        AppSettings,
        /// By the remembered token, or in the login window.
        Login,
        /// Only on a subscriber's first run.
        InterfaceChoice,
        PlayerSettings,
        Channels,
        /// Until the guide has shown its first day.
        GuideData,
        /// Until the guide and the panels have come up.
        Screens,
        /// Until the bookmark, the resumed item or the start-up option is there.
        FirstScreen,
        Complete,
    };

    /// What it gives orders to; all of them are made before it.
    struct Parts
    {
        const CoreContext &core;
        const UserInfoVO &user;
        Layout &layout;
        Screens &screens;
        Notices &notices;
        ServiceSettingsLoader &serviceSettings;
        StartupLogin &login;
    };

    explicit StartupFlow(const Parts &parts);

    void start();
    Phase phase() const { return m_phase; }
    bool isComplete() const { return m_phase == Phase::Complete; }

    /// Key commands are ignored while this is false: until the start-up completes, and again
    /// while a login in the login window loads the player anew. Before that, a layout that ends
    /// the loading itself, or a user who has been told that the start-up stalled, lets them
    /// through.
    bool playerFullyLoaded() const { return m_playerFullyLoaded; }

    /// A first screen has come up: the layout is told, unless the start-up is over.
    void onFirstScreenShown();
    /// The main menu or the channel list has been up for a moment after its first showing in the
    /// run. In the last phase that completes the start-up; a screen that the user opened before
    /// then says so only once, and the start-up does not wait for it again.
    void onMenuLoaded();
    void onChannelListLoaded();

    /// Goes on after the subscription notice has been closed.
    void continueAfterNotice();
    /// For a user who gets no further than a notice.
    void completeWithoutScreens(Timer::Duration delay);

    // What the owners of the later phases report.

    /// The user's settings are loaded; on a first run the interface is to be chosen.
    void onUserSettingsLoaded(bool firstRun);
    /// Asks for the player settings, as soon as the session has a number.
    void requestPlayerSettings();
    /// The first screen is the bookmark or the item resumed, which now plays.
    void completeAfterPlaying();
    /// The user wants no screen first.
    void completeWithoutFirstScreen();
    /// The menu or the channel list that the user wants first has been asked to open. One that
    /// has come up already in the run completes the start-up now.
    void onMenuOpened();
    void onChannelListOpened();

signals:
    /// The start-up has completed, or has become incomplete again for a new login.
    void completeChanged(bool complete);
    /// The start-up has put up its first screen.
    void corePlayerLoaded();

    /// The user is known: the user's settings are to be loaded, and onUserSettingsLoaded() told.
    void userSettingsDue();
    /// A first-run subscriber is to choose the interface; requestPlayerSettings() follows.
    void interfaceChoiceDue();
    /// The guide has shown its first day: the user's settings are to go into force, and the beat
    /// of the run to begin.
    void guideShown();
    /// The channels are there: the guide is to come up on the channel that the run starts on.
    /// With `resumeLastItem`, the last run asked that its unfinished item play at the end.
    void startChannelDue(bool resumeLastItem);
    /// The screens are up: the first screen is to open, or one of the reports to follow.
    void firstScreenDue();
    /// The subscription notice has been closed: the first screen is to open where it can, else
    /// requestPlayerSettings() is to follow.
    void afterNoticeDue();

private:
    /// Traces each phase as it begins.
    void enter(Phase phase);

    void onPlayerSettingsApplied();
    void reloadChannelsOnceTold();
    void onChannelsInitialized();
    void onEpgInitialized();

    void onCheckForLoading();
    void continueLoadingPlayer();
    void onCorePlayerLoaded();
    void completeSoon();
    void playerLoadingCompleted();
    void acceptKeys();
    /// A layout that ends the loading itself. In this order: key commands are accepted, the splash
    /// goes, and the window on top is given the keys, as when the start-up completes.
    void endLoadingForLayout();

    /// The step, but only while the start-up is in that phase.
    std::function<void()> in(Phase phase, void (StartupFlow::*step)());
    void after(Timer::Duration delay, void (StartupFlow::*step)());

    Parts m_parts;
    Phase m_phase = Phase::AppSettings;
    bool m_playerFullyLoaded = false;
    bool m_menuLoaded = false;
    bool m_channelListLoaded = false;
};

} // namespace orvelin
