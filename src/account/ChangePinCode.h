#pragma once

#include "account/ChangeSecretForm.h"

namespace orvelin {

/// Changes the PIN of the parental lock.
class ChangePinCode final : public ChangeSecretForm
{
    Q_OBJECT

public:
    static constexpr int kPinLength = 4;

    ChangePinCode(const CoreContext &core, int userID, const PlayerSettingsVO &playerSettings)
        : ChangeSecretForm(kPin, core, userID, playerSettings)
    {}

signals:
    /// The service has the new PIN. The opener must have the unlocked channels locked again and
    /// the PIN put into the main controller's user record.
    void pinChanged(const QString &pin);

private:
    void onChanged(const QString &newSecret) override { emit pinChanged(newSecret); }

    static constexpr Kind kPin{
        .operation = MainDM::OPN_changePin,
        .send = &MainDM::changePin,
        .size = {300, 220},
        .digitsOnly = true,
        .length = {kPinLength, kPinLength, QT_TRID_NOOP("changepin.pinLengthError"),
                   QT_TRID_NOOP("changepin.pinLengthError")},
        .title = QT_TRID_NOOP("changepin.title"),
        .oldCaption = QT_TRID_NOOP("changepin.old"),
        .newCaption = QT_TRID_NOOP("changepin.new"),
        .repeatCaption = QT_TRID_NOOP("changepin.repeat"),
        .mismatch = QT_TRID_NOOP("changepin.newPinDoNotMach"),
        .oldMissing = QT_TRID_NOOP("changepin.enterOldPin"),
        .oldWrong = QT_TRID_NOOP("changepin.wrongOldPin"),
        .success = QT_TRID_NOOP("changepin.changeSuccess"),
        .footer = nullptr,
    };
};

} // namespace orvelin
