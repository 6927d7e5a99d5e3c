/*
 * Takes the user's own settings through three points of the start-up, each entered by a signal of
 * StartupFlow that the constructor connects. Loading reports back whether this is a first run; the
 * choice of interface opens a dialog and ends either in restartWanted() or, through goOn(), in the
 * request for the player settings; the shown guide puts the settings in force. The steps share the
 * settings that LocalSettings holds, and the dialog's answer changes them in place.
 */
#include "app/controller/StartupUserSettings.h"

#include "app/controller/LocalSettings.h"
#include "app/controller/MasterTimer.h"
#include "app/controller/Screens.h"
#include "app/controller/StartupFlow.h"
#include "app/layouts/GuidePanel.h"
#include "app/layouts/Layout.h"
#include "app/windows/NewInterfaceDialog.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "platform/ui/Stage.h"

namespace orvelin {
namespace {

using namespace GlobalConsts;

bool isFirstRun(const SettingsModel &stored)
{
    // A web style without a colour theme still counts as a first run, while another stored style
    // passes without one.
    return stored.GUIStyle == VALUE_NOT_SET
           || (stored.GUIStyle == GUI_STYLE_WEB && stored.colorTheme == VALUE_NOT_SET);
}

} // namespace

StartupUserSettings::StartupUserSettings(const Parts &parts)
    : m_parts(parts)
{
    const StartupFlow *startup = &parts.startup;
    connect(startup, &StartupFlow::userSettingsDue, this, &StartupUserSettings::load);
    connect(startup, &StartupFlow::interfaceChoiceDue, this,
            &StartupUserSettings::showNewInterfaceScreen);
    connect(startup, &StartupFlow::guideShown, this, &StartupUserSettings::putInForce);
}

void StartupUserSettings::load()
{
    m_parts.localSettings.loadLocalSettings();
    m_parts.startup.onUserSettingsLoaded(isFirstRun(m_parts.localSettings.stored()));
}

// Choice of interface

void StartupUserSettings::showNewInterfaceScreen()
{
    SettingsModel &userSettings = m_parts.localSettings.userSettings();
    // Changes only the working settings, so that the dialog has a theme to start from; this class
    // saves nothing until the dialog answers.
    if (userSettings.colorTheme == VALUE_NOT_SET)
        userSettings.colorTheme = COLOR_THEME_DARK;

    auto *dialog = m_parts.core.stage.popUps().create<NewInterfaceDialog>(Modality::Modal);
    connect(dialog, &NewInterfaceDialog::closeDialog, this, [this](const auto &choice) {
        closeNewInterfaceDialog(choice);
        goOn();
    });
    connect(dialog, &NewInterfaceDialog::restartPlayer, this, [this](const auto &choice) {
        // A copy, not a reference: closeNewInterfaceDialog() overwrites the settings before the
        // outcome of the save is known, and putBack() needs the old values.
        const SettingsModel before = m_parts.localSettings.userSettings();
        if (closeNewInterfaceDialog(choice)) {
            emit restartWanted();
            return;
        }
        // The restart would come back without the choice, which the user has been told: the
        // start goes on as it is.
        m_parts.localSettings.putBack(before);
        goOn();
    });
    m_parts.screens.present(dialog);
    dialog->setParams(m_parts.settings.GUIStyle,
                      userSettings.mobileMode2 == 1 ? GUI_STYLE_STB_TOUCH : userSettings.GUIStyle,
                      userSettings.colorTheme);
}

bool StartupUserSettings::closeNewInterfaceDialog(const NewInterfaceDialogCloseEvent &choice)
{
    SettingsModel &userSettings = m_parts.localSettings.userSettings();
    // Touch is kept as GUI_STYLE_STB with mobileMode2 at 1, and showNewInterfaceScreen() turns
    // that pair back into GUI_STYLE_STB_TOUCH. Another choice must set mobileMode2 to 0, or an
    // earlier touch choice would live on beside it.
    const bool touch = choice.GUIStyle == GUI_STYLE_STB_TOUCH;
    userSettings.GUIStyle = touch ? GUI_STYLE_STB : choice.GUIStyle;
    userSettings.mobileMode2 = touch ? 1 : 0;
    userSettings.colorTheme = choice.colorTheme;
    const bool saved = m_parts.localSettings.save();
    m_parts.screens.resizeComponents();
    return saved;
}

void StartupUserSettings::goOn()
{
    m_parts.screens.showSplash();
    m_parts.startup.requestPlayerSettings();
}

// Once the guide is up

void StartupUserSettings::putInForce()
{
    // Read again first, so that the panel and the playback parameters are set after the latest
    // load.
    m_parts.localSettings.loadLocalSettings();
    if (GuidePanel *panel = m_parts.layout.guidePanel())
        panel->onGuideInitialized();
    m_parts.localSettings.setMediaPlaybackPars();
    m_parts.masterTimer.start();
}

} // namespace orvelin
