#pragma once

namespace orvelin {

class ControlChannels;
class GuideController;
class PlaybackCommands;
class PlaybackState;
class PlayerRequests;
class PlayerSettingsVO;
class UserInfoVO;
struct CoreContext;

/// Whom a guide works with. The guide copies this record; all that it names stays in place for as
/// long as the event loop runs, and is not used from a destructor.
struct GuideContext
{
    const CoreContext &core;
    GuideController &controller;
    /// Read only: the settings are written by their owner.
    const PlayerSettingsVO &playerSettings;
    const UserInfoVO &userInfo;
    ControlChannels &channels;
    PlaybackCommands &playerCommands;
    const PlaybackState &playerState;
    PlayerRequests &playerRequests;
};

} // namespace orvelin
