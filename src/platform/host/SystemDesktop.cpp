/*
 * Ends or restarts the program, opens addresses through xdg-open and holds off the screen saver
 * over the session bus. Quit and restart only set a flag and leave the event loop; the replacement
 * of the process happens in finish(), which has to be called after the loop. Browser starts and
 * screen saver calls are asynchronous, and their results come back through the event loop.
 */
#include "platform/host/SystemDesktop.h"

#include "platform/base/Literals.h"
#include "platform/host/HostTrace.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <unistd.h>
#include <vector>

namespace orvelin {
namespace {

// The pointers lead into the given texts, which must outlive them unchanged. The closing null is
// the end mark that execve expects.
std::vector<char *> pointersTo(QByteArrayList &texts)
{
    std::vector<char *> pointers;
    for (QByteArray &text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

QDBusPendingCall callScreenSaver(const QString &method, const QVariantList &arguments)
{
    const QString service = u"org.freedesktop.ScreenSaver"_s;
    auto message =
        QDBusMessage::createMethodCall(service, u"/org/freedesktop/ScreenSaver"_s, service, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

} // namespace

SystemDesktop::SystemDesktop(int argc, char **argv)
    : m_arguments(argv, argv + argc)
    // Resolved now, so that a restart after an upgrade runs the new file.
    , m_program(QFile::encodeName(QFile::symLinkTarget(u"/proc/self/exe"_s)))
{
    // Copied at the start, so a restart gets the environment of this moment and none of the later
    // changes.
    for (char **entry = environ; *entry; ++entry)
        m_environment.append(*entry);
}

void SystemDesktop::quit()
{
    // Takes back an earlier restart: the last request before finish() counts.
    m_restarting = false;
    QCoreApplication::exit();
}

void SystemDesktop::restart()
{
    m_restarting = true;
    QCoreApplication::exit();
}

void SystemDesktop::openInBrowser(const QUrl &address, std::function<void()> unopened)
{
    // A child of the desktop, which lives as long as main(). Where xdg-open waits for the browser
    // that it started, the end of the program ends xdg-open alone, not the browser.
    auto *opener = new QProcess(this);
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    connect(
        opener, &QProcess::errorOccurred, this, [opener, unopened](QProcess::ProcessError error) {
            // A process that never started sends no finished signal, so that failure is reported
            // here. The others are followed by finished, and reporting both would call the handler
            // twice.
            if (error != QProcess::FailedToStart)
                return; // Told again as the end.
            qCInfo(lcHost, "xdg-open cannot be started: %s", qUtf8Printable(opener->errorString()));
            opener->deleteLater();
            if (unopened)
                unopened();
        });
    connect(opener, &QProcess::finished, this,
            [opener, unopened](int status, QProcess::ExitStatus exit) {
                opener->deleteLater();
                if (exit == QProcess::NormalExit && status == 0)
                    return;
                qCInfo(lcHost, "xdg-open opened no browser (status %d)", status);
                if (unopened)
                    unopened();
            });
    opener->start(u"xdg-open"_s, {address.toString(QUrl::FullyEncoded)});
}

void SystemDesktop::setKeepScreenOn(bool on)
{
    m_keepScreenOn = on;
    updateInhibition();
}

// Brings the screen saver in line with the wish, with at most one Inhibit under way. If the wish
// goes on and then off before the reply, the second call returns early; the reply then stores its
// cookie and calls this again, which finds a cookie without a wish and releases it.
void SystemDesktop::updateInhibition()
{
    if (m_inhibitPending || m_keepScreenOn == m_inhibitCookie.has_value())
        return;
    if (m_inhibitCookie) {
        callScreenSaver(u"UnInhibit"_s, {*m_inhibitCookie});
        m_inhibitCookie.reset();
        return;
    }

    m_inhibitPending = true;
    auto *watcher = new QDBusPendingCallWatcher(
        callScreenSaver(u"Inhibit"_s, {u"Orvelin"_s, u"Playing video"_s}),
        QCoreApplication::instance());
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_inhibitPending = false;
        const QDBusPendingReply<uint> reply = *watcher;
        // No cookie is stored, so the next wish to keep the screen on asks again.
        if (reply.isError())
            return; // A session without a screen saver.
        m_inhibitCookie = reply.value();
        updateInhibition();
    });
}

int SystemDesktop::finish(int status)
{
    if (!m_restarting)
        return status;
    // A successful execve discards the buffers of stdio, so they are written out first.
    std::fflush(nullptr);
    // Returns only on failure, so the lines below are reached only then.
    execve(m_program.constData(), pointersTo(m_arguments).data(), pointersTo(m_environment).data());
    std::perror("orvelin: cannot restart");
    return EXIT_FAILURE;
}

} // namespace orvelin
