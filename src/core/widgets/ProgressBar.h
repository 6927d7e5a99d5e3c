#pragma once

#include <QWidget>

namespace orvelin {

/// A bar that fills from the left, from 0 to its maximum (at first 100). Its box is the track; the
/// filled part is the style's "barSkin", or else plain "barColor".
class ProgressBar final : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    double value() const { return m_value; }
    double maximum() const { return m_maximum; }
    void setProgress(double value, double maximum);

    QSize sizeHint() const override { return {150, 15}; }

private:
    void paintEvent(QPaintEvent *event) override;

    double m_value = 0;
    double m_maximum = 100;
};

} // namespace orvelin
