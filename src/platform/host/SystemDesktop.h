#pragma once

#include "platform/host/Desktop.h"

#include <QByteArrayList>
#include <QObject>

#include <optional>

namespace orvelin {

/// The real process and session. Make it first in main(), before anything changes the environment,
/// and end main() with `finish`, after the application object is gone.
class SystemDesktop final : public QObject, public Desktop
{
public:
    SystemDesktop(int argc, char **argv);

    void quit() override;
    void restart() override;
    /// Through xdg-open, which fails where the desktop has no browser or it is not there at all.
    void openInBrowser(const QUrl &address, std::function<void()> unopened) override;
    void setKeepScreenOn(bool on) override;

    /// If a restart was asked for, becomes the program anew, with the command line and environment
    /// that it began with. Otherwise returns the status to exit with.
    int finish(int status);

private:
    void updateInhibition();

    QByteArrayList m_arguments;
    QByteArrayList m_environment;
    QByteArray m_program;
    bool m_restarting = false;

    bool m_keepScreenOn = false;
    bool m_inhibitPending = false;
    std::optional<uint> m_inhibitCookie;
};

} // namespace orvelin
