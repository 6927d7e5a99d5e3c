#pragma once

#include "core/stores/Fields.h"
#include "player/PanelAutoClose.h"

#include <optional>

namespace orvelin {

class MediaLoader;
class PlayerView;
class Watchdogs;
class PlaybackContext;

/// The user's choices of picture, sound and quality, and their memory for each channel.
class PlaybackModes final : public QObject
{
    Q_OBJECT

public:
    /// Takes the remembered choices from the store.
    PlaybackModes(PlaybackContext &context, MediaLoader &loader, Watchdogs &watchdogs,
                  PlayerView &view);

    void saveMiscItems();

    // A channel that has no choice yet takes over the one in force.
    void restoreAudioLangOf(int channelID);
    void restoreScaleModeOf(int channelID);

    /// 0 steps to the next mode.
    void setScaleMode(int index);
    void setScaleModeControlBar_(int index);

    /// 0 steps to the next language. The user's choice, or one during playback, reloads.
    void setAudioLang(int index, bool byUser);
    void onAudioLangRequest();
    /// Below 0 moves to the channel's partner.
    void setSdMode(int mode, bool byUser);
    void onSdModeRequest();
    /// Loads again a few seconds before the position reached.
    void onRestartStream();

    /// Pauses what plays and plays what is paused. On the bar that a stop has left in a layout
    /// without a channel panel, it plays the stopped item again, as choosing it would.
    void togglePlayerPause();
    void refreshControlBar(bool restore);
    void setAutoClosePanelsOnPlaying(bool on);
    void onPlaybackRuns();

private:
    /// Whether nothing is loaded and the screen shows the bar in its stopped state for it.
    bool showsStoppedBar() const;
    int audioLangCount() const;
    void setAudioLangControlBar(int index, bool restart);
    void onAudioLangSet();
    void showSdMode(int mode);
    void recreateControlBar();

    PlaybackContext &m_context;
    MediaLoader &m_loader;
    Watchdogs &m_watchdogs;
    PlayerView &m_view;
    ChannelChoices m_channelScaleModes;
    ChannelChoices m_channelAudioLangs;
    /// From the store, until it has been applied.
    std::optional<int> m_restoredScaleModeNdx;
    int m_sdMode = 0;
    Timer m_restartTimer;
    std::optional<PanelAutoClose> m_panelAutoClose;
};

} // namespace orvelin
