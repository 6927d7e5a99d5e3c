#include "platform/media/TimeDisplay.h"

#include "platform/base/Literals.h"
#include "platform/ui/PaintCache.h"

#include <QPainter>

#include <utility>

namespace orvelin {

namespace {

constexpr QColor kLiveColor(0xE5, 0x37, 0x2F);

} // namespace

TimeDisplay::TimeDisplay(const BarLook &look, QWidget *parent)
    : QWidget(parent)
    , m_look(look)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString TimeDisplay::text() const
{
    return m_position + " / "_L1 + m_duration;
}

void TimeDisplay::setTimes(double position, double duration)
{
    const QString before = text();
    m_position = playTimeText(position);
    m_duration = playTimeText(duration);
    if (text() != before)
        PaintCache::update(this);
}

void TimeDisplay::setLive(bool live)
{
    if (std::exchange(m_live, live) != live)
        PaintCache::update(this);
}

QSize TimeDisplay::sizeHint() const
{
    const QFontMetrics metrics(m_look.font(font()));
    return {metrics.horizontalAdvance(u"0:00:00 / 0:00:00"_s) + m_look.share(0.3), m_look.unit};
}

void TimeDisplay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF room = rect().adjusted(m_look.share(0.25), 0, 0, 0);
    const auto write = [&](const QString &words, const QColor &color) {
        painter.setPen(color);
        painter.drawText(room, Qt::AlignVCenter, words);
        room.setLeft(room.left() + QFontMetricsF(painter.font()).horizontalAdvance(words));
    };

    painter.setFont(m_look.font(font()));
    write(m_position, m_look.foreground);
    write(" / "_L1 + m_duration, m_look.faded(170));
    if (!m_live)
        return;

    const qreal radius = m_look.unit * 0.09;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLiveColor);
    painter.drawEllipse(QPointF(room.left() + 5 * radius, room.center().y()), radius, radius);
    room.setLeft(room.left() + 7.5 * radius);
    painter.setFont(m_look.font(font(), true));
    const QString word = qtTrId("chrome.live");
    if (painter.fontMetrics().horizontalAdvance(word) <= room.width())
        write(word, m_look.foreground);
}

} // namespace orvelin
