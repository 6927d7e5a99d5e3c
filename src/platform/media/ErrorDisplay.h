#pragma once

#include "platform/media/MediaError.h"

#include <QWidget>

namespace orvelin {

/// Takes the picture's place when the player cannot go on. Pointer events pass through it.
class ErrorDisplay final : public QWidget
{
    Q_OBJECT

public:
    /// An invalid tint leaves the warning sign its own colour.
    explicit ErrorDisplay(const QColor &tint, QWidget *parent = nullptr);

    /// What a viewer is told in place of the error's own technical wording.
    static QString translate(const MediaError &error);

    QString message() const { return m_message; }
    void setMessage(const QString &message);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_tint;
    QString m_message;
};

} // namespace orvelin
