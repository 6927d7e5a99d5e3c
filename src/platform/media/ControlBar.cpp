/*
 * Builds the control bar for one kind of device, keeps it in step with the MediaPlayer, and lays
 * it out in the width it has. A table of buttons drives creation, the choice of what fits, and the
 * order on screen. Play, pause, mute and volume act on the player directly, while other clicks go
 * out as `requested`. Two flags, whether something has played and whether nothing is loaded,
 * outlast single player states and decide between the play and the pause picture. Changes that
 * affect widths end in arrange(), which lays out the whole bar anew.
 */
#include "platform/media/ControlBar.h"

#include "platform/base/Texts.h"
#include "platform/media/BarButton.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/ScrubBar.h"
#include "platform/media/TimeDisplay.h"
#include "platform/ui/Icons.h"
#include "platform/ui/PaintCache.h"

#include <QPainter>

#include <algorithm>

namespace orvelin {

namespace {

using Control = ControlBar::Control;

// Shares of the button size.
constexpr qreal kScrubRowHeight = 0.4;
constexpr qreal kSideMargin = 0.25;
constexpr qreal kVolumeWidth = 2;

// The side from which arrange() places a button.
enum Side { Left, Right };
// FullBar buttons are left out on smartphones and tablets; SmartphoneBar ones appear on
// smartphones alone.
enum Bars { FullBar, EveryBar, SmartphoneBar };

struct ButtonSpec
{
    Control control;
    Side side;
    Bars bars;
    /// Where room is short, the highest number goes first.
    int rank;
    // A translation ID, not the text itself; it is looked up through qtTrId.
    const char *toolTip;
    /// An asset or else a glyph; empty for a button that shows a state.
    QLatin1String picture = {};
};

// From left to right.
const ButtonSpec kButtons[] = {
    {Control::PlayPause, Left, EveryBar, 0, QT_TRID_NOOP("chrome.playPause")},
    {Control::Rewind, Left, FullBar, 9, QT_TRID_NOOP("chrome.rewind"), AssetIDs::REWIND_4_OVER},
    {Control::JumpBack1m, Left, FullBar, 6, QT_TRID_NOOP("chrome.jumpBack1m"),
     AssetIDs::JUMP_B_1M_OVER},
    {Control::JumpBack10s, Left, FullBar, 3, QT_TRID_NOOP("chrome.jumpBack10s"),
     AssetIDs::JUMP_B_10S_OVER},
    {Control::JumpForward30s, Left, FullBar, 3, QT_TRID_NOOP("chrome.jumpForward30s"),
     AssetIDs::JUMP_A_30S_OVER},
    {Control::JumpForward3m, Left, FullBar, 6, QT_TRID_NOOP("chrome.jumpForward3m"),
     AssetIDs::JUMP_A_3M_OVER},
    {Control::FForward, Left, FullBar, 9, QT_TRID_NOOP("chrome.fastForward"),
     AssetIDs::FORWARD_4_OVER},
    {Control::Mute, Right, FullBar, 4, QT_TRID_NOOP("chrome.mute")},
    {Control::ScaleMode, Right, FullBar, 5, QT_TRID_NOOP("chrome.aspect")},
    {Control::AudioLang, Right, FullBar, 5, QT_TRID_NOOP("chrome.audioLanguage")},
    {Control::SdMode, Right, FullBar, 5, QT_TRID_NOOP("chrome.quality")},
    {Control::InfoControl, Right, EveryBar, 2, QT_TRID_NOOP("chrome.information"),
     AssetIDs::INFO_BUTTON_OVER},
    {Control::Bookmark, Right, FullBar, 7, QT_TRID_NOOP("chrome.bookmark"), "bookmark_border"_L1},
    {Control::PostToFb, Right, FullBar, 8, QT_TRID_NOOP("chrome.share"), "share"_L1},
    {Control::HelpScreen, Right, FullBar, 8, QT_TRID_NOOP("chrome.help"), "help_outline"_L1},
    {Control::ForcedFit, Right, SmartphoneBar, 2, QT_TRID_NOOP("chrome.fill"), "zoom_out_map"_L1},
    {Control::FullScreen, Right, EveryBar, 1, QT_TRID_NOOP("chrome.fullScreen"), "fullscreen"_L1},
};

// A smartphone ends up with PlayPause, ForcedFit and FullScreen, and a tablet with PlayPause,
// InfoControl and FullScreen.
bool isOnBar(const ButtonSpec &spec, ControlBarKind kind, bool full)
{
    // A smartphone has no use for the information request: nothing would answer it.
    if (kind == ControlBarKind::Smartphone)
        return spec.bars != FullBar && spec.control != Control::InfoControl;
    return spec.bars == EveryBar || (full && spec.bars == FullBar);
}

} // namespace

ControlBar::ControlBar(ControlBarKind kind, const BarLook &look, MediaPlayer &player,
                       const ChromeAssets &assets, QWidget *parent)
    : QWidget(parent)
    , m_look(look)
    , m_player(player)
    , m_assets(assets)
    , m_full(kind != ControlBarKind::Smartphone && kind != ControlBarKind::Tablet)
    , m_scrubBar(new ScrubBar(look, this))
    , m_timeDisplay(new TimeDisplay(look, this))
    , m_volumeSlider(new BarSlider(look, this))
    , m_nothingLoaded(player.media() == nullptr)
    // A stream's clock moves only once it has played.
    , m_played(player.state() == MediaPlayerState::Playing
               || (player.state() == MediaPlayerState::Buffering && player.streamTime() > 0))
{
    // It lies over the picture, which is painted again at every frame, and it changes seldom.
    new PaintCache(this);
    // Must come before the first followPlayState(), which uses the PlayPause button without a
    // test. That button is on every kind of bar.
    createButtons(kind);
    connect(m_scrubBar, &ScrubBar::liveChanged, this,
            [this] { m_timeDisplay->setLive(m_scrubBar->isLive()); });
    // Moving the slider also lifts a mute, so that the chosen volume is heard.
    connect(m_volumeSlider, &BarSlider::dragged, this, [this](double volume) {
        m_player.setVolume(volume);
        m_player.setMuted(false);
    });
    Texts::follow(m_volumeSlider, [this] { m_volumeSlider->setToolTip(qtTrId("chrome.volume")); });

    connect(&player, &MediaPlayer::stateChanged, this, &ControlBar::followPlayState);
    connect(&player, &MediaPlayer::currentTimeChanged, this, &ControlBar::followTime);
    connect(&player, &MediaPlayer::durationChanged, this, &ControlBar::followTime);
    connect(&player, &MediaPlayer::volumeChanged, this, &ControlBar::followVolume);

    // followVolume() leaves the slider alone while the player's volume is 0, so a bar made during
    // that silence shows full volume rather than none.
    m_volumeSlider->setFraction(1);
    if (BarButton *mute = button(Control::Mute))
        mute->setIcon(Icons::glyph("volume_up"));
    // The player may already be at work when the bar is made, and its earlier signals were missed,
    // so its state is read once here.
    followPlayState();
    followTime();
    showScaleMode(2);
    showAudioLang(1, false, {});
    showSdMode(0);
}

void ControlBar::createButtons(ControlBarKind kind)
{
    for (const ButtonSpec &spec : kButtons) {
        if (!isOnBar(spec, kind, m_full))
            continue;
        auto *button = new BarButton(m_look, this);
        if (!spec.picture.isEmpty()) {
            // The picture name is tried as an asset first. "share" is not one, gives a null icon
            // and so is taken as a glyph.
            const QIcon asset = m_assets.picture(spec.picture);
            button->setIcon(asset.isNull() ? Icons::glyph(spec.picture) : asset);
        }
        // The lambdas keep a reference to the table row, which is valid because the table lives as
        // long as the program.
        Texts::follow(button, [button, &spec] { button->setToolTip(qtTrId(spec.toolTip)); });
        connect(button, &BarButton::clicked, this, [this, &spec] { onClicked(spec.control); });
        m_buttons.emplace(spec.control, button);
    }
}

BarButton *ControlBar::button(Control control) const
{
    const auto found = m_buttons.find(control);
    return found == m_buttons.end() ? nullptr : found->second;
}

int ControlBar::rightSpacerX() const
{
    // The time display fills the gap between the two groups, so where there is room its right edge
    // is where the right group begins.
    return m_timeDisplay->x() + m_timeDisplay->width();
}

void ControlBar::onClicked(Control control)
{
    if (control == Control::Mute)
        m_player.setMuted(!m_player.isMuted());
    else if (control != Control::PlayPause)
        emit requested(control);
    else if (offersPause() && m_player.playState() == PlayState::Playing)
        m_player.pause();
    else if (m_nothingLoaded)
        emit requested(control);
    else
        m_player.play();
}

void ControlBar::setOffered(Control control, bool offered)
{
    // The withheld set is kept apart from the buttons, so a control may be withheld even if this
    // kind of bar has no button for it.
    if (offered)
        m_withheld.erase(control);
    else
        m_withheld.insert(control);
    arrange();
}

void ControlBar::showScaleMode(int index)
{
    BarButton *indicator = button(Control::ScaleMode);
    if (!indicator)
        return;
    const bool isRatio = index == 1 || index == 2;
    indicator->setIcon(isRatio ? QIcon()
                               : Icons::glyph(index == 3 ? "zoom_in" : "settings_overscan"));
    // Set for the two glyph modes as well, where it is not drawn but still counts in sizeHint().
    // The width is therefore that of a ratio text even under a glyph.
    indicator->setText(index == 1 ? u"4:3"_s : u"16:9"_s);
    PaintCache::update(indicator);
    // One width for all four, so that the button stays under a pointer that steps through them.
    indicator->setMinimumWidth(std::max(indicator->minimumWidth(), indicator->sizeHint().width()));
    arrange();
}

void ControlBar::showAudioLang(int index, bool hasChoice, const QStringList &labels)
{
    constexpr int kMaxLabelLength = 3;
    // The index counts from 1. Index 2 with the labels "deu" and "english" shows "ENG"; an index
    // outside the list, or a blank label, falls back to "A2".
    const QString label = labels.value(index - 1).trimmed().left(kMaxLabelLength).toUpper();
    setIndicator(Control::AudioLang, label.isEmpty() ? u"A%1"_s.arg(index) : label, hasChoice);
}

void ControlBar::showSdMode(int mode)
{
    // Without a mode the guide may still find a partner, so the button stays in use.
    setIndicator(Control::SdMode, mode == 1 ? u"SD"_s : mode == 2 ? u"HD"_s : u"SD/HD"_s, true);
}

void ControlBar::setIndicator(Control control, const QString &text, bool enabled)
{
    // Bars without this button ignore the call. The text may change the button's width, so the row
    // is laid out again.
    if (BarButton *indicator = button(control)) {
        indicator->setText(text);
        indicator->setEnabled(enabled);
        PaintCache::update(indicator);
        arrange();
    }
}

void ControlBar::adjustForMobile()
{
    // Takes the volume slider away too, since arrange() shows it only together with Mute.
    setOffered(Control::Mute, false);
}

void ControlBar::showNothingLoaded()
{
    // Both flags are set before followPlayState() picks the picture. They last only while the
    // player is uninitialized or stopped; any other state clears the first one again.
    m_nothingLoaded = true;
    m_played = false;
    showTimes(0, 0);
    followPlayState();
}

void ControlBar::showLoading(double position)
{
    m_played = false;
    showTimes(position, m_player.duration());
    followPlayState();
}

void ControlBar::showTimes(double position, double duration)
{
    // Unlike followTime(), this shows the given times even if the stream has no position yet.
    m_scrubBar->hideHint();
    m_scrubBar->setTimes(position, duration);
    m_scrubBar->faceToLive(false);
    m_timeDisplay->setTimes(position, duration);
}

void ControlBar::followPlayState()
{
    // Between a stop and the next load the bar keeps what it showed, so that a jump does not
    // flicker; only the shell knows when nothing more is coming, or when a new programme loads.
    switch (m_player.state()) {
    case MediaPlayerState::Uninitialized:
    case MediaPlayerState::Stopped:
        break;
    case MediaPlayerState::Playing:
        m_played = true;
        m_nothingLoaded = false;
        break;
    // Ready at time 0 keeps the flag, so a stream that was playing before a jump still offers
    // pause.
    case MediaPlayerState::Ready:
        // At a time above 0 the stream has ended.
        m_played = m_played && m_player.streamTime() <= 0;
        m_nothingLoaded = false;
        break;
    case MediaPlayerState::Paused:
    case MediaPlayerState::PlaybackError:
        m_played = false;
        m_nothingLoaded = false;
        break;
    // Whether something has played is left as it was, so the picture does not change while the
    // stream loads or buffers.
    case MediaPlayerState::Loading:
    case MediaPlayerState::Buffering:
        m_nothingLoaded = false;
        break;
    }
    BarButton *play = button(Control::PlayPause);
    play->setIcon(
        m_assets.picture(offersPause() ? AssetIDs::PAUSE_BUTTON_OVER : AssetIDs::PLAY_BUTTON_OVER));
    PaintCache::update(play);
    followVolume();
}

bool ControlBar::offersPause() const
{
    return m_played && !m_nothingLoaded;
}

void ControlBar::followTime()
{
    // A loading stream has no position yet; the last one stays rather than a leap to 0:00.
    if (m_player.streamTime() <= 0)
        return;
    m_scrubBar->setTimes(m_player.currentTime(), m_player.duration());
    m_timeDisplay->setTimes(m_player.currentTime(), m_player.duration());
}

void ControlBar::followVolume()
{
    // A stream is kept silent until it plays, which is not the user's choice of volume.
    const bool heldSilent = m_player.volume() == 0 && !m_volumeSlider->isHeld();
    if (!heldSilent)
        m_volumeSlider->setFraction(m_player.volume());
    if (BarButton *mute = button(Control::Mute)) {
        // Asks the slider rather than the player, so that a stream kept silent before it plays
        // does not show the muted picture.
        const bool silent = m_player.isMuted() || m_volumeSlider->fraction() == 0;
        mute->setIcon(Icons::glyph(silent ? "volume_off" : "volume_up"));
        PaintCache::update(mute);
    }
}

QSize ControlBar::sizeHint() const
{
    // The width is left to the owner. With a unit of 40 the height is 16 + 40 = 56.
    return {0, m_look.share(kScrubRowHeight) + m_look.unit};
}

std::set<Control> ControlBar::controlsThatFit() const
{
    // The map sorts by rank, so the lowest numbers, which matter most, are served first.
    std::map<int, std::vector<Control>> byRank;
    for (const ButtonSpec &spec : kButtons) {
        if (button(spec.control) && !m_withheld.contains(spec.control))
            byRank[spec.rank].push_back(spec.control);
    }

    std::set<Control> fitting;
    // With a unit of 40, a width of 320 and a time display of 100, room is 320 - 20 - 100 = 200.
    // Play, full screen and information at 40 each leave 80, the two jumps of rank 3 leave 0 and
    // still fit, and Mute with its slider needs 120 and does not.
    int room = width() - 2 * m_look.share(kSideMargin) - m_timeDisplay->sizeHint().width();
    for (const auto &[rank, controls] : byRank) {
        for (const Control control : controls) {
            room -= std::max(button(control)->sizeHint().width(), button(control)->minimumWidth());
            room -= control == Control::Mute ? m_look.share(kVolumeWidth) : 0;
        }
        // A rank is shown whole or not at all, so paired jumps appear together. Rank 0 stays
        // however narrow the bar is, and the first rank that fails ends the search, even if a
        // later one were narrower.
        if (room < 0 && rank > 0)
            break;
        fitting.insert(controls.begin(), controls.end());
    }
    return fitting;
}

void ControlBar::arrange()
{
    const int margin = m_look.share(kSideMargin);
    const int top = m_look.share(kScrubRowHeight);
    m_scrubBar->setGeometry(margin, m_look.share(0.06), width() - 2 * margin, top);

    const std::set<Control> fitting = controlsThatFit();
    int left = margin;
    int right = width() - margin;
    const auto place = [&](QWidget *widget, Side side, int widgetWidth) {
        widgetWidth = std::max(widgetWidth, widget->minimumWidth());
        // A left widget takes the old edge and moves it on; a right one moves the edge first and
        // starts there. With edges at 10 and 310 and a width of 40, the positions are 10 and 270.
        const int x = side == Left ? std::exchange(left, left + widgetWidth) : right -= widgetWidth;
        widget->setGeometry(x, top, widgetWidth, m_look.unit);
    };

    for (const auto &[control, widget] : m_buttons)
        widget->setVisible(fitting.contains(control));
    // Hiding the slider in the middle of a drag ends its hold, through its hideEvent.
    m_volumeSlider->setVisible(fitting.contains(Control::Mute));
    for (const ButtonSpec &spec : kButtons) {
        if (spec.side == Left && fitting.contains(spec.control))
            place(button(spec.control), Left, button(spec.control)->sizeHint().width());
    }
    // Placed from the outer edge inwards, hence in reverse, so that the table's order reads from
    // left to right on screen.
    for (auto spec = std::rbegin(kButtons); spec != std::rend(kButtons); ++spec) {
        if (spec->side != Right || !fitting.contains(spec->control))
            continue;
        // Placed before its button and so to the right of it.
        if (spec->control == Control::Mute)
            place(m_volumeSlider, Right, m_look.share(kVolumeWidth));
        place(button(spec->control), Right, button(spec->control)->sizeHint().width());
    }
    // Last, because it takes what the two groups leave. The gap is negative when even the
    // essential buttons do not fit, hence the lower bound.
    place(m_timeDisplay, Left, std::max(right - left, 0));
}

void ControlBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A bar as wide as the window gets square corners and fills its edges; a narrower one floats
    // with rounded corners.
    if (width() >= window()->width()) {
        painter.fillRect(rect(), m_look.background);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_look.background);
    painter.drawRoundedRect(rect(), m_look.share(0.2), m_look.share(0.2));
}

void ControlBar::resizeEvent(QResizeEvent *)
{
    arrange();
}

} // namespace orvelin
