#pragma once

#include <QAnyStringView>
#include <QLabel>

namespace orvelin {

/// Plain text in the look of its style ("textAlign" and the paddings besides what Style describes).
/// A single line that does not fit ends in an ellipsis; setWordWrap() gives several.
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);
    explicit Label(const QString &text, QWidget *parent = nullptr);
    Label(const QString &text, QAnyStringView styleName, QWidget *parent = nullptr);

    /// Never read as markup.
    void setText(const QString &text);
    /// Formatting only; see Html::sanitized.
    void setHtml(const QString &html);

    /// Off: the label always asks for the room of its whole text.
    void setTruncating(bool truncating);

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool elides() const;
    void followStyle();

    bool m_truncating = true;
};

} // namespace orvelin
