#include "platform/host/EndSignals.h"

#include "platform/host/HostTrace.h"

#include <QDebug>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace orvelin {
namespace {

constexpr std::array kEndSignals{SIGTERM, SIGINT, SIGHUP};

// Written by the handler, read on the event thread.
std::array<int, 2> pipeEnds{-1, -1};

extern "C" void noteSignal(int signal)
{
    const int savedError = errno;
    const auto number = static_cast<unsigned char>(signal);
    // A full pipe already holds a wake-up; the byte lost is of no account.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
    errno = savedError;
}

void setAction(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kEndSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace

EndSignals::EndSignals(QObject *parent)
    : QObject(parent)
{
    Q_ASSERT(pipeEnds[0] < 0);
    if (::pipe2(pipeEnds.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcHost) << "Cannot watch for the signals to end: no pipe";
        pipeEnds = {-1, -1};
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &EndSignals::drain);
    setAction(noteSignal);
}

EndSignals::~EndSignals()
{
    if (!m_notifier)
        return;
    setAction(SIG_DFL);
    m_notifier.reset();
    for (int &end : pipeEnds)
        ::close(std::exchange(end, -1));
}

void EndSignals::drain()
{
    std::array<unsigned char, 16> numbers{};
    int count = 0;
    for (ssize_t got = 0; (got = ::read(pipeEnds[0], numbers.data(), numbers.size())) > 0;)
        count += int(got);
    if (count == 0)
        return;
    setAction(SIG_DFL);
    // A second one that came before the default action was back ends the process as it would have.
    if (std::exchange(m_heard, true) || count > 1)
        ::raise(SIGTERM);
    emit received(numbers[0]);
}

} // namespace orvelin
