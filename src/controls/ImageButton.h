#pragma once

#include "platform/ui/Button.h"

namespace orvelin {

/// A button with a picture of 22 by 22 and a formatted label to its right. It shows no tool tip.
class ImageButton final : public Button
{
    Q_OBJECT

public:
    explicit ImageButton(QWidget *parent = nullptr);

    QIcon imageSource() const { return icon(); }
    void setImageSource(const QIcon &picture) { setIcon(picture); }
    QRect pictureRect() const;

    QString htmlLabel() const { return m_htmlLabel; }
    /// Formatting only; see Html::sanitized.
    void setHtmlLabel(const QString &html);
    /// The formatted label while there is one, else the plain one.
    QString label() const { return m_htmlLabel.isEmpty() ? text() : m_htmlLabel; }

signals:
    void htmlLabelChanged();

private:
    bool event(QEvent *event) override;
    void paintContent(QPainter &painter, const QRect &rect) override;

    QString m_htmlLabel;
};

} // namespace orvelin
