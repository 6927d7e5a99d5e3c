#pragma once

#include <QSlider>
#include <QStringList>

namespace orvelin {

class KeyEvent;

/// A horizontal slider that snaps to its single step. Left and Right move it; no key is stopped.
class Slider final : public QSlider
{
    Q_OBJECT

public:
    explicit Slider(QWidget *parent = nullptr);

    /// Spread evenly from the minimum to the maximum, beneath the track.
    void setLabels(const QStringList &labels);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// The user has moved it.
    void change();

private:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void onKeyDown(KeyEvent &event);
    void moveTo(int wanted);

    QStringList m_labels;
};

} // namespace orvelin
