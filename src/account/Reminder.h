#pragma once

#include "account/AccountForm.h"

namespace orvelin {

/// Asks the service to send a password reminder. It removes itself when it closes.
class Reminder final : public AccountForm
{
    Q_OBJECT

public:
    Reminder(const CoreContext &core, const PlayerSettingsVO &playerSettings);

private:
    void onKeyDown(KeyEvent &event) override { navigateAndPassOn(event); }

    void remind();
    void onAnswer(const Value &answer);

    KeyboardField *m_email;
};

} // namespace orvelin
