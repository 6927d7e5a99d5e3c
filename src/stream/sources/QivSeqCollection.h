#pragma once

#include "platform/base/Clock.h"
#include "stream/wire/Sequence.h"

#include <deque>
#include <vector>

namespace orvelin {

/// Puts the sequences of parallel connections back into play order, by taking from one queue per
/// connection in a fixed rotation. It also sums the statistics by which a server's speed is judged.
class QivSeqCollection final
{
public:
    QivSeqCollection() { clear(); }

    /// Empties it. A queue's turn lasts `setSize` sequences if `sequentialBatch`, else one.
    void init_(int queueCount, int setSize, bool sequentialBatch);
    /// A header goes to a slot of its own, whatever the queue.
    void push(Sequence sequence, int queue);
    /// The header first. Nothing while the sequence that is due has not arrived.
    std::optional<Sequence> shift();

    /// Data sequences: those queued, and all since `init_`.
    int getLength_() const { return m_seqCount; }
    int totalSeqCount() const { return m_totalSeqCount; }

    /// Opens a new measuring window; the queues stay.
    void clear();
    void addStats(Clock::Duration duration, int sequences, qint64 bytes);
    /// Per connection: sequences a second and kbit/s, or -1 while nothing has been measured.
    double getSeqRate() const;
    double getBitRate() const;
    Clock::Duration timeSinceCleared() const { return Clock::uptime() - m_stats.clearTime; }

private:
    struct Stats
    {
        Clock::Duration clearTime{0};
        Clock::Duration time{0};
        double sequences = 0;
        double bytes = 0;
    };

    std::vector<std::deque<Sequence>> m_seqs;
    std::optional<Sequence> m_headerSeq;
    std::size_t m_turn = 0;
    int m_turnLength = 1;
    int m_takenInTurn = 0;
    int m_seqCount = 0;
    int m_totalSeqCount = 0;
    Stats m_stats;
};

} // namespace orvelin
