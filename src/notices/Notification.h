#pragma once

#include "core/JexTitleWindow.h"

namespace orvelin {

class BlinkingLabel;
class KeyEvent;
class Label;

/// Stands in front of a user who may not watch and offers to subscribe, restart or log out. It
/// cannot be dismissed, and only subscribing takes it off the stage.
///
/// It also has a message area and a row of four further buttons, both of which it keeps hidden.
class Notification final : public JexTitleWindow
{
    Q_OBJECT

public:
    Notification();

    /// Call it once the notice is on the stage; it takes the focus and unfolds in the middle. The
    /// message goes into the hidden area; the support address and `demoExpired` are not used.
    void setValues(const QString &message, const QString &title, const QString &eMail,
                   const QString &supportEmail, bool demo, bool demoExpired,
                   const QString &subExpDate);

    /// The close button of the hidden row.
    void setCloseButton(bool shown, const QString &label = {});

signals:
    // With these four the notice is hidden by now and is removed next.
    void closeMsg();
    void subscribeMsg();
    void registerMsg();
    void showLoginMsg();

    void restartPlayer();
    void logoutRestart();

private:
    void unfold();
    QWidget *makeHiddenRow();
    void leaveBy(Button *button, void (Notification::*signal)());
    static void onKeyDown(KeyEvent &event);

    BlinkingLabel *m_blEndOfSubs;
    Label *m_lblLoginInfo;
    Button *m_btnSubscribeTop;
    Button *m_btnRestart;
    Button *m_btnLogout;
    Label *m_message;
    Button *m_btnClose;
};

} // namespace orvelin
