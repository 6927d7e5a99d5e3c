#pragma once

namespace orvelin {

class PlayerSettingsVO;
class PlayerSetup;
class ServiceClient;
class UserInfoVO;
struct CoreContext;

/// The records of a run that the controller owns, with the program's core and what puts them in
/// force in the player: what the session acts on, whatever else it commands.
struct RunRecords
{
    const CoreContext &core;
    ServiceClient &service;
    PlayerSetup &playerSetup;
    PlayerSettingsVO &settings;
    UserInfoVO &user;
};

} // namespace orvelin
