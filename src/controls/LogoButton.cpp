/*
 * Draws a channel through ChannelPainter in place of the base class's glyph, while the base still
 * supplies the size, the selection and the pointer state. The copied record decides how faint and
 * grey the drawing is.
 */
#include "controls/LogoButton.h"

#include "controls/ChannelPainter.h"
#include "platform/ui/Style.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvelin {
namespace {

constexpr qreal kInactiveOpacity = 0.4;

} // namespace

LogoButton::LogoButton(QWidget *parent)
    : PictureButton({}, parent)
{}

void LogoButton::setChannel(const ChannelButton &channel)
{
    m_channel = channel;
    // This also schedules the repaint, even when the selection is unchanged.
    setSelected(channel.selected);
}

void LogoButton::setMoveMode(bool moveMode)
{
    m_moveMode = moveMode;
    update();
}

void LogoButton::paintEvent(QPaintEvent *)
{
    const Style style = Style::of(this);
    QPainter painter(this);
    painter.setOpacity(m_channel.channelEnabled ? 1 : kInactiveOpacity);
    ChannelPainter::paint(painter, rect(), m_channel,
                          {.state = state(),
                           .moveMode = m_moveMode,
                           .grey = !m_channel.channelEnabled,
                           .selectColors = style.colors("selectColors"),
                           .overColors = style.colors("overColors")});
}

void LogoButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base class does not see this event, so it cannot take it for another press; other
    // buttons still reach it.
    if (m_doubleClickEnabled && event->button() == Qt::LeftButton)
        emit doubleClicked();
    else
        PictureButton::mouseDoubleClickEvent(event);
}

} // namespace orvelin
