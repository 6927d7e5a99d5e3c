/*
 * Keeps one queue per connection and a rotating turn that says which queue holds the next sequence
 * to play. Pushing fills the queues in any order, while shifting waits at the queue whose turn it
 * is. The statistics are separate from the queues and can be cleared alone.
 */
#include "stream/sources/QivSeqCollection.h"

#include "platform/base/Trace.h"

#include <utility>

namespace orvelin {

void QivSeqCollection::init_(int queueCount, int setSize, bool sequentialBatch)
{
    *this = {};
    m_seqs.resize(queueCount);
    // With a set size of 3, three sequences come from queue 0, then three from queue 1. Without
    // sequential batches the queue changes after each one.
    m_turnLength = sequentialBatch ? setSize : 1;
}

void QivSeqCollection::push(Sequence sequence, int queue)
{
    if (sequence.isHeader()) {
        m_headerSeq = std::move(sequence);
        return;
    }
    // Each connection pushes to the queue of its own number, and there is one for each.
    ORVELIN_CHECK(queue >= 0 && queue < std::ssize(m_seqs), return);
    m_seqs[queue].push_back(std::move(sequence));
    ++m_seqCount;
    ++m_totalSeqCount;
}

std::optional<Sequence> QivSeqCollection::shift()
{
    if (m_headerSeq)
        return std::exchange(m_headerSeq, std::nullopt);
    // Later sequences in other queues are held back until this one arrives, which keeps the play
    // order.
    if (m_seqs.empty() || m_seqs[m_turn].empty())
        return std::nullopt;

    Sequence sequence = std::move(m_seqs[m_turn].front());
    m_seqs[m_turn].pop_front();
    --m_seqCount;
    if (++m_takenInTurn >= m_turnLength) {
        m_takenInTurn = 0;
        m_turn = (m_turn + 1) % m_seqs.size();
    }
    return sequence;
}

void QivSeqCollection::clear()
{
    m_stats = {.clearTime = Clock::uptime()};
}

void QivSeqCollection::addStats(Clock::Duration duration, int sequences, qint64 bytes)
{
    m_stats.time += duration;
    m_stats.sequences += sequences;
    m_stats.bytes += double(bytes);
}

double QivSeqCollection::getSeqRate() const
{
    return m_stats.time.count() > 0 ? m_stats.sequences * 1000 / m_stats.time.count() : -1;
}

double QivSeqCollection::getBitRate() const
{
    // Bytes times 8 over milliseconds is kbit/s: 500000 bytes in 2000 ms give 2000.
    return m_stats.time.count() > 0 ? m_stats.bytes * 8 / m_stats.time.count() : -1;
}

} // namespace orvelin
