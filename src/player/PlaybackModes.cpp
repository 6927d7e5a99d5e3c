/*
 * Applies the choices of picture fit, sound language and quality, remembers the first two for each
 * channel, and handles pausing and the rebuilding of the control bar. A language change or a
 * restart runs through setAudioLangControlBar, which stops playback and starts a short timer; when
 * that fires, the loader moves the start back and loads. The picture fit changes in place, without
 * a reload. The scale mode from the store stays pending until playback runs or the settings are
 * saved.
 */
#include "player/PlaybackModes.h"

#include "platform/media/ScrubBar.h"
#include "player/MediaLoader.h"
#include "player/PlaybackContext.h"
#include "player/PlayerView.h"
#include "player/Watchdogs.h"

#include <utility>

namespace orvelin {

using namespace GlobalConsts;

namespace {

/// Changes in quicker succession make one reload.
constexpr auto kRestartDelay = 100ms;
constexpr double kRestartRecapSeconds = 3;

// The lookup itself writes: a channel asked for the first time is given the value in force and
// keeps it, so later changes on other channels do not alter it.
int choiceOf(ChannelChoices &choices, int channelID, int inForce)
{
    if (!choices.contains(channelID))
        choices.insert(channelID, inForce);
    return choices.value(channelID);
}

// No value means that the size setting has no bar kind of its own, and refreshControlBar then
// leaves the bar alone. The light double bar needs both the web layout and the light theme.
std::optional<ControlBarKind> barKindFor(const PlayerSettingsVO &settings)
{
    switch (settings.controlButtonSizeVar) {
    case PlayerSettingsVO::CTRL_BTN_SIZEVAR_1X:
        return ControlBarKind::Desktop;
    case PlayerSettingsVO::CTRL_BTN_SIZEVAR_2X:
        return settings.GUIStyle == GUI_STYLE_WEB && settings.colorTheme == COLOR_THEME_LIGHT
                   ? ControlBarKind::DoubleLight
                   : ControlBarKind::DoubleRed;
    default:
        return std::nullopt;
    }
}

} // namespace

PlaybackModes::PlaybackModes(PlaybackContext &context, MediaLoader &loader, Watchdogs &watchdogs,
                             PlayerView &view)
    : m_context(context)
    , m_loader(loader)
    , m_watchdogs(watchdogs)
    , m_view(view)
    , m_channelScaleModes(context.core.miscSettings.channelScaleModes_)
    , m_channelAudioLangs(context.core.miscSettings.channelAudioLangs)
    , m_restoredScaleModeNdx(context.core.miscSettings.mediaScaleModeNdx)
    , m_restartTimer(Timer::SingleShot, kRestartDelay, [this] { onAudioLangSet(); })
{}

void PlaybackModes::saveMiscItems()
{
    int &inForce = m_context.status.mediaScaleModeNdx;
    // A mode still pending from the store comes into force before it is written. Otherwise a save
    // before playback has run would replace the stored mode with whatever the status holds.
    inForce = std::exchange(m_restoredScaleModeNdx, std::nullopt).value_or(inForce);

    MiscSettingsStorage &store = m_context.core.miscSettings;
    store.mediaScaleModeNdx = inForce;
    store.selectedChannelID = m_context.channels.getSelectedChannelID();
    store.channelScaleModes_ = m_channelScaleModes;
    store.channelAudioLangs = m_channelAudioLangs;
    store.epgTimeDeltaOn = m_context.guide.epgTimeDeltaOn();
    store.saveItems();
}

void PlaybackModes::restoreAudioLangOf(int channelID)
{
    // A restart pending from an earlier change is called off. The call below starts the timer
    // again only if there is a request and playback was active.
    m_restartTimer.stop();
    setAudioLang(choiceOf(m_channelAudioLangs, channelID, m_context.audioLanguage()), false);
}

void PlaybackModes::restoreScaleModeOf(int channelID)
{
    setScaleMode(choiceOf(m_channelScaleModes, channelID, m_context.status.mediaScaleModeNdx));
}

void PlaybackModes::setScaleMode(int index)
{
    if (index == SCALE_MODE_NDX_NEXT)
        index = m_context.status.mediaScaleModeNdx + 1;
    // A step on from SCALE_MODE_NDX_MAX lands one too high and wraps to the 4:3 mode.
    setScaleModeControlBar_(index > SCALE_MODE_NDX_MAX ? SCALE_MODE_4_3_NDX : index);
}

void PlaybackModes::setScaleModeControlBar_(int index)
{
    m_context.status.mediaScaleModeNdx = index;
    m_channelScaleModes.insert(m_context.channels.getSelectedChannelID(), index);

    ControlBarHost &bar = m_view.bar();
    bar.showControlBar();
    if (ControlBar *full = bar.fullBar())
        full->showScaleMode(index);
    // The preview knows two shapes: modes other than 4:3 show it in 16:9.
    if (ScrubBar *scrubBar = bar.scrubBar())
        scrubBar->setPreviewAspectRatio(index == SCALE_MODE_4_3_NDX ? 4.0 / 3 : 16.0 / 9);
    m_view.onStageResize();
}

int PlaybackModes::audioLangCount() const
{
    return m_context.request() ? m_context.request()->plItem.audioCount
                               : m_context.channels.getAudioLangCount();
}

void PlaybackModes::setAudioLang(int index, bool byUser)
{
    const int count = audioLangCount();
    const auto valid = [count](int wanted) { return wanted > count ? AUDIOLANG_1_NDX : wanted; };
    // The index in force is checked before the step as well as after it, as it may exceed this
    // item's count. With two languages, a step from 2 gives 3 and wraps to AUDIOLANG_1_NDX, while
    // an index of 5 counts as AUDIOLANG_1_NDX before the step.
    if (index == AUDIOLANG_NDX_NEXT)
        index = valid(m_context.audioLanguage()) + 1;
    if (byUser)
        m_context.request().markClick(MISCPARS_CLICKTYPE_LANG_CHANGE);
    setAudioLangControlBar(valid(index), byUser);
}

void PlaybackModes::setAudioLangControlBar(int index, bool restart)
{
    const PlaybackStatus &status = m_context.status;
    // A stream that is still on its way is stopped below like any other, and must come back too.
    const bool underWay = status.playing() || status.buffering()
                          || status.playerState == MediaPlayerState::Loading || status.ready();
    // Must be worked out before the stop below, because `status` is a reference and would show the
    // stopped state afterwards. Paused media counts as active, and `restart` forces a reload from
    // any state.
    const bool active = underWay || status.playerPaused || restart;
    m_loader.stopPlayback(false, false);

    const int channelID = m_context.request() ? m_context.request()->plItem.channelID
                                              : m_context.channels.getSelectedChannelID();
    m_context.setAudioLanguage(index);
    m_channelAudioLangs.insert(channelID, index);

    if (const ControlBarElement *element = m_view.bar().element()) {
        m_view.bar().showControlBar();
        element->bar().showAudioLang(index, audioLangCount() > 1,
                                     m_context.channels.getChannelAudioList(channelID));
        m_context.channels.updateAudLangSelection(channelID);
    }
    // Without a request there is nothing to load again, and the choice is only remembered and
    // shown.
    if (m_context.request() && active)
        m_restartTimer.start();
}

void PlaybackModes::onAudioLangSet()
{
    // From a position of 600 the stream loads again at 597, so the viewer hears the last words
    // once more.
    m_loader.moveStart(-kRestartRecapSeconds);
    m_loader.loadSoon();
}

void PlaybackModes::onAudioLangRequest()
{
    if (m_context.request())
        m_context.guide.syncPlayingItemWithEpg(m_context.request()->plItem.channelID);
    setAudioLang(AUDIOLANG_NDX_NEXT, true);
}

void PlaybackModes::setSdMode(int mode, bool byUser)
{
    if (mode < 0) {
        onSdModeRequest();
        return;
    }
    showSdMode(mode);
    // A mode that the viewer did not ask for only updates the button.
    if (byUser && m_context.request()) {
        m_context.request().markClick(MISCPARS_CLICKTYPE_QUAL_CHANGE);
        onRestartStream();
    }
}

void PlaybackModes::onSdModeRequest()
{
    // Held here, because the flip may replace it.
    const std::shared_ptr<const PlayRequestVO> request = m_context.request().hold();
    const auto left = request ? m_context.channels.flipPlayingItemChannel(*request) : std::nullopt;
    if (!left)
        return;
    // The button follows the links of the channel that the flip returned, and an up link wins over
    // a down link. Without a request or a result it stays as it was.
    if (left->upChannelID > 0)
        showSdMode(SD_MODE_2_NDX);
    else
        showSdMode(left->dnChannelID > 0 ? SD_MODE_1_NDX : SD_MODE_SDHD_NDX);
}

void PlaybackModes::showSdMode(int mode)
{
    m_sdMode = mode;
    if (ControlBar *full = m_view.bar().fullBar())
        full->showSdMode(mode);
}

void PlaybackModes::onRestartStream()
{
    // Sets the language already in force once more, for the sake of the stop and the delayed load
    // that this brings.
    setAudioLangControlBar(m_context.audioLanguage(), true);
}

void PlaybackModes::togglePlayerPause()
{
    m_watchdogs.clearBufferingTimer();
    m_view.bar().showControlBar();
    if (m_context.status.playing())
        m_context.player.pause();
    else if (m_context.status.paused())
        m_context.player.play();
    else if (showsStoppedBar())
        m_context.guide.playItemAgain();
}

bool PlaybackModes::showsStoppedBar() const
{
    // Where the layout has no channel panel to choose again from, a stop leaves the bar with its
    // play button on the screen; the web layout shows its panels instead.
    return m_context.settings().GUIStyle != GUI_STYLE_WEB && !m_view.bar().isHidden()
           && m_loader.hasNothingLoaded();
}

void PlaybackModes::refreshControlBar(bool restore)
{
    if (restore) {
        int &scaleMode = m_context.status.mediaScaleModeNdx;
        m_context.setAudioLanguage(m_channelAudioLangs.value(
            m_context.channels.getSelectedChannelID(), m_context.audioLanguage()));
        // The pending mode is read but not used up, so onPlaybackRuns can still put the channel's
        // own mode in its place.
        scaleMode = m_restoredScaleModeNdx.value_or(scaleMode);
        recreateControlBar();
    } else if (const auto kind = barKindFor(m_context.settings())) {
        // The exchange stores the new kind and returns the old one, so the bar is rebuilt only
        // when the kind has changed.
        if (std::exchange(m_context.configuration.controlBarType, *kind) != *kind)
            recreateControlBar();
    }
}

void PlaybackModes::recreateControlBar()
{
    m_view.bar().recreateBar();
    // The calls from here on show language, scale and quality on the new bar. The first one also
    // reloads the current request.
    onRestartStream();
    setScaleModeControlBar_(m_context.status.mediaScaleModeNdx);
    showSdMode(m_sdMode);
    m_context.screens.adjustForMobile();
}

void PlaybackModes::setAutoClosePanelsOnPlaying(bool on)
{
    m_panelAutoClose.reset();
    if (!on)
        return;
    // The timer is only created here; onPlaybackRuns starts it. Whether media plays is asked when
    // it fires, since playback may have paused or stopped in the meantime.
    m_panelAutoClose.emplace([this] {
        if (m_context.status.playing())
            m_context.screens.showPanels(false);
    });
}

void PlaybackModes::onPlaybackRuns()
{
    // Emptying the field makes this happen once. The mode remembered for the selected channel wins
    // over the one restored from the store.
    if (const auto restored = std::exchange(m_restoredScaleModeNdx, std::nullopt))
        setScaleMode(
            m_channelScaleModes.value(m_context.channels.getSelectedChannelID(), *restored));
    if (m_panelAutoClose && m_context.screens.isChannelPanelVisible())
        m_panelAutoClose->startTimer();
}

} // namespace orvelin
