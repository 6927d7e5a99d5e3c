#pragma once

#include <QIcon>
#include <QWidget>

namespace orvelin {

/// A picture scaled smoothly to the widget, keeping its proportions.
class SmoothImage final : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    QIcon source() const { return m_source; }
    /// A pixmap converts by itself.
    void setSource(const QIcon &source);

private:
    void paintEvent(QPaintEvent *event) override;

    QIcon m_source;
};

} // namespace orvelin
