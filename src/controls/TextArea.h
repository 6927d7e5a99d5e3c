#pragma once

#include "controls/TextControl.h"
#include "controls/TypingLimits.h"

#include <QPlainTextEdit>

namespace orvelin {

/// A multi-line field for plain text.
class TextArea final : public QPlainTextEdit, public TextControl
{
    Q_OBJECT

public:
    explicit TextArea(QWidget *parent = nullptr);

    /// Binds typing and pasting only; see TypingLimits.
    void setMaxChars(int count) { m_limits.maxChars = count; }

    QString editedText() const override { return toPlainText(); }
    void editText(const QString &text) override;
    bool isMultiLine() const override { return true; }

signals:
    /// The user changed the text, by typing or on an on-screen keyboard.
    void change();

private:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    bool watchEdit(const QEvent &event, const std::function<bool()> &deliver);

    TypingLimits m_limits;
};

} // namespace orvelin
