#pragma once

#include "core/JexCanvas.h"

namespace orvelin {

class Label;
class Spinner;

/// The box that says "wait". BusyOverlays shows it.
class JexSplashScreen final : public JexCanvas
{
    Q_OBJECT

public:
    /// `msgKey` is a key or a ready text; a blank one leaves the spinner alone in a small box.
    JexSplashScreen(const QString &msgKey, bool showSpinner);

    QString message() const;
    bool showsSpinner() const;

    /// Paints now, for callers that keep the event loop waiting.
    void refreshVisuals() { repaint(); }

private:
    Spinner *m_spinner;
    Label *m_lbMessage;
};

} // namespace orvelin
