#pragma once

#include <QColor>

class QPainter;
class QRect;

namespace orvelin {

class Style;

/// How a row of an InfoGrid stands out, and the bar and text colour that go with that. The style is
/// always the grid's.
struct RowLook
{
    bool isLit() const { return hovered || selected; }

    void paint(QPainter &painter, const QRect &row, const Style &style, int columns) const;
    /// `started` is false for a programme that has not been broadcast yet.
    QColor textColor(const Style &style, bool started) const;

    bool playing = false;
    bool ranked = false;
    bool hovered = false;
    bool selected = false;
};

} // namespace orvelin
