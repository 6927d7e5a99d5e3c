/*
 * Gives the row renderers their common parts: the highlight with its matching inks, the columns,
 * and the logo, time and title. A paintRow() first calls paintPlate() for the inks, then passes
 * one rectangle through takeLeft(), takeRight() and paintTime(), each of which shrinks it, and
 * gives the rest to paintTitle(). The two title scrolls are the only state that lasts from one
 * painting to the next.
 */
#include "guide_fullscreen/renderers/GuideRenderer.h"

#include "channels/ControlChannels.h"
#include "controls/ChannelPainter.h"
#include "core/PlayerSettingsVO.h"
#include "guide/TimeShift.h"
#include "guide_fullscreen/widgets/GuideList.h"
#include "platform/ui/Icons.h"
#include "skins/Palette.h"
#include "skins/Shapes.h"

#include <QPainter>

namespace orvelin {

namespace {

constexpr qreal kRadius = 6;
constexpr int kMarkerSize = 20;
constexpr qreal kInactiveLogoOpacity = 0.5;
constexpr QColor kHoverFill(0xE5, 0xE5, 0xE5, 0x80);
/// A framed list is black in both themes, so its rows keep the dark theme's inks.
constexpr QColor kMutedOnBlack(0xA3, 0xAF, 0xC0);
constexpr QColor kAccentOnBlack(0x5C, 0xC0, 0xFF);
constexpr QColor kWarningOnBlack(0xF6, 0xD7, 0x7A);
constexpr int kOneLine = int(Qt::AlignVCenter) | int(Qt::TextSingleLine);

} // namespace

GuideRenderer::GuideRenderer(InfoList &list, const RowSources &sources, int rowHeight)
    : RowRenderer({0, rowHeight})
    , m_list(list)
    , m_sources(sources)
    , m_selectedScroll(list.viewport())
    , m_hoveredScroll(list.viewport())
{}

// Full strength is the default: a row dims to 0.6 only if the settings are there, mobileMode_ is
// 0, and the row is neither selected, hovered nor in a focused list.
qreal GuideRenderer::groupOpacity(RowState state) const
{
    const bool remote = m_list.plrSettings && m_list.plrSettings->mobileMode_ == 0;
    return state.selected || state.hovered || state.listFocused || !remote ? 1 : kDimmed;
}

// The list's formatter wins over the pattern, and only its result is put in capitals.
QString GuideRenderer::timeText(const QDateTime &time, QStringView pattern) const
{
    if (!time.isValid())
        return {};
    return m_list.datetimeFormatter ? m_list.datetimeFormatter(time).toUpper()
                                    : time.toString(pattern);
}

// One pixel is left free above and below, so the plates of adjoining rows lie two pixels apart.
QRect GuideRenderer::plateOf(const QRect &row)
{
    return row.adjusted(0, 1, -2, -1);
}

// A list whose parent is not a GuideList counts as lying on black.
bool GuideRenderer::onLightGround() const
{
    const auto *area = qobject_cast<const GuideList *>(m_list.parentWidget());
    return Palette::current().isLight && area && area->frame() == GuideList::Frame::Plain;
}

// The first case that fits wins: selected with focus, selected without, light ground, hovered,
// plain. Selection thus hides hovering. The inks are listed as text, secondary, accent, warning.
GuideRenderer::Ink GuideRenderer::paintPlate(QPainter &painter, const QRect &row,
                                             RowState state) const
{
    const Palette palette = Palette::current();
    const QPainterPath plate = roundedRect(plateOf(row), kRadius);
    if (state.selected && state.listFocused) {
        painter.fillPath(plate, palette.focusFill);
        return {palette.focusText, palette.control, palette.selection, palette.control};
    }
    if (state.selected) {
        painter.fillPath(plate, palette.selection);
        return palette.isLight ? Ink{palette.text, palette.text, palette.accent, palette.warning}
                               : Ink{Qt::white, palette.text, Qt::white, palette.warning};
    }
    // An unframed list of the light theme lies on the guide's light ground, not on black. Its
    // rows recede there unless the remote is on it, so that grey would be too faint to be read.
    if (onLightGround()) {
        if (state.hovered)
            painter.fillPath(plate, palette.over);
        return {palette.text, palette.text, palette.accent, palette.warning};
    }
    if (state.hovered) {
        painter.fillPath(plate, kHoverFill);
        return {Qt::white, Qt::white, Qt::white, kWarningOnBlack};
    }
    return {Qt::white, kMutedOnBlack, kAccentOnBlack, kWarningOnBlack};
}

// With the left edge at 0, a width of 36 and a gap of 12, the column covers 0 to 35 and the rest
// starts at 48.
QRect GuideRenderer::takeLeft(QRect &rest, int width, int gap)
{
    const QRect column(rest.topLeft(), QSize(width, rest.height()));
    rest.setLeft(rest.left() + width + gap);
    return column;
}

QRect GuideRenderer::takeRight(QRect &rest, int width)
{
    rest.setRight(rest.right() - width);
    // QRect::right() is the last pixel inside, hence the + 1. A rest of 0 to 99 that gives up 30
    // ends at 69, and the column starts at 70. No gap is taken on this side.
    return {rest.right() + 1, rest.top(), width, rest.height()};
}

void GuideRenderer::setPlayingIndicator(QPainter &painter, const QRect &box, qint64 key,
                                        qint64 playingKey, const Ink &ink)
{
    // A playing key of zero or less marks no row, even one whose own key is equal to it.
    if (playingKey <= 0 || key != playingKey)
        return;
    QRectF glyph(0, 0, kMarkerSize, kMarkerSize);
    glyph.moveCenter(QRectF(box).center());
    Icons::paint(painter, glyph, "play_arrow", ink.accent);
}

void GuideRenderer::paintLogo(QPainter &painter, const QRect &box, int channelID, bool active) const
{
    const PainterScope scope(painter, active ? 1 : kInactiveLogoOpacity);
    const QIcon logo = m_sources.channels.getChannelButton(channelID).buttonSkin;
    if (logo.isNull())
        Icons::paint(painter, box, "tv", Palette::current().muted);
    else
        ChannelPainter::paintLogo(painter, box, logo, !active);
}

void GuideRenderer::paintTime(QPainter &painter, QRect &rest, const QDateTime &start,
                              QStringView pattern, const QColor &color) const
{
    // The sample passes through the same formatter as the real times. Its width does not depend on
    // the row, so the titles beneath each other line up.
    static const QDateTime widest(QDate(2000, 12, 28), QTime(22, 0), Qt::UTC);
    const QRect column =
        takeLeft(rest, painter.fontMetrics().horizontalAdvance(timeText(widest, pattern)) + 2);
    painter.setPen(color);
    painter.drawText(column, kOneLine, timeText(m_sources.shift.displayStart(start), pattern));
}

void GuideRenderer::paintTitle(QPainter &painter, const QRect &field, const QString &title, int row,
                               RowState state, const QColor &color) const
{
    // A row painted without its highlight gives up its scroll, so the title starts from its
    // beginning when the row is highlighted again.
    if (!state.selected && m_selectedScroll.follows(row))
        m_selectedScroll.reset();
    if (!state.hovered && m_hoveredScroll.follows(row))
        m_hoveredScroll.reset();

    painter.setPen(color);
    const QFontMetrics metrics = painter.fontMetrics();
    const int excess = metrics.horizontalAdvance(title) - field.width();
    if (excess <= 0 || !(state.selected || state.hovered)) {
        painter.drawText(field, kOneLine,
                         excess <= 0 ? title
                                     : metrics.elidedText(title, Qt::ElideRight, field.width()));
        return;
    }

    // Selected and hovered rows have a scroll each, so two titles can move at once. A row that is
    // both uses the selected one.
    TitleScroll &scroll = state.selected ? m_selectedScroll : m_hoveredScroll;
    const qreal shift = scroll.position(row, title, field, excess);
    const PainterScope scope(painter);
    // Without the clip the shifted title would run over the time column at its left.
    painter.setClipRect(field, Qt::IntersectClip);
    // The rectangle is widened by the excess, so the end of the title still fits into it.
    painter.drawText(QRectF(field).adjusted(-shift, 0, excess, 0), kOneLine, title);
}

} // namespace orvelin
