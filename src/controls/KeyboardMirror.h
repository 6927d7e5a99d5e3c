#pragma once

#include <QWidget>

namespace orvelin {

/// Shows the end of the text that an on-screen keyboard is editing, with a caret after it.
class KeyboardMirror final : public QWidget
{
    Q_OBJECT

public:
    explicit KeyboardMirror(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setMultiLine(bool multiLine);

private:
    void paintEvent(QPaintEvent *event) override;

    QString m_text;
    bool m_multiLine = false;
};

} // namespace orvelin
