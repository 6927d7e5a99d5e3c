#pragma once

#include "platform/base/LaterPtr.h"
#include "stream/QivStreamResource.h"
#include "stream/sources/Feeder.h"

namespace orvelin {

/// A strategy for fetching a playback. It lives for the whole run and serves one playback after
/// another; scheduling and the choice of server are each source's own.
class StreamSource : public QObject, protected Feeder::Supply
{
    Q_OBJECT

public:
    /// Starts the playback that the resource describes.
    void attachStream(QivStreamNetStream &stream);
    /// Ends it. Harmless with nothing attached, and inside any signal of the stream.
    void release();

    /// "host:port", or empty before the first playback.
    virtual QString getServerInUseAddr() const = 0;

signals:
    void uncaughtError(const QString &text);

protected:
    StreamSource(QivStreamResource &resource, CursorStack &cursors);

    /// `target` is the feed target in seconds, which never shrinks from one playback to the next.
    virtual Feeder::Policy feedPolicy(int target) const = 0;
    virtual void startFetching() = 0;
    /// Drops every connection, timer and queued sequence, silently.
    virtual void stopFetching() = 0;
    virtual int queuedSequences() const = 0;

    QivStreamResource &resource() const { return m_resource; }
    /// Null while nothing is attached, or if the stream is gone.
    QivStreamNetStream *stream() const { return m_stream; }
    /// Only while a playback is attached.
    Feeder &feeder() const { return *m_feeder; }
    int feedTarget() const { return m_feedTarget; }

    void showServerInUse(int index);
    void raise(const QivStreamEvent &event);
    /// Stops feeding and playback, then raises the event unless that has released the source.
    void stopAndRaise(const QivStreamEvent &event);
    /// Stops feeding, closes the video stream and raises the event.
    void closeAndRaise(const QivStreamEvent &event);

    /// As a damaged record ends a playback: no more requests, and an error for the player.
    void reportUnusableStream() final;

    /// The limit of the sources that only take an absurd buffer for broken.
    static constexpr int kRunawayBufferSeconds = 1000;

private:
    QivStreamResource &m_resource;
    CursorStack &m_cursors;
    QPointer<QivStreamNetStream> m_stream;
    LaterPtr<Feeder> m_feeder;
    int m_feedTarget = 5;
};

} // namespace orvelin
