#pragma once

#include "platform/base/Timer.h"

#include <QRect>

class QWidget;

namespace orvelin {

/// Moves a title that is too long for its row sideways, so that all of it can be read. It is driven
/// by painting, and so costs nothing while the row is not on the screen.
class TitleScroll final
{
public:
    explicit TitleScroll(QWidget *viewport);

    /// How far to shift the title in `field`, which overflows it by `excess` pixels. Another title
    /// or row starts from the beginning.
    qreal position(int row, const QString &title, const QRect &field, int excess);
    void reset() { m_row = -1; }
    bool follows(int row) const { return m_row == row; }

private:
    Timer m_nextFrame;
    int m_row = -1;
    QString m_title;
    QRect m_field;
    Clock::Duration m_began{0};
};

} // namespace orvelin
