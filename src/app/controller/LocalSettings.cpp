#include "app/controller/LocalSettings.h"

#include "app/MirnakMenu.h"
#include "app/controller/Screens.h"
#include "app/controller/StartupFlow.h"
#include "app/layouts/Layout.h"
#include "app/settings/SettingsMapping.h"
#include "core/AgentTraits.h"
#include "core/AlertDialog.h"
#include "core/JexToolTip.h"
#include "core/UserSettings.h"
#include "guide/Guide.h"
#include "platform/base/Texts.h"
#include "platform/host/Host.h"
#include "platform/media/MediaEngine.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Style.h"
#include "player/LumaroMediaPlayback.h"
#include "player/PlayerParsVO.h"

namespace orvelin {

LocalSettings::LocalSettings(MirnakMenu &menu)
    : m_menu(menu)
    // Read at once, so that a save before the login cannot replace the user's choices by defaults.
    , m_user(stored())
{}

SettingsModel LocalSettings::stored() const
{
    SettingsModel record;
    m_menu.core().userSettings.loadConfiguration(record);
    return record;
}

void LocalSettings::save()
{
    m_menu.core().userSettings.saveConfiguration(m_user);
}

void LocalSettings::updateConnectionProtocol()
{
    const PlayerSettingsVO &settings = m_menu.playerSettings();
    m_user.connProtocol4 = settings.getProtocolSelectedIndex();
    m_user.connProtocolAutoFind = settings.protocolAutoSelect ? 1 : 0;
    save();
}

void LocalSettings::setShowBufferInfo(bool shown)
{
    m_menu.playerSettings().showBufferInfo = shown;
    store(&SettingsModel::showBufferInfo, shown);
}

void LocalSettings::loadLocalSettings()
{
    const CoreContext &core = m_menu.core();
    PlayerSettingsVO &settings = m_menu.playerSettings();
    LumaroMediaPlayback &player = m_menu.player();
    const SettingsCircumstances circumstances{.agent = core.agent,
                                              .inPage = core.host.isPage(),
                                              .hasCamera = core.host.capabilities().hasCamera,
                                              .isAdmin = m_menu.userInfo().isAdmin()};

    core.userSettings.loadConfiguration(m_user);
    if (!m_defaults)
        m_defaults = makeDefaultSettings(settings, circumstances);
    const bool wasInteractive = settings.wantFullScreenInteractive;
    applyUserSettings(m_user, settings, circumstances);

    changeLanguage();
    player.setHardwareDecoding(m_user.hardwareAcceleration || !circumstances.inPage);
    player.setControlPanelOnTop(!m_menu.startup().isComplete());
    player.setAutoClosePanelsOnPlaying(settings.autoClosePanelsOnPlaying);
    if (wasInteractive != settings.wantFullScreenInteractive && core.stage.isFullScreen()) {
        // Out of full screen and in again, in the new mode.
        player.onFullScreenRequest();
        player.onFullScreenRequest();
    }

    if (Guide *guide = m_menu.guide())
        guide->setEpgTimeDeltaOn(settings.epgTimeDeltaOn_);
    m_menu.layout().applySettings();
    setFontSizes();
    m_menu.ctrlChannels().initializeChannelsOrder();
    applyTouchMode();
}

void LocalSettings::reloadLocalSettings()
{
    loadLocalSettings();
    m_menu.screens().refocusUserPanel();
}

void LocalSettings::restartStream()
{
    LumaroMediaPlayback &player = m_menu.player();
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
    if (m_menu.playerSettings().languageForcedID == GlobalConsts::VALUE_NOT_SET)
        Texts::setLocale(m_menu.core().agent.localeFor(m_user.languageID));
    m_menu.player().refreshControlBar();
    AlertDialog::setLabel(AlertDialog::YES, qtTrId("settings.yes"));
    AlertDialog::setLabel(AlertDialog::NO, qtTrId("settings.no"));
    m_menu.layout().languageChange();
    m_menu.screens().refocusUserPanel();
}

void LocalSettings::setMediaPlaybackPars()
{
    const PlayerSettingsVO &settings = m_menu.playerSettings();
    m_menu.player().setParameters(std::make_unique<PlayerParsVO>(settings, m_menu.userInfo()));
    m_menu.player().setFullScreenSourceRect(settings.maximizeScrCntrlInFullScr_);
}

void LocalSettings::adjustForMobile()
{
    if (m_menu.playerSettings().mobileMode_ != 1)
        return;
    m_menu.core().stage.toolTips().setEnabled(false);
    m_menu.player().adjustForMobile();
}

void LocalSettings::setFontSizes()
{
    m_menu.core().stage.toolTips().setFactory([size = m_menu.playerSettings().epgFontSize] {
        Label *tip = JexToolTip::create();
        Style::set(tip, "fontSize", size);
        return tip;
    });
    m_menu.screens().resizeComponents();
}

void LocalSettings::applyTouchMode()
{
    const CoreContext &core = m_menu.core();
    if (m_defaults->mobileMode2 == 1)
        core.stage.toolTips().setEnabled(false);

    const PlayerSettingsVO &settings = m_menu.playerSettings();
    if (settings.mobileMode_ == 1 && settings.GUIStyle == GlobalConsts::GUI_STYLE_STB
        && !core.host.isPage() && m_emptyCursor == 0) {
        m_emptyCursor = core.stage.cursors().push(Qt::BlankCursor);
        core.stage.idlePointer().setEnabled(false);
    }
    adjustForMobile();
}

} // namespace orvelin
