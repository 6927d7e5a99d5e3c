/*
 * Passes byte chunks from a writer to a blocking reader under one mutex. The size counts unread
 * bytes only, so reading makes room for further appends, and both finish and cancel wake a waiting
 * reader.
 */
#include "platform/media/ByteFeed.h"

#include <algorithm>

namespace orvelin {

bool ByteFeed::append(const QByteArray &bytes)
{
    const std::lock_guard lock(m_mutex);
    // All or nothing: a chunk that does not fit whole is refused. Subtracting from the capacity
    // avoids a sum that could overflow.
    if (m_finished || bytes.size() > kCapacity - m_size)
        return false;
    if (!bytes.isEmpty()) {
        m_chunks.push_back(bytes);
        m_size += bytes.size();
        m_readable.notify_all();
    }
    return true;
}

void ByteFeed::finish()
{
    const std::lock_guard lock(m_mutex);
    m_finished = true;
    m_readable.notify_all();
}

void ByteFeed::cancel()
{
    const std::lock_guard lock(m_mutex);
    m_chunks.clear();
    m_readOffset = 0;
    m_size = 0;
    // Without this a reader woken by the cancel would find no bytes and wait again.
    m_finished = true;
    m_readable.notify_all();
}

qsizetype ByteFeed::read(std::span<char> buffer)
{
    std::unique_lock lock(m_mutex);
    m_readable.wait(lock, [this] { return m_size > 0 || m_finished; });

    qsizetype copied = 0;
    // Fills the buffer across chunks: with chunks of 5 and 4 bytes and a buffer of 7, it takes 5
    // and then 2, leaving an offset of 2 and a size of 2.
    while (copied < std::ssize(buffer) && !m_chunks.empty()) {
        const QByteArray &chunk = m_chunks.front();
        const qsizetype count =
            std::min<qsizetype>(chunk.size() - m_readOffset, std::ssize(buffer) - copied);
        std::copy_n(chunk.constData() + m_readOffset, count, buffer.data() + copied);
        copied += count;
        m_readOffset += count;
        if (m_readOffset == chunk.size()) {
            m_chunks.pop_front();
            m_readOffset = 0;
        }
    }
    m_size -= copied;
    return copied;
}

qsizetype ByteFeed::size() const
{
    const std::lock_guard lock(m_mutex);
    return m_size;
}

bool ByteFeed::isFinished() const
{
    const std::lock_guard lock(m_mutex);
    return m_finished;
}

} // namespace orvelin
