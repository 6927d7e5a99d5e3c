/*
 * Declares a source that owns its fetcher and supplies the feeder from a queue of its own.
 */
#pragma once

#include "stream/sources/QivStreamSourceMixed.h"
#include "stream/sources/StreamSource.h"

namespace orvelin {

/// The single-connection source: one fetcher, and a queue between it and the video stream.
class QivStreamSource final : public StreamSource
{
public:
    QivStreamSource(QivStreamResource &resource, CursorStack &cursors);

    QString getServerInUseAddr() const override { return m_prov.getServerInUseAddr(); }

private:
    Feeder::Policy feedPolicy(int target) const override;
    void startFetching() override;
    void stopFetching() override;
    int queuedSequences() const override { return int(m_sequenceBuffer.size()); }

    void refill() override;
    std::optional<Sequence> nextSequence() override;
    bool reportDryStream() override;
    void reportOverrun() override;

    // Its server choice outlasts a stop, so a restart can go on with the same server.
    QivStreamSourceMixed m_prov;
    std::deque<Sequence> m_sequenceBuffer;
    // How many sequences the queue is filled up to, worked out at each start.
    int m_sourceBufferLength = 0;
};

} // namespace orvelin
