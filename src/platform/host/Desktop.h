#pragma once

#include <QUrl>

#include <functional>

namespace orvelin {

/// What the hosts ask of the process and of the desktop session around it.
class Desktop
{
public:
    virtual ~Desktop() = default;

    /// Both take effect when control returns to the event loop.
    virtual void quit() = 0;
    virtual void restart() = 0;

    /// Where no browser opens the address, `unopened` hears so later, on the event thread.
    virtual void openInBrowser(const QUrl &address, std::function<void()> unopened) = 0;
    virtual void setKeepScreenOn(bool on) = 0;
};

} // namespace orvelin
