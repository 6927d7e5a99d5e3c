/*
 * Supplies ChangeSecretForm with the operation, sender, size, length limits and text keys for a
 * password; the base class builds the form, checks the input and handles the answer.
 */
#pragma once

#include "account/ChangeSecretForm.h"

namespace orvelin {

/// Changes the account's password. Nothing changes on this device, the remembered login included.
class ChangePassword final : public ChangeSecretForm
{
    Q_OBJECT

public:
    ChangePassword(const CoreContext &core, int userID, const PlayerSettingsVO &playerSettings)
        : ChangeSecretForm(kPassword, core, userID, playerSettings)
    {}

private:
    // QT_TRID_NOOP only marks the keys for translation. The base class looks them up with qtTrId()
    // at run time, which lets the table be a compile-time constant.
    static constexpr Kind kPassword{
        .operation = MainDM::OPN_changePassword,
        .send = &MainDM::changePassword,
        .size = {520, 290},
        .digitsOnly = false,
        .length = FieldChecks::kPasswordLength,
        .title = QT_TRID_NOOP("changepass.title"),
        .oldCaption = QT_TRID_NOOP("changepass.old"),
        .newCaption = QT_TRID_NOOP("changepass.new"),
        .repeatCaption = QT_TRID_NOOP("register.password2"),
        .mismatch = QT_TRID_NOOP("changepass.newPassDoNotMach"),
        .oldMissing = QT_TRID_NOOP("changepass.enterOldPass"),
        .oldWrong = QT_TRID_NOOP("changepass.wrongOldPassword"),
        .success = QT_TRID_NOOP("changepass.changeSuccess"),
        .footer = QT_TRID_NOOP("changepass.footer"),
    };
};

} // namespace orvelin
