#pragma once

#include "core/JexTitleWindow.h"

namespace orvelin {

class Button;
class KeyEvent;
class Label;

/// A message from the service, as plain text in a window as tall as it needs. No key gets past it.
class PlayerMessage final : public JexTitleWindow
{
    Q_OBJECT

public:
    explicit PlayerMessage(QWidget *parent = nullptr);

    /// Also sizes and centres the window, and focuses its button.
    void setValues(const QString &message, const QString &title);
    Button *btnClose() const { return m_btnClose; }

signals:
    /// Once; the window is hidden by now and leaves the stage next.
    void closeMsg();

private:
    void onKeyUp(KeyEvent &event);
    void dismiss();

    Label *m_text;
    Button *m_btnClose;
    bool m_closed = false;
};

} // namespace orvelin
