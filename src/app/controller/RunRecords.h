#pragma once

namespace orvelin {

class LumaroMediaPlayback;
class PlayerSettingsVO;
class ServiceClient;
class UserInfoVO;
struct CoreContext;

/// The records of a run that the controller owns, with the program's core and its player shell:
/// what the session and the start-up both act on, whatever else each of them commands.
struct RunRecords
{
    const CoreContext &core;
    ServiceClient &service;
    LumaroMediaPlayback &player;
    PlayerSettingsVO &settings;
    UserInfoVO &user;
};

} // namespace orvelin
