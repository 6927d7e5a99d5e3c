#pragma once

#include "platform/media/BarLook.h"

#include <QWidget>

#include <optional>

namespace orvelin {

/// A track with a knob, from 0 to 1. It reports what the pointer does and moves only when told.
class BarSlider : public QWidget
{
    Q_OBJECT

public:
    BarSlider(const BarLook &look, QWidget *parent);

    double fraction() const { return m_fraction; }
    void setFraction(double fraction);

    /// Always within 0 and 1, also beside the track or on one without length.
    double fractionAt(qreal x) const;
    qreal xAt(double fraction) const;
    bool isHeld() const { return m_pressX.has_value(); }

signals:
    /// At the press and at every move until the release.
    void dragged(double fraction);
    /// `moved` tells a drag from a click.
    void released(double fraction, bool moved);
    void hovered(double fraction);
    void left();

protected:
    const BarLook &look() const { return m_look; }

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    qreal knobRadius() const { return m_look.unit * 0.16; }
    /// Where the knob is drawn: at the device pixel nearest to its fraction.
    qreal knobX() const;

    BarLook m_look;
    double m_fraction = 0;
    std::optional<qreal> m_pressX;
    bool m_moved = false;
};

} // namespace orvelin
