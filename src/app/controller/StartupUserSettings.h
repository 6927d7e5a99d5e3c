#pragma once

#include <QObject>

namespace orvelin {

class Layout;
class LocalSettings;
class MasterTimer;
class PlayerSettingsVO;
class Screens;
class StartupFlow;
struct CoreContext;
struct NewInterfaceDialogCloseEvent;

/// The user's own settings in the start-up: loads them once the user is known, asks a subscriber
/// on the first run which interface to use, and puts them into force once the guide has come up,
/// when the beat of the run begins. It does each when the start-up says so, and reports back.
class StartupUserSettings final : public QObject
{
    Q_OBJECT

public:
    /// What it gives orders to.
    struct Parts
    {
        StartupFlow &startup;
        const CoreContext &core;
        const PlayerSettingsVO &settings;
        LocalSettings &localSettings;
        Screens &screens;
        Layout &layout;
        MasterTimer &masterTimer;
    };

    explicit StartupUserSettings(const Parts &parts);

signals:
    /// The user has chosen another interface, which is stored: the player is to restart.
    void restartWanted();

private:
    void load();
    void showNewInterfaceScreen();
    /// False if the choice could not be stored.
    bool closeNewInterfaceDialog(const NewInterfaceDialogCloseEvent &choice);
    /// The start-up goes on to the player settings.
    void goOn();
    void putInForce();

    Parts m_parts;
};

} // namespace orvelin
