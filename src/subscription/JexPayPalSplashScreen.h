#pragma once

#include "core/JexCanvas.h"

namespace orvelin {

class Button;
class Spinner;

/// Asks the user to wait while they pay in the provider's window. Its button only takes it off the
/// stage.
class JexPayPalSplashScreen final : public JexCanvas
{
    Q_OBJECT

public:
    JexPayPalSplashScreen();

    /// Gives up waiting, with an error message.
    void timeOut();

    Button *const btnCancel;

private:
    void hideEvent(QHideEvent *event) override;

    Spinner *m_spinner;
};

} // namespace orvelin
