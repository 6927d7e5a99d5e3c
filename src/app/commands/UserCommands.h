#pragma once

#include "app/commands/UserCommand.h"

namespace orvelin {

class ChannelCoordinator;
class Layout;
class MenuContext;
class OnVideoIndicators;
class PlaybackCommands;
class PlayerRequests;
class Screens;
class UserPanelOwner;

/// Carries out the user's commands, whichever key, menu item or button gave them. A command that
/// acts on a role of the layout is offered only where the layout has that role; given where it
/// lacks it, it does nothing.
class UserCommands final
{
public:
    /// What it gives orders to.
    struct Parts
    {
        Layout &layout;
        PlaybackCommands &playerCommands;
        PlayerRequests &playerRequests;
        ChannelCoordinator &channelList;
        Screens &screens;
        UserPanelOwner &userPanel;
        OnVideoIndicators &indicators;
        MenuContext &menu;
    };

    explicit UserCommands(const Parts &parts);

    void run(const CommandCall &call);
    void run(UserCommand command, int value = 0) { run({command, value}); }

    /// Whether the layout has what the command acts on.
    static bool isOffered(Layout &layout, UserCommand command);
    /// For traces and tests.
    static const char *nameOf(UserCommand command);

private:
    Parts m_parts;
};

} // namespace orvelin
