#pragma once

#include "controls/TextControl.h"
#include "controls/TypingLimits.h"

#include <QLineEdit>

namespace orvelin {

/// A single-line text field.
class TextInput final : public QLineEdit, public TextControl
{
    Q_OBJECT

public:
    explicit TextInput(QWidget *parent = nullptr);

    /// These two bind typing and pasting only; see TypingLimits.
    int maxChars() const { return m_limits.maxChars; }
    void setMaxChars(int count) { m_limits.maxChars = count; }
    void setRestrict(const QString &allowed) { m_limits.allowed = allowed; }

    bool isPassword() const { return echoMode() == Password; }
    void setPassword(bool password) { setEchoMode(password ? Password : Normal); }

    bool isCaretAtStart() const { return cursorPosition() == 0; }
    bool isCaretAtEnd() const { return cursorPosition() >= text().size(); }

    /// The outcome of a check: a text becomes the error tip and gives the "invalidTextInputStyle",
    /// an empty one clears the tip and gives the "validTextInputStyle".
    void setErrorTip(const QString &text);
    /// The error tip alone, where the check has no style to give: the field's style stays as it is.
    /// The tip is the text as the tool tip and a frame in the error colour, until it is cleared.
    void setErrorTipOnly(const QString &text);

    QString editedText() const override { return text(); }
    void editText(const QString &text) override;

signals:
    /// The user changed the text, by typing or on an on-screen keyboard.
    void change();

private:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    TypingLimits m_limits;
    bool m_hasErrorTip = false;
};

} // namespace orvelin
