/*
 * Lays out and paints a menu entry from both ends: hotkey and suffix from the right, caption from
 * the left, the value between two arrow children. Arrow clicks and the Left and Right keys meet in
 * step(), which changes m_spinner and writes the value into the shared privArgs. placeSpinner()
 * positions the arrows, and paintEvent() reads their geometry back, so whatever moves them has to
 * go through it.
 */
#include "controls/TwoLabelButton.h"

#include "controls/SpinnerButton.h"
#include "platform/base/Literals.h"
#include "platform/ui/KeyEvent.h"
#include "platform/ui/Style.h"
#include "skins/MenuItemSkin.h"

#include <QPainter>

namespace orvelin {
namespace {

constexpr int kHeight = 34;
constexpr int kPadding = 14;
constexpr int kGap = 4;
// As high as kValueSize, because valueRect() starts at the arrow's top edge; unequal heights would
// put the number out of line.
constexpr QSize kArrowSize(21, 21);
constexpr QSize kValueSize(34, 21);

} // namespace

TwoLabelButton::TwoLabelButton(const QString &label, QWidget *parent)
    : Button(label, parent)
    , btnSpinLeft(new SpinnerButton(SpinnerButton::Left, kArrowSize, this))
    , btnSpinRight(new SpinnerButton(SpinnerButton::Right, kArrowSize, this))
{
    setCheckable(true);
    // Hides the arrows, which as children would otherwise appear together with the entry.
    setSpinner({});
    connect(btnSpinLeft, &Button::clicked, this, [this] { step(-1); });
    connect(btnSpinRight, &Button::clicked, this, [this] { step(1); });
}

void TwoLabelButton::setKeyCode(Key key)
{
    m_keyCode = key;
    update();
}

QString TwoLabelButton::hotkeyText() const
{
    // The key's code is used as the character itself. paintEvent() relies on the three-part form:
    // bracket, character, bracket.
    return m_keyCode == Key::None ? QString() : u"[%1]"_s.arg(QChar(char16_t(m_keyCode)));
}

void TwoLabelButton::setSpinner(const Spinner &spinner)
{
    m_spinner = spinner;
    // Decided here alone: a value of -1 passed in means no spinner, but one that step() reaches
    // later does not remove it.
    m_hasSpinner = spinner.value != kNoValue;
    btnSpinLeft->setVisible(m_hasSpinner);
    btnSpinRight->setVisible(m_hasSpinner);
    placeSpinner();
}

void TwoLabelButton::setLeftLabelWidth(int width)
{
    m_leftLabelWidth = width;
    placeSpinner();
}

void TwoLabelButton::setIsKeyDown(bool down)
{
    m_isKeyDown = down;
    update();
}

SkinState TwoLabelButton::skinState() const
{
    return m_isKeyDown ? SkinState{.phase = SkinState::Down} : SkinState::of(this);
}

QSize TwoLabelButton::sizeHint() const
{
    return {Button::sizeHint().width() + kPadding + fontMetrics().horizontalAdvance(hotkeyText()),
            kHeight};
}

void TwoLabelButton::paintEvent(QPaintEvent *)
{
    const Style style = Style::of(this);
    const MenuItemSkin &skin = MenuItemSkin::forTheme(style.text("cssName"));
    const MenuItemSkin::Look look = skin.look(skinState());

    QPainter painter(this);
    skin.paint(painter, rect(), style, skinState());

    QRect room = rect().adjusted(kPadding, 0, -kPadding, 0);
    // Drawn from right to left, each part moving the right edge by its width plus 1. With widths
    // 4, 10 and 4 the edge moves 5 + 11 + 5 = 21. Only the middle character gets the hotkey
    // colour; without a hotkey the parts are empty and draw nothing.
    for (const QString hotkey = hotkeyText(); const qsizetype i : {2, 1, 0}) {
        const QString part = hotkey.mid(i, 1);
        painter.setPen(i == 1 ? look.hotkey : look.caption);
        painter.drawText(room, Qt::AlignRight | Qt::AlignVCenter, part);
        room.setRight(room.right() - fontMetrics().horizontalAdvance(part) - 1);
    }
    room.setRight(room.right() - kGap);

    painter.setPen(look.caption);
    if (m_hasSpinner) {
        QRect suffix = room;
        // The suffix takes what lies between the right arrow and the hotkey; the caption's room is
        // then cut off before the left arrow.
        suffix.setLeft(btnSpinRight->geometry().right() + 2 * kGap);
        painter.drawText(suffix, Qt::AlignVCenter, m_spinner.suffixText);
        room.setRight(btnSpinLeft->x() - kGap);

        const Style field = Style::named("spinnerValue");
        if (const Skin *fieldSkin = field.skin("skinClass")) {
            painter.setOpacity(look.opacity);
            fieldSkin->paint(painter, valueRect(), field, {});
            // The look's opacity is for the field alone; left on, it would fade the number and the
            // caption too.
            painter.setOpacity(1);
        }
        painter.setPen(field.color("color"));
        painter.drawText(valueRect(), Qt::AlignCenter, QString::number(m_spinner.value));
        painter.setPen(look.caption);
    }

    painter.setFont(fontFitting(room.size(), Qt::TextSingleLine));
    painter.drawText(room, Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, room.width() + 1));
}

void TwoLabelButton::resizeEvent(QResizeEvent *)
{
    placeSpinner();
}

void TwoLabelButton::onKeyDown(KeyEvent &event)
{
    switch (event.key()) {
    // Both keys end here even without a spinner, where step() returns at once.
    case Key::Left:
    case Key::Right:
        event.stopImmediatePropagation();
        step(event.key() == Key::Right ? 1 : -1);
        break;
    case Key::Space:
    case Key::Tab:
        event.consume();
        break;
    default:
        break;
    }
}

void TwoLabelButton::step(int direction)
{
    if (!m_hasSpinner)
        return;
    const int candidate = m_spinner.value + direction * m_spinner.stepSize;
    // A step past a limit is dropped, not clamped: with maximum 30 and step 5, 28 stays 28 since
    // 33 is too much.
    if (candidate >= m_spinner.minValue && candidate <= m_spinner.maxValue)
        m_spinner.value = candidate;
    // Written even when the value stayed put, so that a step at the limit still records it. The
    // hash is shared, so its other holders see the new value.
    if (m_spinner.privArgs)
        m_spinner.privArgs->insert(u"jumpCustomCounter"_s, m_spinner.value);
    update();
}

void TwoLabelButton::placeSpinner()
{
    const int label =
        m_leftLabelWidth > 0 ? m_leftLabelWidth : fontMetrics().horizontalAdvance(text());
    // The order matters: valueRect() is derived from the left arrow, and the right arrow from
    // valueRect(). A label 80 wide puts the left arrow at 14 + 80 + 8 = 102, the value at 127 and
    // the right arrow at 165. In an entry 200 wide, a longer label can push the left arrow no
    // further than 120.
    btnSpinLeft->move(qMin(kPadding + label + 2 * kGap, width() * 3 / 5),
                      (height() - kArrowSize.height()) / 2);
    btnSpinRight->move(valueRect().right() + 1 + kGap, btnSpinLeft->y());
    update();
}

QRect TwoLabelButton::valueRect() const
{
    // QRect's right edge is its last pixel, hence the 1 added before the gap.
    return {btnSpinLeft->geometry().topRight() + QPoint(1 + kGap, 0), kValueSize};
}

} // namespace orvelin
