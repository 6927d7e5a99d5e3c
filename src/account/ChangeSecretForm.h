#pragma once

#include "account/AccountForm.h"
#include "account/FieldChecks.h"

namespace orvelin {

/// Replaces one of the account's secrets: the old one, the new one and the new one again. The
/// service alone judges the old one. The form removes itself when it closes.
class ChangeSecretForm : public AccountForm
{
    Q_OBJECT

protected:
    /// The texts are given by their keys.
    struct Kind
    {
        Operation operation;
        void (MainDM::*send)(int userID, const QString &oldSecret, const QString &newSecret);
        QSize size;
        /// Then only digits can be typed, up to the length's maximum, and the keypad opens.
        bool digitsOnly = false;
        FieldChecks::LengthRule length;
        const char *title;
        const char *oldCaption;
        const char *newCaption;
        const char *repeatCaption;
        const char *mismatch;
        const char *oldMissing;
        const char *oldWrong;
        const char *success;
        /// Stands before the agent's support address; null for no footer.
        const char *footer = nullptr;
    };

    /// `kind` must outlive the form.
    ChangeSecretForm(const Kind &kind, const CoreContext &core, int userID,
                     const PlayerSettingsVO &playerSettings);

    /// The service has accepted the new secret; the form closes next.
    virtual void onChanged(const QString & /*newSecret*/) {}

private:
    void onKeyDown(KeyEvent &event) override;
    void onKeyUp(KeyEvent &event) override;

    KeyboardField *addRowFor(const char *captionKey);
    void setUpFocusMap(Button *btnChange, Button *btnClose);
    void submit();
    void onAnswer(const Value &answer);

    const Kind &m_kind;
    int m_userID;
    KeyboardField *m_old;
    KeyboardField *m_new;
    KeyboardField *m_repeat;
    /// The field may be edited while the call is out.
    QString m_sentSecret;
};

} // namespace orvelin
