#pragma once

#include "controls/Form.h"
#include "core/ServiceClient.h"
#include "subscription/Records.h"

namespace orvelin {

class Button;

/// Stops a recurring payment, against the account's password. It stays open until the service has
/// confirmed that or the user closes it; Back does not.
class CancelRecurrentSubsciption final : public Form
{
    Q_OBJECT

public:
    CancelRecurrentSubsciption(const CoreContext &core, int userID, RecurringPayment payment,
                               QString supportEmail);

signals:
    /// The success message is showing, and the dialog closes next.
    void cancelSuccess();

private:
    void onKeyDown(KeyEvent &event) override;
    void onKeyUp(KeyEvent &event) override;
    QString password() const;
    void onAnswer(const Value &answer);

    int m_userID;
    RecurringPayment m_payment;
    QString m_supportEmail;
    KeyboardField *m_tPassword = nullptr;
    MessageLine *m_message = nullptr;
    ServiceClient m_mainDM;
};

} // namespace orvelin
