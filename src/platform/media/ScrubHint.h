#pragma once

#include "platform/media/BarLook.h"

#include <QImage>
#include <QWidget>

namespace orvelin {

/// The bubble above the scrub bar: a time, and a preview picture when there is one.
class ScrubHint final : public QWidget
{
    Q_OBJECT

public:
    ScrubHint(const BarLook &look, QWidget *parent);

    QString text() const { return m_text; }
    bool hasPreview() const { return !m_preview.isNull(); }

    /// Stands on `foot`, a point of the parent, as far as the parent's edges allow.
    void showAt(QPoint foot, const QString &text);
    /// A null image takes the picture away.
    void setPreview(const QImage &image, qreal aspectRatio);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    BarLook m_look;
    QPoint m_foot;
    QString m_text;
    QImage m_preview;
    QSize m_previewSize{0, 0};
};

} // namespace orvelin
