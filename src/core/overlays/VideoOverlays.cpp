/*
 * Runs three independent slots on the stage's pop-up stack, so filling one replaces its box and
 * leaves the other two alone. A new box is put into its slot, given its content and place, and
 * then its closing delay; that comes last because filling a slot resets the delay. The winding
 * display gets no delay of its own.
 */
#include "core/overlays/VideoOverlays.h"

#include "core/AgentTraits.h"
#include "core/funcs/Dates.h"
#include "core/overlays/JexCCScreen.h"
#include "core/overlays/JexPlayerInfoScreen.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Stage.h"

namespace orvelin {

namespace {

constexpr auto kLifetime = 60s;
constexpr int kMargin = 10;
constexpr int kLogoSize = 60;
constexpr int kPaddingAboveControlBar = 12;

bool isShown(const QWidget *panel)
{
    return panel && !panel->isHidden();
}

// The box is centred on `place.y`: one 40 high with y 300 starts at 280.
QPoint captionPosition(const QWidget &box, const CaptionPlace &place)
{
    return {0, place.y - box.height() / 2};
}

} // namespace

VideoOverlays::VideoOverlays(Stage &stage, const AgentTraits &agent)
    : m_popUps(stage.popUps())
    , m_twelveHourClock(agent.dateStyle != AgentTraits::DateStyle::Iso)
    , m_playerAction(m_popUps, kLifetime)
    , m_channelInfo(m_popUps, kLifetime)
    , m_caption(m_popUps, kLifetime)
{}

void VideoOverlays::showPlayerAction(const QIcon &img, const QString &mainInfo,
                                     const QWidget *cPanel, Duration closeIn, int xPos)
{
    // A visible bar 50 high gives y 50, and none gives 10. The winding display adds the margin in
    // both cases, for 60 or 10.
    openPlayerAction(img, mainInfo, xPos, 0, isShown(cPanel) ? cPanel->height() : kMargin);
    m_playerAction.closeAfter(closeIn);
}

void VideoOverlays::updatePlayerActionFFRW(const QIcon &img, const QWidget *cPanel,
                                           const QWidget *epgPanel, double seconds, int xPos)
{
    if (seconds == 0)
        return;
    const QString text = GlobalFuncs::convertSToMMSS(seconds);
    // An open box, even one from showPlayerAction(), gets the new text alone; a closing delay that
    // is running goes on.
    if (playerAction()) {
        playerAction()->updateInfo(text);
        return;
    }
    openPlayerAction(img, text, xPos, isShown(epgPanel) ? epgPanel->width() : 0,
                     (isShown(cPanel) ? cPanel->height() : 0) + kMargin);
}

void VideoOverlays::showChannelInfo(const QIcon &img, const QString &sTime, const QString &sDate,
                                    const QString &info, int x, int y, int w, Duration closeIn,
                                    bool cbVisible)
{
    const JexPlayerInfoScreen::Content content{
        .img = img,
        .sTime = sTime,
        .sDate = sDate,
        .info = info,
        .w = w,
        .paddingTop = cbVisible ? kPaddingAboveControlBar : 0,
        .picSize = kLogoSize,
    };
    // Reuse keeps the box's position and its earlier delay. A box without a running delay is
    // replaced instead.
    if (channelInfo() && m_channelInfo.isClosing()) {
        channelInfo()->init(content);
        m_channelInfo.restartClosing();
        return;
    }
    auto *box = m_channelInfo.fill(new JexPlayerInfoScreen(m_twelveHourClock));
    box->init(content);
    // Needs the height that follows from init(): a box 80 high on y 500 starts at 420.
    box->move(x, y - box->height());
    m_channelInfo.closeAfter(closeIn);
}

void VideoOverlays::showCCInfo(const QString &info, const CaptionPlace &place, Duration closeIn)
{
    if (info.trimmed().isEmpty())
        return;
    auto *box = m_caption.fill(new JexCCScreen(info));
    m_popUps.sendToBack(box);
    // Placed at once: sliding in from the top would keep every line unreadable for a moment.
    box->resizeScreen(place.fontSize, place.vHeight, place.vWidth);
    box->move(captionPosition(*box, place));
    m_caption.closeAfter(closeIn);
}

void VideoOverlays::resizeCCInfo(const CaptionPlace &place)
{
    JexCCScreen *box = caption();
    if (!box)
        return;
    box->resizeScreen(place.fontSize, place.vHeight, place.vWidth);
    Effects::end(box);
    // The target is worked out after resizeScreen(), since it depends on the box's height.
    Effects::slide(box, captionPosition(*box, place));
}

void VideoOverlays::pausePlayCCInfo(bool paused)
{
    // Resuming while the delay still runs changes nothing, so repeated calls do not prolong the
    // caption. The lifetime is not held and goes on through a pause.
    if (paused)
        m_caption.holdClosing();
    else if (!m_caption.isClosing())
        m_caption.restartClosing();
}

int VideoOverlays::getCCInfoHeight() const
{
    return caption() ? caption()->height() : 0;
}

JexPlayerInfoScreen *VideoOverlays::playerAction() const
{
    return m_playerAction.get<JexPlayerInfoScreen>();
}

JexPlayerInfoScreen *VideoOverlays::channelInfo() const
{
    return m_channelInfo.get<JexPlayerInfoScreen>();
}

JexCCScreen *VideoOverlays::caption() const
{
    return m_caption.get<JexCCScreen>();
}

void VideoOverlays::openPlayerAction(const QIcon &img, const QString &text, int xPos,
                                     int rightInset, int y)
{
    auto *box = m_playerAction.fill(new JexPlayerInfoScreen(m_twelveHourClock));
    box->init({.img = img, .info = text});
    if (xPos == 0) {
        box->move(kMargin, y);
    } else {
        box->configScreenForPosition(JexPlayerInfoScreen::POS_TOP_RIGHT);
        // With xPos 800, an inset of 200 and a box 150 wide, the left edge is 800 - 200 - 150 - 10
        // = 440.
        box->move(xPos - rightInset - box->width() - kMargin, y);
    }
}

} // namespace orvelin
