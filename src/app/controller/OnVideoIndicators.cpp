/*
 * Places short-lived information over the video: jump marks, seek offsets, programme details,
 * captions and a touch overlay. The methods read sizes and visibility from the layout, the stage
 * and the player view, and hand finished texts and coordinates to the shared overlays. Captions
 * take their position from captionPlace(), which depends on the windows and bars showing at that
 * moment, so resizeCCInfo() has to run again when those change. The touch overlay is the
 * exception: it is a pop-up that this class creates, times and removes itself.
 */
#include "app/controller/OnVideoIndicators.h"

#include "app/controller/UserPanelOwner.h"
#include "app/layouts/Layout.h"
#include "app/menu/ControlMenu.h"
#include "app/menu/ControlMenuHint.h"
#include "channels/ControlChannels.h"
#include "core/AgentTraits.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "core/PopUpUtils.h"
#include "core/overlays/JexPlayerInfoScreen.h"
#include "guide/Guide.h"
#include "platform/base/Trace.h"
#include "platform/ui/Stage.h"
#include "player/PlaybackState.h"
#include "player/TouchInfoScreen.h"
#include "player/VideoView.h"

#include <algorithm>
#include <cmath>

namespace orvelin {
namespace {

using namespace GlobalConsts;

constexpr auto kJumpShown = 1s;
constexpr auto kInfoShown = 4s;
constexpr auto kLongestCaption = 10'000ms;
constexpr auto kCaptionRelayoutDelay = 150ms;
constexpr int kVideoHeightPerFontSize = 23;
constexpr int kLiftAboveInfoBox = 70;
constexpr auto kTouchInfoShown = 500ms;
constexpr auto kTouchInfoRemoval = 500ms;

struct JumpIndicator
{
    int kind;
    const char *text;
    bool onTheRight;
};

// Found by kind, so the order is free. The texts are ids that are translated only when shown and
// so follow a change of language; a null one shows the icon without words.
constexpr JumpIndicator kJumpIndicators[] = {
    {JUMP_CUSTOM, nullptr, false},
    {JUMP_BACK_10S, QT_TRID_NOOP("menu.jump.back10S"), false},
    {JUMP_FORW_30S, QT_TRID_NOOP("menu.jump.forth30S"), true},
    {JUMP_BACK_1M, QT_TRID_NOOP("menu.jump.back1M"), false},
    {JUMP_FORW_3M, QT_TRID_NOOP("menu.jump.forth3M"), true},
};

struct Patterns
{
    QStringView date;
    QStringView time;
};

// The views point to string literals, so they stay valid after the return. Iso has a 24-hour
// clock, the other styles a 12-hour one with am or pm.
Patterns patternsOf(AgentTraits::DateStyle style)
{
    if (style == AgentTraits::DateStyle::Iso)
        return {u"MM-dd", u"HH:mm"};
    return {style == AgentTraits::DateStyle::DayFirst ? u"dd/MM" : u"MM/dd", u"hh:mm ap"};
}

} // namespace

OnVideoIndicators::OnVideoIndicators(const Parts &parts)
    : m_parts(parts)
    , m_overlays(parts.core.videoOverlays)
    , m_touchInfoTimer(Timer::SingleShot, kTouchInfoShown, [this] { hideTouchInfoScreen(); })
{}

void OnVideoIndicators::jumpAction(const QIcon &icon, int kind)
{
    const auto indicator = std::ranges::find(kJumpIndicators, kind, &JumpIndicator::kind);
    ORVELIN_CHECK(indicator != std::end(kJumpIndicators), return);
    // The right edge of the part that the side panel leaves free: a stage 1920 wide with a panel
    // of 480 gives 1440. Jumps shown on the left pass 0 instead.
    const int right =
        m_parts.core.stage.width() - (visibleSidePanel() ? visibleSidePanel()->width() : 0);
    m_overlays.showPlayerAction(icon, indicator->text ? qtTrId(indicator->text) : QString(),
                                m_parts.layout.channelBarWidget(), kJumpShown,
                                indicator->onTheRight ? right : 0);
}

// Has to come before the first offset of a new seek, or the total of the last one is carried on.
void OnVideoIndicators::startPlayerActionFFRW()
{
    m_prevTm = 0;
    m_tmOffset = 0;
}

void OnVideoIndicators::showPlayerActionFFRW(const QIcon &forward, const QIcon &rewind,
                                             double offset)
{
    const double magnitude = std::abs(offset);
    // A magnitude smaller than the last is taken as a count that has begun again, and the last one
    // is added to the total. Magnitudes of 10, 20 and 5 are shown as 10, 20 and 25.
    if (m_prevTm > magnitude)
        m_tmOffset += m_prevTm;
    m_prevTm = magnitude;
    m_overlays.updatePlayerActionFFRW(offset > 0 ? forward : rewind,
                                      m_parts.layout.channelBarWidget(),
                                      m_parts.layout.guidePanelWidget(), magnitude + m_tmOffset,
                                      offset > 0 ? m_parts.core.stage.width() : 0);
}

void OnVideoIndicators::showPlayItemInfo()
{
    if (m_parts.layout.isGuideShown())
        return;
    displayCurrentShowInfo();
    m_parts.playerView.showControlBar(true, false);
}

void OnVideoIndicators::displayCurrentShowInfo()
{
    const PlayerSettingsVO &settings = m_parts.settings;
    // The test for a guide comes first because the code below dereferences it.
    if (!m_parts.layout.guide() || m_parts.layout.isGuideShown()
        || m_parts.userPanel.isUserPanelVisible() || settings.mobileMode_ == 1)
        return;
    // The guide's playing item may be one that was refused, such as a locked channel's.
    const PlayingItemVO &item = m_parts.layout.guide()->playingItem();
    // Nothing is shown for an empty item, for a programme that has yet to start or while nothing
    // is loaded.
    if (item.itemID == -1 || item.startTime > settings.serverTime()
        || m_parts.playerState.hasNothingLoaded())
        return;

    // The shift changes only the displayed start, 90 minutes adding 5400 seconds; the check above
    // compares the unshifted one with the server time.
    const bool shifted = settings.epgTimeDeltaOn_ && !settings.liveByLocation_;
    const QDateTime start = item.startTime.addSecs(shifted ? settings.epgTimeDeltaMins * 60LL : 0);
    const Patterns patterns = patternsOf(m_parts.core.agent.dateStyle);
    const Stage &stage = m_parts.core.stage;
    const VideoView &view = m_parts.playerView;
    // The C locale keeps digits and the am or pm mark independent of the system's language.
    m_overlays.showChannelInfo(m_parts.channels.getChannelButton(item.channelID).buttonSkin,
                               QLocale::c().toString(start, patterns.time),
                               QLocale::c().toString(start, patterns.date), item.title, 0,
                               stage.height() - view.getControlBarHeight(), stage.width(),
                               kInfoShown, view.isControlBarVisible());
    // Captions are placed again because the information just shown may have changed what lies on
    // top.
    resizeCCInfo(false);
}

void OnVideoIndicators::showCaption(const QString &text, int begin, int end)
{
    const std::optional<CaptionPlace> place = captionPlace();
    if (!place)
        return;
    const QString caption = QString(text)
                                .remove(R"(<font face="Monospace">)"_L1)
                                .remove("</font>"_L1)
                                .replace("\r\n"_L1, "<br>"_L1);
    // Widened to 64 bits before subtracting, so the difference cannot overflow. From 2000 to 15000
    // gives 13000 ms, cut to 10000; an end before the begin gives 0.
    const std::chrono::milliseconds duration(qint64(end) - begin);
    m_overlays.showCCInfo(caption, *place, std::clamp(duration, 0ms, kLongestCaption));
    m_overlays.resizeCCInfo(*place);
}

void OnVideoIndicators::resizeCCInfo(bool delayed)
{
    // The place is worked out when the delay has passed, not now, so it reflects the layout of
    // that moment.
    if (delayed)
        Timer::singleShot(kCaptionRelayoutDelay, this, [this] { resizeCCInfo(false); });
    else if (const std::optional<CaptionPlace> place = captionPlace())
        m_overlays.resizeCCInfo(*place);
}

// No place means that a menu or its hint is on top: a new caption is then dropped, and one already
// showing is left where it is.
std::optional<CaptionPlace> OnVideoIndicators::captionPlace() const
{
    const QWidget *topMost = PopUpUtils::getTopMostPopup();
    if (qobject_cast<const ControlMenu *>(topMost)
        || qobject_cast<const ControlMenuHint *>(topMost))
        return std::nullopt;

    const VideoView &view = m_parts.playerView;
    int lift = view.isControlBarVisible() ? view.getControlBarHeight() / 2 : 0;
    if (qobject_cast<const JexPlayerInfoScreen *>(topMost))
        lift += kLiftAboveInfoBox;

    const Stage &stage = m_parts.core.stage;
    const double videoHeight = view.getVideoHeight();
    // The caption sits seven eighths of the way down a video centred on the stage. With stage and
    // video both 1080 high, the font size is 46 and y is 540 + 540 - 135 = 945.
    CaptionPlace place{.fontSize = int(videoHeight / kVideoHeightPerFontSize),
                       .y = int(stage.height() / 2.0 + videoHeight / 2 - videoHeight / 8),
                       .vHeight = int(videoHeight),
                       .vWidth = stage.width()};
    double span = videoHeight;
    // Applied only with both panel and channel bar present: the caption narrows by the panel and
    // moves down by half the bar.
    if (const QWidget *panel = visibleSidePanel(), *bar = m_parts.layout.channelBarWidget();
        panel && bar) {
        place.vWidth -= panel->width();
        place.y += bar->height() / 2;
        span += bar->height();
    }

    // Continuing with y at 945, 135 are left below. A control bar 60 high gives a lift of 30, and
    // as 135 exceeds 50 the caption rises by 60 to 885. With the information box the lift is 100,
    // 135 does not exceed 190, and it rises by 100 to 845. A video 600 high on the same stage has
    // y at 765, past its span, so it is not lifted.
    if (const double roomBelow = span - place.y; roomBelow > 0)
        place.y -= roomBelow > 2 * lift - 10 ? 2 * lift : lift;
    return place;
}

// Null while the guide is hidden, even if its panel exists, so callers reserve no room for it.
QWidget *OnVideoIndicators::visibleSidePanel() const
{
    return m_parts.layout.isGuideShown() ? m_parts.layout.guidePanelWidget() : nullptr;
}

void OnVideoIndicators::showTouchInfoScreen()
{
    Stage &stage = m_parts.core.stage;
    if (!m_touchInfo)
        m_touchInfo = stage.popUps().create<TouchInfoScreen>(Modality::Modeless);
    // Done on each call, also for an overlay that is still up, so that it has the present stage
    // size.
    m_touchInfo->init(stage.height(), stage.width(), m_parts.playerView, m_parts.playerState);
    stage.popUps().bringToFront(m_touchInfo);
    m_touchInfo->show();
    m_touchInfoTimer.start();
}

void OnVideoIndicators::hideTouchInfoScreen()
{
    // Cleared before the fade, so a touch during it creates a new overlay instead of reusing one
    // about to be removed. The delayed removal holds its own pointer and takes away the old one.
    TouchInfoScreen *overlay = std::exchange(m_touchInfo, nullptr);
    if (!overlay)
        return;
    overlay->fadeOutForm();
    Timer::singleShot(kTouchInfoRemoval, overlay, [overlay] { PopUpUtils::removePopUp(overlay); });
}

} // namespace orvelin
