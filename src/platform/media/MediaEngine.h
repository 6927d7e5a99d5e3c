#pragma once

#include <QObject>
#include <QSize>

#include <memory>

class QUrl;
class QWidget;

namespace orvelin {

class ByteFeed;

/// Decodes and presents one stream at a time. It lives as long as the program shows video, and
/// each VideoStream borrows it. No call waits for the decoder and none emits a signal; signals
/// come later, on the event thread, and never for a stream that has been closed or replaced.
class MediaEngine : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Opens FLV bytes, paused. Positions are the FLV time stamps.
    virtual void openFeed(std::shared_ptr<ByteFeed> feed) = 0;
    /// Opens an http(s) HLS playlist at its first segment, paused. Positions count from there.
    virtual void openAddress(const QUrl &address) = 0;
    virtual void close() = 0;

    virtual void setPaused(bool paused) = 0;
    /// Moves ahead within what has been fetched of a playlist. Elsewhere it does nothing.
    virtual void seek(double seconds) = 0;
    /// 0 to 1.
    virtual void setVolume(double volume) = 0;
    /// Seconds of media to gather after a stall before going on.
    virtual void setBufferTime(double seconds) = 0;

    /// The widget that shows the picture, stretched to its size. It may be given a parent.
    virtual QWidget *surface() = 0;
    /// Whether the graphics card draws the picture.
    virtual bool isAccelerated() const = 0;
    virtual void setHardwareDecoding(bool enabled) = 0;

signals:
    /// The stream's format is known.
    void opened();
    /// Whether there are frames to go on with. False from the opening until the first frame.
    void flowingChanged(bool flowing);
    void positionChanged(double seconds);
    void videoSizeChanged(QSize size);
    /// The surface has got a new frame.
    void frameShown();
    void ended();
    void failed(const QString &reason);
};

} // namespace orvelin
