#pragma once

#include "app/commands/UserCommand.h"

#include <QObject>

namespace orvelin {

class ChannelCoordinator;
class Layout;
class LocalSettings;
class PlayerSettingsVO;
class ServiceSettingsLoader;
class StartupFlow;
struct PageBookmark;

/// Where a run starts: the channel that the guide comes up on, and what the user sees first once
/// the screens are up. That is the page's bookmark or the item that the last run left unfinished,
/// else the offer of a newer player, else the screen of the user's start-up option. It does each
/// when the start-up says so, and reports back.
class FirstScreen final : public QObject
{
    Q_OBJECT

public:
    /// What it gives orders to.
    struct Parts
    {
        StartupFlow &startup;
        const PlayerSettingsVO &settings;
        LocalSettings &localSettings;
        Layout &layout;
        ChannelCoordinator &channelList;
        PageBookmark &bookmark;
        ServiceSettingsLoader &serviceSettings;
    };

    explicit FirstScreen(const Parts &parts);

signals:
    /// What the user has chosen to see first is to open.
    void commandWanted(const orvelin::CommandCall &call);

private:
    void showStartChannel(bool resumeLastItem);
    void open();
    void playOnStartup();
    void continueAfterNotice();
    /// Opens what the user wants to see first, with no wish for it the channel bar. False, and
    /// nothing opens, before the user's settings have been in force.
    bool openStartupScreen();
    void openChannelList();

    Parts m_parts;
    bool m_resumesLastItem = false;
};

} // namespace orvelin
