/*
 * Picks one of seven pictures from the button's state and paints its glyph over an optional plate.
 * The constructor fills the pictures from a Spec; setPicture() can replace single ones later. The
 * tone of the current picture decides the colours, unless the button has the focus.
 */
#include "controls/PictureButton.h"

#include "platform/ui/Icons.h"
#include "platform/ui/KeyEvent.h"
#include "platform/ui/Style.h"
#include "skins/Palette.h"
#include "skins/Shapes.h"

#include <QPainter>

namespace orvelin {
namespace {

constexpr qreal kFaintAlpha = 0.3;

/// A small button is filled by its glyph, a large one leaves room around it.
QRectF glyphRect(const QRectF &button)
{
    constexpr qreal kSmall = 20;
    // A narrow button counts as at least 20 wide, so a 10 by 20 arrow keeps a glyph of 20. A
    // button of 50 by 50 gets 20 + 30 * 0.4 = 32.
    const qreal room = qMin(button.height(), qMax(button.width(), kSmall));
    const qreal side = room <= kSmall ? room : kSmall + (room - kSmall) * 0.4;
    QRectF rect(0, 0, side, side);
    rect.moveCenter(button.center());
    return rect;
}

} // namespace

PictureButton::PictureButton(const Spec &spec, QWidget *parent)
    : Button(parent)
    , m_preventDefaultTabAction(!spec.focusable)
{
    // The order has to match SkinName, because the index is the state.
    const Picture::Tone tones[] = {Picture::Enabled, spec.over,     spec.down,    spec.disabled,
                                   spec.selected,    spec.selected, spec.selected};
    for (size_t i = 0; i < m_pictures.size(); ++i)
        m_pictures[i] = {QLatin1StringView(spec.glyph), tones[i]};
    if (spec.focusable)
        Style::setName(this, "toolButton");
    setFocusEnabled(spec.focusable);
    setFixedSize(spec.size);
}

void PictureButton::setPicture(SkinName state, const Picture &picture)
{
    m_pictures[state] = picture;
    update();
}

Picture PictureButton::currentPicture() const
{
    const SkinState now = state();
    // Disabled is tested first, as it has no selected variant.
    if (now.phase == SkinState::Disabled)
        return m_pictures[disabledSkin];
    // The sum relies on the phases up, over and down counting from 0 in the order of SkinName:
    // selected and over is 4 + 1 = 5, selectedOverSkin.
    return m_pictures[int(now.selected ? selectedUpSkin : upSkin) + int(now.phase)];
}

void PictureButton::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void PictureButton::setFocusEnabled(bool enabled)
{
    setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
}

SkinState PictureButton::state() const
{
    SkinState now = SkinState::of(this);
    now.selected = m_selected;
    return now;
}

void PictureButton::paintEvent(QPaintEvent *)
{
    const Palette theme = Palette::current();
    const Picture picture = currentPicture();

    QColor plate;
    // The Active group is named so that a disabled button starts from full ink; dimming comes from
    // the Faint tone alone.
    QColor ink = palette().color(QPalette::Active, QPalette::ButtonText);
    // Focus comes before the tones, so a focused button looks the same whether or not it is
    // selected.
    if (state().focused) {
        plate = theme.focusFill;
        ink = theme.focusText;
    } else if (picture.tone == Picture::Lit) {
        plate = Style::of(this).color("overColor", theme.over);
    } else if (picture.tone == Picture::Chosen) {
        plate = theme.selection;
    } else if (picture.tone == Picture::Faint) {
        ink = withAlpha(ink, kFaintAlpha);
    }

    QPainter painter(this);
    Style::of(this).paintBox(painter, rect(), plate);
    Icons::paint(painter, glyphRect(rect()), picture.glyph, ink);
}

void PictureButton::onKeyDown(KeyEvent &event)
{
    if (event.key() == Key::Tab && m_preventDefaultTabAction)
        event.consume();
    else
        Button::onKeyDown(event);
}

} // namespace orvelin
