#pragma once

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <span>

namespace orvelin {

/// A bounded pipe from the event thread, which appends and never waits, to the decoder's thread,
/// which reads and does. Every member may be called from any thread.
class ByteFeed final
{
public:
    static constexpr qsizetype kCapacity = 64 * 1024 * 1024;

    /// Refuses bytes that would exceed the capacity or that come after the end.
    bool append(const QByteArray &bytes);

    /// No more bytes will come; the reader still gets those that wait.
    void finish();

    /// Drops the waiting bytes and ends present and future reads at once.
    void cancel();

    /// Waits for at least one byte. Returns 0 at the end.
    qsizetype read(std::span<char> buffer);

    qsizetype size() const;
    bool isFinished() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_readable;
    std::deque<QByteArray> m_chunks;
    qsizetype m_readOffset = 0;
    qsizetype m_size = 0;
    bool m_finished = false;
};

} // namespace orvelin
