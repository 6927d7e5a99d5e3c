#pragma once

#include "core/TwoButtonWindow.h"

namespace orvelin {

class Label;

/// A modal question that only Yes or No ends; Escape and Back do nothing. It has left the pop-up
/// stack by the time it signals the answer.
class MessageNotification final : public TwoButtonWindow
{
    Q_OBJECT

public:
    /// Opens the question in the middle of the stage with the focus on Yes.
    static MessageNotification *ask(const QString &title, const QString &message);

    MessageNotification();

    /// The message is plain text. The window takes the height that it needs.
    void init(const QString &title, const QString &message);

    QString message() const;
    Button *btnYes() const { return leftButton(); }
    Button *btnNo() const { return rightButton(); }

signals:
    void yesClickEvent();
    void noClickEvent();

private:
    void setUpAnswer(Button *button, void (MessageNotification::*answer)());

    Label *m_tMessage;
};

} // namespace orvelin
