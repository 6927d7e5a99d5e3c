#pragma once

#include "controls/InfoList.h"
#include "guide_fullscreen/renderers/TitleScroll.h"

namespace orvelin {

class ControlChannels;
class TimeShift;
struct AgentTraits;

/// What the rows of the full-screen guide read besides their list. All of it outlives the painting.
struct RowSources
{
    const ControlChannels &channels;
    const TimeShift &shift;
    const AgentTraits &agent;
};

/// What the guide's row renderers share. A row is drawn from its data and its list alone, so
/// nothing of one row can carry over to another.
class GuideRenderer : public RowRenderer
{
public:
    GuideRenderer(InfoList &list, const RowSources &sources, int rowHeight);

protected:
    /// The colours that go with a row's highlight.
    struct Ink
    {
        QColor text;
        QColor secondary;
        QColor accent;
        /// The rank of a programme.
        QColor warning;
    };

    /// The playing marker's column at the start of each row.
    static constexpr int kMarkerWidth = 26;
    static constexpr int kGap = 12;
    static constexpr qreal kDimmed = 0.6;

    const InfoList &list() const { return m_list; }
    /// The list lies on the guide's own ground rather than on the black of its frame.
    bool onLightGround() const;
    const RowSources &sources() const { return m_sources; }
    InfoList::PlayingMark playing() const
    {
        return m_list.playingItem.value_or(InfoList::PlayingMark());
    }

    /// Rows of a list that the remote control is not on recede, except on a touch screen.
    qreal groupOpacity(RowState state) const;
    /// By the list's formatter, else by `pattern`; empty for an invalid time.
    QString timeText(const QDateTime &time, QStringView pattern) const;

    static QRect plateOf(const QRect &row);
    /// Fills the row's highlight and gives the inks that read on it and on the list's ground.
    Ink paintPlate(QPainter &painter, const QRect &row, RowState state) const;
    /// Takes a column, and the gap after it, off the left of `rest`.
    static QRect takeLeft(QRect &rest, int width, int gap = kGap);
    static QRect takeRight(QRect &rest, int width);
    /// Shown when the row's key is the playing item's.
    static void setPlayingIndicator(QPainter &painter, const QRect &box, qint64 key,
                                    qint64 playingKey, const Ink &ink);
    void paintLogo(QPainter &painter, const QRect &box, int channelID, bool active) const;
    /// Takes its column, as wide as the widest time, off `rest`.
    void paintTime(QPainter &painter, QRect &rest, const QDateTime &start, QStringView pattern,
                   const QColor &color) const;
    /// A long title scrolls while its row is selected or hovered, and else ends in an ellipsis.
    void paintTitle(QPainter &painter, const QRect &field, const QString &title, int row,
                    RowState state, const QColor &color) const;

private:
    const InfoList &m_list;
    const RowSources m_sources;
    mutable TitleScroll m_selectedScroll;
    mutable TitleScroll m_hoveredScroll;
};

} // namespace orvelin
