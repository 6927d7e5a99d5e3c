#pragma once

#include "platform/media/BarLook.h"

#include <QWidget>

namespace orvelin {

/// "position / duration", followed by the live mark. Pointer events pass through it.
class TimeDisplay final : public QWidget
{
    Q_OBJECT

public:
    TimeDisplay(const BarLook &look, QWidget *parent);

    QString text() const;
    void setTimes(double position, double duration);
    void setLive(bool live);

    /// The room for the longest times, so that nothing moves while they run.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    BarLook m_look;
    QString m_position = playTimeText(0);
    QString m_duration = playTimeText(0);
    bool m_live = false;
};

} // namespace orvelin
