#pragma once

#include "controls/Form.h"
#include "core/ServiceClient.h"

namespace orvelin {

class PlayerSettingsVO;

/// A form that checks its fields and sends them to the user service. Any answer or fault ends the
/// busy splash. The player settings must outlive it.
class AccountForm : public Form
{
    Q_OBJECT

public:
    /// What the message line last showed.
    QString message() const;

protected:
    /// A fault shows "Connection error #<faultSite>" and leaves the form as it is.
    AccountForm(const CoreContext &core, const PlayerSettingsVO &playerSettings,
                const QString &faultSite);

    const CoreContext &core() const { return m_core; }
    const PlayerSettingsVO &playerSettings() const { return m_playerSettings; }
    ServiceClient &mainDM() { return m_mainDM; }

    KeyboardField *addTextField(const QString &caption);
    KeyboardField *addSecretField(const QString &caption,
                                  KeyboardField::Kind kind = KeyboardField::Full);
    void addMessageRow();

    /// The form grows when the message needs it.
    void showMessage(const QString &text);
    /// Marks the field and shows the error, or clears the mark for an empty one. True in that case.
    bool passes(const KeyboardField *field, const QString &error);
    /// The same with the tip alone: the field's style stays as it is.
    bool marks(const KeyboardField *field, const QString &error);
    /// Marks a field that must repeat another, blanks around them aside, with the tip alone.
    bool repeats(const KeyboardField *repetition, const KeyboardField *field, const QString &error);

    /// Tells an answer that the service cannot have meant as the fault of the call that it is.
    void reportBadAnswer() const { ServiceClient::reportFault(m_core, m_faultSite); }

    /// Shows the busy splash for a call. False while the last one is still out, since the splash
    /// keeps only the pointer from the form, not the keys.
    bool beginCall();

    /// A text, a blank and the agent's support address.
    QString withSupportEmail(const QString &text) const;

    /// For forms that leave the application its key commands: follows the focus map and lets the
    /// key travel on.
    void navigateAndPassOn(KeyEvent &event);

private:
    KeyboardField *withKeyboardSize(KeyboardField *field) const;

    const CoreContext &m_core;
    const PlayerSettingsVO &m_playerSettings;
    QString m_faultSite;
    ServiceClient m_mainDM;
    MessageLine *m_message = nullptr;
    bool m_waiting = false;
};

/// Where Up and Down lead from one control.
struct UpAndDown
{
    FocusMap::To up = FocusMap::Previous;
    FocusMap::To down = FocusMap::Next;
};

/// Adds the rows of a field and of its opener, between which Left and Right go to and fro.
void mapField(FocusMap &map, const KeyboardField *field, const UpAndDown &fromInput,
              const UpAndDown &fromOpener, bool caretFirst = true);

/// Keeps `button` enabled exactly while every field holds more than blanks.
void enableWhenFilled(QWidget *button, const QList<const KeyboardField *> &fields);

} // namespace orvelin
