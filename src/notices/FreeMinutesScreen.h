#pragma once

#include "core/JexCanvas.h"

namespace orvelin {

class CheckBox;
class DocumentView;

/// A promotional message of the service, with a box to tick for not seeing it again. The opener
/// reads that box and removes the screen when it raises closePhoneAdScreen().
class FreeMinutesScreen final : public JexCanvas
{
    Q_OBJECT

public:
    FreeMinutesScreen();

    /// Where the message for this promotion code is loaded from.
    static QString messageAddress(const QString &address, const QString &pinCode);

    /// The code takes the place of the first "%PINCODE%". The two numbers, which name the message,
    /// are the opener's to remember.
    void setParams(const QString &html, const QString &pinCode, int processingID, int showMsgNdx);

    CheckBox *const ckbHideScreen;

signals:
    void closePhoneAdScreen();

private:
    DocumentView *m_taMain;
};

} // namespace orvelin
