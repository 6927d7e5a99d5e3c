#pragma once

#include "core/JexTitleWindow.h"

namespace orvelin {

class KeyEvent;
class Label;

/// A modal question that only Yes or No ends; Escape and Back do nothing. It has left the pop-up
/// stack by the time it signals the answer.
class MessageNotification final : public JexTitleWindow
{
    Q_OBJECT

public:
    /// Opens the question in the middle of the stage with the focus on Yes.
    static MessageNotification *ask(const QString &title, const QString &message);

    MessageNotification();

    /// The message is plain text. The window takes the height that it needs.
    void init(const QString &title, const QString &message);

    QString message() const;
    Button *btnYes() const { return m_btnYes; }
    Button *btnNo() const { return m_btnNo; }

signals:
    void yesClickEvent();
    void noClickEvent();

private:
    void setUpAnswer(Button *button, void (MessageNotification::*answer)());
    void onKeyDown(KeyEvent &event);

    Label *m_tMessage;
    Button *m_btnYes;
    Button *m_btnNo;
};

} // namespace orvelin
