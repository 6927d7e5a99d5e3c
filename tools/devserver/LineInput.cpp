#include "devserver/LineInput.h"

#include "platform/base/Timer.h"

#include <cerrno>
#include <csignal>
#include <utility>

#include <unistd.h>

namespace orvelin::devserver {
namespace {

constexpr int kStandardInput = 0;
constexpr int kChunk = 4096;
/// How long a job in the background waits before it tries again to read from its terminal.
constexpr std::chrono::seconds kBackgroundPause(1);

} // namespace

LineInput::LineInput()
    : m_notifier(kStandardInput, QSocketNotifier::Read)
{
    // In the background a read from the terminal fails instead of stopping the whole service.
    std::signal(SIGTTIN, SIG_IGN);
    connect(&m_notifier, &QSocketNotifier::activated, this, &LineInput::read);
}

void LineInput::read()
{
    char chunk[kChunk];
    const ssize_t size = ::read(kStandardInput, chunk, sizeof chunk);
    if (size < 0 && errno == EIO) {
        m_notifier.setEnabled(false);
        Timer::singleShot(kBackgroundPause, this, [this] { m_notifier.setEnabled(true); });
    }
    if (size == 0)
        m_notifier.setEnabled(false);
    if (size <= 0)
        return;
    m_pending.append(chunk, size);
    for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
        const QByteArray line = m_pending.left(end);
        m_pending.remove(0, end + 1);
        // The rest of a line whose start was dropped is no command of its own.
        if (std::exchange(m_dropping, false) || line.size() > kLongestLine)
            emit lineDropped();
        else
            emit lineRead(QString::fromUtf8(line).trimmed());
    }
    // Longer lines are no command; they are dropped rather than kept without a bound.
    if (m_pending.size() > kLongestLine) {
        m_pending.clear();
        m_dropping = true;
    }
}

} // namespace orvelin::devserver
