#pragma once

#include <QEvent>
#include <QFlags>

/// The events after which a widget may paint otherwise than before, by what they change. Whoever
/// keeps a picture of a widget, or drops what would light it, asks here which events concern it,
/// and chooses among the changes those that it must follow.
namespace orvelin::PaintingEvents {

enum class Change : unsigned {
    /// Its own look: size, font, palette, style, direction, contents, enabled state, screen, and
    /// the polish that it first gets.
    Look = 1U << 0U,
    /// Whether and where it shows.
    Place = 1U << 1U,
    /// Its texts, which another language relabels.
    Language = 1U << 2U,
    /// The pointer coming over it, which lights it up.
    PointerOver = 1U << 3U,
    /// The pointer moving over it, which may light up a part of it.
    PointerMove = 1U << 4U,
    /// The pointer leaving it.
    PointerOut = 1U << 5U,
    /// Its buttons pressed, released or clicked twice on it.
    Press = 1U << 6U,
};
Q_DECLARE_FLAGS(Changes, Change)

/// What an event of `type` changes of the widget that it comes to; none for any other event.
constexpr Changes changesOf(QEvent::Type type)
{
    switch (type) {
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ContentsRectChange:
    case QEvent::EnabledChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::Polish:
        return Change::Look;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
        return Change::Place;
    case QEvent::LanguageChange:
        return Change::Language;
    case QEvent::Enter:
    case QEvent::HoverEnter:
        return Change::PointerOver;
    case QEvent::HoverMove:
        return Change::PointerMove;
    case QEvent::Leave:
    case QEvent::HoverLeave:
        return Change::PointerOut;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return Change::Press;
    default:
        return {};
    }
}

} // namespace orvelin::PaintingEvents

Q_DECLARE_OPERATORS_FOR_FLAGS(orvelin::PaintingEvents::Changes)
