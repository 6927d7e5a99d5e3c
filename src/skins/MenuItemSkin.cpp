/*
 * Works out the look of a menu item from its theme and state, then paints it as stacked gradients
 * and outlines. look() picks one row for the state, starts from the theme's base colours and
 * applies that row's entries of the change table; paint() calls it anew and draws the layers from
 * the back, then the strokes. The caption and hotkey colours are just handed out in the Look, as
 * paint() draws no text.
 */
#include "skins/MenuItemSkin.h"

#include "platform/base/Literals.h"
#include "skins/Shapes.h"

#include <QPainter>

#include <optional>

namespace orvelin {
namespace {

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kActiveCaption = 0x000000;
constexpr QRgb kActiveHotkey = 0x00AA00;
constexpr qreal kCornerRadius = 4;
/// Each layer takes its second colour just below its top edge, which keeps the item flat.
constexpr qreal kEdgeShare = 0.02;

// One set per theme; the table below is indexed by MenuItemSkin::Theme, so its order is light,
// then dark.
struct Colouring
{
    QRgb body;
    QRgb border;
    QRgb selectedBorder;
    QRgb caption;
    QRgb hotkey;
    QRgb disabledLabel;
    qreal disabledOpacity;
    qreal strokeRadius;
};

// A disabled item's labels keep their own opacity while its layers fade: these greys stand at
// about 4 : 1 against the faded item over the menu's background in either theme, where an
// enabled item's caption stands at more than 10 : 1.
constexpr Colouring kColourings[] = {
    {0xC9DDF2, 0xB7CFE9, 0x0B66C3, 0x10233A, 0x0B66C3, 0x737373, 0.25, 4},
    {0x273142, 0x273142, 0xFFFFFF, 0xEEF2F7, 0x5CC0FF, 0x7A7A7A, 0.2, 0},
};

enum Row { Up, Over, Down, Disabled, Selected, OverSelected };
// Bits for a set of themes: Light is 0 and Dark is 1, so the masks are 1 and 2, and 3 covers both.
enum Themes { InLight = 1 << MenuItemSkin::Light, InDark = 1 << MenuItemSkin::Dark, InBoth = 3 };

/// What a state does to a gradient entry, counted from 1.
struct Change
{
    Row row;
    Themes themes;
    size_t entry;
    // Left empty, a colour or alpha keeps the value that the entry already has.
    std::optional<QRgb> color;
    std::optional<qreal> alpha;
};

constexpr Change kChanges[] = {
    {Up, InDark, 2, 0x0FF000, 1},

    {Over, InBoth, 2, kWhite, {}},
    {Over, InLight, 4, {}, 0.22},
    {Over, InDark, 4, {}, 0.1},
    {Over, InBoth, 5, {}, 0.22},

    {Down, InBoth, 1, kWhite, 0},
    {Down, InLight, 2, 0x555555, {}},
    {Down, InDark, 2, kWhite, {}},
    {Down, InBoth, 4, {}, 0.12},
    {Down, InBoth, 8, {}, 0.6375},

    {Disabled, InBoth, 2, {}, 0},
    {Disabled, InLight, 8, {}, 0},
    {Disabled, InDark, 4, {}, 0},

    {Selected, InLight, 4, {}, 0.22},
    {Selected, InDark, 4, {}, 0.6},
    {Selected, InBoth, 5, {}, 0.33},
    {Selected, InBoth, 8, {}, 0.6375},

    {OverSelected, InBoth, 2, kWhite, 1},
    {OverSelected, InLight, 4, {}, 0.22},
    {OverSelected, InDark, 4, {}, 0.1},
    {OverSelected, InBoth, 5, {}, 0.22},
    {OverSelected, InBoth, 8, {}, 0.6375},
};

Row rowOf(SkinState state)
{
    // Down wins over a selection. A disabled selected item shares the Selected row, so its fading
    // can't depend on the row; look() tests the phase for that.
    switch (state.phase) {
    case SkinState::Down:
        return Down;
    case SkinState::Over:
        return state.selected ? OverSelected : Over;
    case SkinState::Disabled:
        return state.selected ? Selected : Disabled;
    case SkinState::Up:
        break;
    }
    return state.selected ? Selected : Up;
}

} // namespace

const MenuItemSkin &MenuItemSkin::forTheme(const QString &cssName)
{
    return cssName == "darkTheme"_L1 ? MenuToggleButtonSkinDark : MenuToggleButtonSkin;
}

MenuItemSkin::Look MenuItemSkin::look(SkinState state) const
{
    const Colouring &colouring = kColourings[m_theme];
    const Row row = rowOf(state);
    const QColor shadow = withAlpha(colouring.body, 0.7);
    const QColor clear = withAlpha(kWhite, 0);
    Look look{
        .entries = {shadow, shadow, colouring.body, colouring.body, clear, clear, clear, clear},
        .caption = row == Up ? colouring.caption : kActiveCaption,
        .hotkey = row == Up ? colouring.hotkey : kActiveHotkey,
        .highlightStroke = row != Down && row != Disabled,
        .downStrokes = row == Down || state.selected,
    };

    // Whitens the colours and keeps the alphas of 0.7, 1 and 0. It runs before the changes, so a
    // colour set by them would stand.
    if (row == Selected) {
        for (QColor &entry : look.entries)
            entry = withAlpha(kWhite, entry.alphaF());
    }
    for (const Change &change : kChanges) {
        if (change.row == row && (change.themes & (1 << m_theme))) {
            QColor &entry = look.entries[change.entry - 1];
            // Over in the light theme: entry 4 keeps 0xC9DDF2 and falls from alpha 1 to 0.22, and
            // entry 5 stays white and rises from 0 to 0.22.
            entry = withAlpha(change.color.value_or(entry.rgb()),
                              change.alpha.value_or(entry.alphaF()));
        }
    }
    if (state.phase == SkinState::Disabled) {
        look.opacity = colouring.disabledOpacity;
        look.caption = look.hotkey = colouring.disabledLabel;
    }
    return look;
}

void MenuItemSkin::paint(QPainter &painter, const QRectF &rect, const Style &,
                         SkinState state) const
{
    const Colouring &colouring = kColourings[m_theme];
    const Look now = look(state);
    const PainterScope scope(painter, now.opacity);

    for (size_t entry = 0; entry < now.entries.size(); entry += 2) {
        // The shadow stays clear of the smoothed edge of the fill that covers it.
        const QRectF box = entry == 0 ? inset(rect, 1) : rect;
        QLinearGradient gradient(box.topLeft(), box.bottomLeft());
        // For an item 30 high, the colours blend within the top 0.6 and the second one holds from
        // there down.
        gradient.setStops({{0, now.entries[entry]}, {kEdgeShare, now.entries[entry + 1]}});
        painter.fillPath(roundedRect(box, kCornerRadius), gradient);
    }

    const auto stroke = [&](qreal depth, qreal radius, const QColor &color, qreal width = 1) {
        painter.strokePath(roundedRect(inset(rect, depth), radius), QPen(color, width));
    };
    if (now.highlightStroke)
        stroke(1.5, colouring.strokeRadius, withAlpha(kWhite, 0.015));
    if (now.downStrokes) {
        stroke(1.5, colouring.strokeRadius, withAlpha(Qt::black, 0.02));
        stroke(2.5, colouring.strokeRadius, withAlpha(Qt::black, 0.01));
    }
    // Both borders end at the item's edge: a pen of 2 at depth 1 covers 0 to 2, a pen of 1 at
    // depth 0.5 covers 0 to 1. The radius of 3 under the wider pen gives an outer corner of 4,
    // like the fills.
    if (state.selected)
        stroke(1, kCornerRadius - 1, colouring.selectedBorder, 2);
    else
        stroke(0.5, kCornerRadius, colouring.border);
}

} // namespace orvelin
