#pragma once

#include "platform/ui/HeldRelease.h"

#include <QObject>

namespace orvelin {

class ExtensionContext;

/// The remote control as the device's extension sees it: its Back and media keys are taken from the
/// program's windows before any control could see them, and each is reported as a status of the
/// extension, "KD" when it goes down (again, while held) and "KU" when it comes up, with the
/// device's code of the key. Only the first press of Back also goes on to the focus, as the
/// device's own key. The keyboard's other keys go on as before.
class RemoteCapture final : public QObject
{
    Q_OBJECT

public:
    /// From now on `context` reports the remote's keys. Twice counts once; the hook lapses with
    /// the context, and the keys are left alone while no context has one.
    void hook(ExtensionContext &context);

signals:
    void key(const QString &level, const QString &code);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    bool m_installed = false;
    HeldRelease m_heldRelease;
};

} // namespace orvelin
