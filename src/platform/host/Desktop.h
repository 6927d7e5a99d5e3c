#pragma once

#include <QUrl>

namespace orvelin {

/// What the hosts ask of the process and of the desktop session around it.
class Desktop
{
public:
    virtual ~Desktop() = default;

    /// Both take effect when control returns to the event loop.
    virtual void quit() = 0;
    virtual void restart() = 0;

    virtual void openInBrowser(const QUrl &address) = 0;
    virtual void setKeepScreenOn(bool on) = 0;
};

} // namespace orvelin
