#pragma once

#include "platform/base/Clock.h"
#include "platform/base/Value.h"

#include <QObject>

namespace orvelin {

class Notices;
class PlayerSettingsVO;
class Screens;
class ServiceClient;
class SessionLifecycle;
class VideoView;
struct CoreContext;

/// Asks the service for the application's and the player's settings, takes them into the run's
/// record, and acts on what they say about this player's version: one that the service no longer
/// takes ends the run here, and a newer one is offered when the screens are up. An answer that
/// makes no sense ends the run with a connection error.
class ServiceSettingsLoader final : public QObject
{
    Q_OBJECT

public:
    /// What it gives orders to.
    struct Parts
    {
        const CoreContext &core;
        ServiceClient &service;
        PlayerSettingsVO &settings;
        SessionLifecycle &session;
        Screens &screens;
        VideoView &playerView;
        Notices &notices;
    };

    explicit ServiceSettingsLoader(const Parts &parts);

    void requestAppSettings();
    /// False, and nothing is asked, while the session has no number yet.
    bool requestPlayerSettings();
    /// The short names of the servers, for the menu.
    void requestServerLabels();
    /// Offers the newer player that the player settings announced, once; false if there is none.
    bool offerNewPlayer();

signals:
    /// The application settings are in the record, and this version may go on.
    void appSettingsApplied();
    void playerSettingsApplied();
    /// The user has gone past the offer of a newer player, without installing it.
    void newPlayerPassed();

private:
    void onGetAppSettings(const Value &answer);
    void onVersionMismatch();
    void onGetPlayerSettings(const Value &answer);
    void redirectIfAsked(const Value &answer);
    QString ownVersion() const;
    int playerType() const;

    Parts m_parts;
    Clock::Duration m_playerSettingsAsked{0};
};

} // namespace orvelin
