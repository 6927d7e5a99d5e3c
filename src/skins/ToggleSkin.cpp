#include "skins/ToggleSkin.h"

#include "platform/ui/Icons.h"
#include "skins/Palette.h"
#include "skins/Shapes.h"

namespace orvelin {
namespace {

struct Ink
{
    QRgb off;
    QRgb on;
};

constexpr Ink kLight{0x5B6B80, 0x0B66C3};
constexpr Ink kDark{0xA3AFC0, 0x5CC0FF};
constexpr Ink kDarkDisabled{0x4E5A6B, 0x3A6785};

/// The glyphs leave a margin of their own.
constexpr qreal kGlyphMargin = 1;

} // namespace

void ToggleSkin::paint(QPainter &painter, const QRectF &rect, const Style &, SkinState state) const
{
    const Palette palette = Palette::current();
    const bool disabled = state.phase == SkinState::Disabled;

    // The dark theme's pictures are pale enough to serve the light one as its disabled ones.
    Ink ink = palette.isLight ? kLight : kDark;
    if (disabled && m_hasDisabledPictures)
        ink = palette.isLight ? kDark : kDarkDisabled;
    const QColor color = state.focused ? palette.focusText : state.selected ? ink.on : ink.off;

    const PainterScope scope(painter, disabled && !m_hasDisabledPictures ? kDisabledOpacity : 1);
    Icons::paint(painter, inset(rect, -kGlyphMargin), state.selected ? m_onGlyph : m_offGlyph,
                 color);
}

} // namespace orvelin
