/*
 * Turns mouse and key input into values on a grid of single steps and draws labels beneath the
 * track. Dragging, pressing and the arrow keys all end in moveTo(), which snaps the value and
 * raises change() if it really moved. A plain setValue() from the program neither snaps nor raises
 * change(). Painting and mouse handling both reckon with a handle that travels width() - kHandle
 * pixels.
 */
#include "controls/Slider.h"

#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "skins/Palette.h"
#include "skins/StockWidgets.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvelin {
namespace {

constexpr int kHandle = StockWidgets::kSliderHandleSize;
constexpr int kTrackHeight = kHandle + 4;
constexpr int kLabelHeight = 14;
constexpr int kLabelFontSize = 11;

} // namespace

Slider::Slider(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    Keys::onDown(this, this, &Slider::onKeyDown);
}

void Slider::setLabels(const QStringList &labels)
{
    m_labels = labels;
    // This also asks for a repaint and a new layout, which the height in sizeHint() needs when
    // labels come or go.
    setTickPosition(labels.isEmpty() ? NoTicks : TicksBelow);
}

QSize Slider::sizeHint() const
{
    return {200, kTrackHeight + (m_labels.isEmpty() ? 0 : kLabelHeight)};
}

QSize Slider::minimumSizeHint() const
{
    return {4 * kHandle, sizeHint().height()};
}

void Slider::paintEvent(QPaintEvent *event)
{
    {
        // The enclosing block ends this painter before QSlider::paintEvent() opens its own; a
        // widget can have only one active painter. The slider is then drawn over the fill.
        const Palette palette = Palette::current();
        const bool focused = Focus::isShownOn(this);
        QPainter painter(this);
        if (focused)
            painter.fillRect(rect(), palette.focusFill);

        QFont small = font();
        small.setPixelSize(kLabelFontSize);
        painter.setFont(small);
        painter.setPen(focused ? palette.focusText : palette.muted);
        // Each label is centred under the handle's place for it: of five labels, number 2 starts
        // at 2/4 of the travel. The qMax() keeps a single label from dividing by zero.
        const qreal pitch = qreal(width() - kHandle) / qreal(qMax(m_labels.size() - 1, 1));
        for (int i = 0; i < m_labels.size(); ++i) {
            painter.drawText(QRectF(i * pitch, kTrackHeight - 1, kHandle, kLabelHeight),
                             Qt::AlignCenter | Qt::TextDontClip, m_labels[i]);
        }
    }
    QSlider::paintEvent(event);
}

void Slider::mouseMoveEvent(QMouseEvent *event)
{
    // Half a handle is taken off so that the handle's centre lands under the pointer. Positions
    // beyond either end give the minimum or maximum.
    if (event->buttons().testFlag(Qt::LeftButton)) {
        moveTo(QStyle::sliderValueFromPosition(minimum(), maximum(), event->pos().x() - kHandle / 2,
                                               width() - kHandle));
    }
}

void Slider::mousePressEvent(QMouseEvent *event)
{
    // buttons() already includes the button just pressed, so a press jumps straight to the
    // pointer. QSlider's own page stepping is bypassed.
    mouseMoveEvent(event);
}

void Slider::wheelEvent(QWheelEvent *event)
{
    // Passes the wheel to the parent, so that scrolling a page over the slider leaves its value
    // alone.
    event->ignore();
}

void Slider::onKeyDown(KeyEvent &event)
{
    if (isEnabled() && (event.key() == Key::Left || event.key() == Key::Right))
        moveTo(value() + (event.key() == Key::Right ? singleStep() : -singleStep()));
}

void Slider::moveTo(int wanted)
{
    const int step = qMax(singleStep(), 1);
    const int before = value();
    // The grid starts at the minimum, not at 0: with minimum 3 and step 5, a wanted 10 gives 7 / 5
    // = 1.4, rounded to 1, hence 8. setValue() keeps the result within the range.
    setValue(minimum() + qRound(qreal(wanted - minimum()) / step) * step);
    if (value() != before)
        emit change();
}

} // namespace orvelin
