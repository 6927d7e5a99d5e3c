/*
 * Keeps one settings record in memory and carries it in two directions: to the store when
 * something changes, and into the player, the stage and the texts when loadLocalSettings() runs.
 * That method reads the store, derives the defaults once, applies the record to the shared player
 * settings and then updates whatever depends on them. Its steps build on each other, so their
 * order matters. Screens are not called directly but follow the signals.
 */
#include "app/controller/LocalSettings.h"

#include "account/UserInfoVO.h"
#include "app/settings/SettingsMapping.h"
#include "channels/ControlChannels.h"
#include "core/AgentTraits.h"
#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "core/JexToolTip.h"
#include "core/PlayerSettingsVO.h"
#include "core/UserSettings.h"
#include "platform/base/Texts.h"
#include "platform/host/Host.h"
#include "platform/media/MediaEngine.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Style.h"
#include "player/PlayerParsVO.h"
#include "player/PlayerSetup.h"
#include "player/VideoView.h"

namespace orvelin {

// m_parts is declared ahead of m_userSettings and is therefore initialised first, which stored()
// needs.
LocalSettings::LocalSettings(const Parts &parts)
    : m_parts(parts)
    // Read at once, so that a save before the login cannot replace the user's choices by defaults.
    , m_userSettings(stored())
{}

SettingsModel LocalSettings::stored() const
{
    SettingsModel record;
    m_parts.core.userSettings.loadConfiguration(record);
    return record;
}

bool LocalSettings::save()
{
    return m_parts.core.userSettings.saveUserChange(m_userSettings);
}

// Memory and store are both set back, so the next loadLocalSettings() does not bring the undone
// change in again.
void LocalSettings::putBack(const SettingsModel &before)
{
    m_userSettings = before;
    m_parts.core.userSettings.saveConfiguration(m_userSettings);
}

void LocalSettings::updateConnectionProtocol()
{
    const PlayerSettingsVO &settings = m_parts.settings;
    m_userSettings.connProtocol4 = settings.getProtocolSelectedIndex();
    m_userSettings.connProtocolAutoFind = settings.protocolAutoSelect ? 1 : 0;
    // The search's own finding: a failure to keep it is no news to the user.
    m_parts.core.userSettings.saveConfiguration(m_userSettings);
}

// store() changes the record alone, so the live value is set separately. Setting the value that
// the record already holds causes no write.
void LocalSettings::setShowBufferInfo(bool shown)
{
    m_parts.settings.showBufferInfo = shown;
    store(&SettingsModel::showBufferInfo, shown);
}

void LocalSettings::setEpgTimeDeltaOn(bool on)
{
    m_parts.settings.epgTimeDeltaOn_ = on;
    store(&SettingsModel::epgTimeDeltaOn, on);
}

void LocalSettings::loadLocalSettings()
{
    const CoreContext &core = m_parts.core;
    PlayerSettingsVO &settings = m_parts.settings;
    PlayerSetup &setup = m_parts.playerSetup;
    VideoView &view = m_parts.playerView;
    const SettingsCircumstances circumstances{.agent = core.agent,
                                              .inPage = core.host.isPage(),
                                              .hasCamera = core.host.capabilities().hasCamera,
                                              .isAdmin = m_parts.user.isAdmin()};

    core.userSettings.loadConfiguration(m_userSettings);
    // Made from the player settings as they were before the first applyUserSettings(). On a later
    // call those already carry the user's choices, so the defaults are not made again.
    if (!m_defaults)
        m_defaults = makeDefaultSettings(settings, circumstances);
    // Read before applyUserSettings() can overwrite it; the comparison below needs the old value.
    const bool wasInteractive = settings.wantFullScreenInteractive;
    applyUserSettings(m_userSettings, settings, circumstances);

    changeLanguage();
    // The user's choice counts in a page only: outside one, hardware decoding is on even if the
    // record has it off.
    setup.setHardwareDecoding(m_userSettings.hardwareAcceleration || !circumstances.inPage);
    view.setControlPanelOnTop(!m_startupComplete);
    setup.setAutoClosePanelsOnPlaying(settings.autoClosePanelsOnPlaying);
    if (wasInteractive != settings.wantFullScreenInteractive && core.stage.isFullScreen()) {
        // Out of full screen and in again, in the new mode.
        view.onFullScreenRequest();
        view.onFullScreenRequest();
    }

    emit settingsApplied();
    setFontSizes();
    m_parts.channels.initializeChannelsOrder();
    applyTouchMode();
}

void LocalSettings::changeLanguage()
{
    // A forced language leaves the locale alone, but the labels and screens are still refreshed.
    if (m_parts.settings.languageForcedID == GlobalConsts::VALUE_NOT_SET)
        Texts::setLocale(m_parts.core.agent.localeFor(m_userSettings.languageID));
    m_parts.playerView.refreshControlBar();
    // The labels are stored as finished texts, so they have to be translated again after the
    // locale has changed.
    AlertDialog::setLabel(AlertDialog::YES, qtTrId("settings.yes"));
    AlertDialog::setLabel(AlertDialog::NO, qtTrId("settings.no"));
    emit languageChanged();
}

void LocalSettings::setMediaPlaybackPars()
{
    const PlayerSettingsVO &settings = m_parts.settings;
    m_parts.playerSetup.setParameters(std::make_unique<PlayerParsVO>(settings, m_parts.user));
    m_parts.playerView.setFullScreenSourceRect(settings.maximizeScrCntrlInFullScr_);
}

void LocalSettings::adjustForMobile()
{
    if (m_parts.settings.mobileMode_ != 1)
        return;
    m_parts.core.stage.toolTips().setEnabled(false);
    m_parts.playerView.adjustForMobile();
}

void LocalSettings::setFontSizes()
{
    // The size is captured by value: tips keep it until this method runs again with a new one.
    m_parts.core.stage.toolTips().setFactory([size = m_parts.settings.epgFontSize] {
        Label *tip = JexToolTip::create();
        Style::set(tip, "fontSize", size);
        return tip;
    });
    emit fontSizeChanged();
}

// Dereferences m_defaults without a test, so it may run only after loadLocalSettings() has filled
// it.
void LocalSettings::applyTouchMode()
{
    const CoreContext &core = m_parts.core;
    if (m_defaults->mobileMode2 == 1)
        core.stage.toolTips().setEnabled(false);

    const PlayerSettingsVO &settings = m_parts.settings;
    // Settings can be loaded many times in a run. The id kept from the first push stops a second
    // blank cursor from being stacked on it.
    if (settings.mobileMode_ == 1 && settings.GUIStyle == GlobalConsts::GUI_STYLE_STB
        && !core.host.isPage() && m_emptyCursor == 0) {
        m_emptyCursor = core.stage.cursors().push(Qt::BlankCursor);
        core.stage.idlePointer().setTouchScreen();
    }
    adjustForMobile();
}

} // namespace orvelin
