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
#include "player/LumaroMediaPlayback.h"
#include "player/PlayerParsVO.h"

namespace orvelin {

LocalSettings::LocalSettings(Parts parts)
    : m_parts(std::move(parts))
    // Read at once, so that a save before the login cannot replace the user's choices by defaults.
    , m_user(stored())
{}

SettingsModel LocalSettings::stored() const
{
    SettingsModel record;
    m_parts.core.userSettings.loadConfiguration(record);
    return record;
}

bool LocalSettings::save()
{
    return m_parts.core.userSettings.saveUserChange(m_user);
}

void LocalSettings::putBack(const SettingsModel &before)
{
    m_user = before;
    m_parts.core.userSettings.saveConfiguration(m_user);
}

void LocalSettings::updateConnectionProtocol()
{
    const PlayerSettingsVO &settings = m_parts.settings;
    m_user.connProtocol4 = settings.getProtocolSelectedIndex();
    m_user.connProtocolAutoFind = settings.protocolAutoSelect ? 1 : 0;
    // The search's own finding: a failure to keep it is no news to the user.
    m_parts.core.userSettings.saveConfiguration(m_user);
}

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
    LumaroMediaPlayback &player = m_parts.player;
    const SettingsCircumstances circumstances{.agent = core.agent,
                                              .inPage = core.host.isPage(),
                                              .hasCamera = core.host.capabilities().hasCamera,
                                              .isAdmin = m_parts.user.isAdmin()};

    core.userSettings.loadConfiguration(m_user);
    if (!m_defaults)
        m_defaults = makeDefaultSettings(settings, circumstances);
    const bool wasInteractive = settings.wantFullScreenInteractive;
    applyUserSettings(m_user, settings, circumstances);

    changeLanguage();
    player.setHardwareDecoding(m_user.hardwareAcceleration || !circumstances.inPage);
    player.setControlPanelOnTop(!m_parts.startupComplete());
    player.setAutoClosePanelsOnPlaying(settings.autoClosePanelsOnPlaying);
    if (wasInteractive != settings.wantFullScreenInteractive && core.stage.isFullScreen()) {
        // Out of full screen and in again, in the new mode.
        player.onFullScreenRequest();
        player.onFullScreenRequest();
    }

    emit settingsApplied();
    setFontSizes();
    m_parts.channels.initializeChannelsOrder();
    applyTouchMode();
}

void LocalSettings::restartStream()
{
    LumaroMediaPlayback &player = m_parts.player;
    const bool wasPlaying =
        player.playbackStatus().playing() || player.playbackStatus().playerPaused;
    if (wasPlaying)
        player.stopPlayback(false);
    loadLocalSettings();
    setMediaPlaybackPars();
    player.restartStream(wasPlaying);
}

void LocalSettings::changeLanguage()
{
    if (m_parts.settings.languageForcedID == GlobalConsts::VALUE_NOT_SET)
        Texts::setLocale(m_parts.core.agent.localeFor(m_user.languageID));
    m_parts.player.refreshControlBar();
    AlertDialog::setLabel(AlertDialog::YES, qtTrId("settings.yes"));
    AlertDialog::setLabel(AlertDialog::NO, qtTrId("settings.no"));
    emit languageChanged();
}

void LocalSettings::setMediaPlaybackPars()
{
    const PlayerSettingsVO &settings = m_parts.settings;
    m_parts.player.setParameters(std::make_unique<PlayerParsVO>(settings, m_parts.user));
    m_parts.player.setFullScreenSourceRect(settings.maximizeScrCntrlInFullScr_);
}

void LocalSettings::adjustForMobile()
{
    if (m_parts.settings.mobileMode_ != 1)
        return;
    m_parts.core.stage.toolTips().setEnabled(false);
    m_parts.player.adjustForMobile();
}

void LocalSettings::setFontSizes()
{
    m_parts.core.stage.toolTips().setFactory([size = m_parts.settings.epgFontSize] {
        Label *tip = JexToolTip::create();
        Style::set(tip, "fontSize", size);
        return tip;
    });
    emit fontSizeChanged();
}

void LocalSettings::applyTouchMode()
{
    const CoreContext &core = m_parts.core;
    if (m_defaults->mobileMode2 == 1)
        core.stage.toolTips().setEnabled(false);

    const PlayerSettingsVO &settings = m_parts.settings;
    if (settings.mobileMode_ == 1 && settings.GUIStyle == GlobalConsts::GUI_STYLE_STB
        && !core.host.isPage() && m_emptyCursor == 0) {
        m_emptyCursor = core.stage.cursors().push(Qt::BlankCursor);
        core.stage.idlePointer().setTouchScreen();
    }
    adjustForMobile();
}

} // namespace orvelin
