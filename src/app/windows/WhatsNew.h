#pragma once

#include "core/JexTitleWindow.h"

namespace orvelin {

class Button;
class Label;

/// The release notes, as plain text. Only its button closes it.
class WhatsNew final : public JexTitleWindow
{
    Q_OBJECT

public:
    WhatsNew();

    /// The window takes the height that the text needs, and the focus.
    void setValues(const QString &message, const QString &title);

signals:
    void closeMsg();

private:
    Label *m_ta;
    Button *m_btnClose;
};

} // namespace orvelin
