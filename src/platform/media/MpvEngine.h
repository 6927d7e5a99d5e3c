#pragma once

#include "platform/base/Timer.h"
#include "platform/media/FeedProtocol.h"
#include "platform/media/MediaEngine.h"
#include "platform/media/MpvHandle.h"

#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <optional>

struct mpv_event;
struct mpv_event_end_file;
struct mpv_event_property;

namespace orvelin {

class VideoSurface;

struct MpvOptions
{
    enum class Surface { Automatic, OpenGl, Software };

    Surface surface = Surface::Automatic;
    /// Keeps time without opening a sound device, as happens anyway on a machine that has none.
    bool silent = false;
    /// Only tests set them.
    FeedPauses feedPauses;
};

/// The media engine over libmpv. Where libmpv cannot start, every stream fails.
class MpvEngine final : public MediaEngine
{
    Q_OBJECT

public:
    explicit MpvEngine(const MpvOptions &options = {}, QObject *parent = nullptr);
    ~MpvEngine() override;

    void openFeed(std::shared_ptr<ByteFeed> feed) override;
    void openAddress(const QUrl &address) override;
    void close() override;

    void setPaused(bool paused) override;
    void seek(double seconds) override;
    void setVolume(double volume) override;
    void setBufferTime(double seconds) override;

    QWidget *surface() override { return m_widget; }
    bool isAccelerated() const override { return m_accelerated; }
    void setHardwareDecoding(bool enabled) override;

private:
    struct PositionReading
    {
        double seconds = 0;
        qint64 atMicroseconds = 0;
    };

    /// What is known of the one stream that is open.
    struct Stream
    {
        quint64 serial = 0;
        QByteArray address;
        QByteArray options;
        bool requested = false;
        /// libmpv's name for it. Events before the start of this entry belong to earlier streams.
        std::optional<qint64> entryId;
        bool current = false;
        bool started = false;
        bool starved = false;
        bool flowing = false;
        /// libmpv's position at the moment of libmpv's clock when it was read, while it moves.
        std::optional<PositionReading> reading;
        /// The read of the position that is awaited; an answer to any other is stale.
        std::optional<quint64> awaitedReading;
    };

    void createSurface();
    void open(const QByteArray &address, const QByteArray &options);
    void requestStream();
    void failLater(const QString &reason);
    void setMpvProperty(const char *name, const QByteArray &value);

    void drainEvents();
    void handleEvent(const mpv_event &event);
    void handleLoadReply(const mpv_event &event);
    void handleProperty(quint64 id, const mpv_event_property &property);
    /// `reason` is an mpv_end_file_reason, `error` an mpv_error or 0.
    void handleEnd(int reason, int error);
    void updateFlowing();

    void observePosition(bool observed);
    /// Asks libmpv for the position once more; the last reading no longer holds where `moved`.
    void readPosition(bool moved);
    void handlePositionRead(const mpv_event &event);
    void reportFramePosition();

    MpvHandle m_mpv;
    FeedProtocol *m_protocol = nullptr; // Lives as long as the handle.
    bool m_accelerated = false;
    QPointer<QWidget> m_widget;
    QPointer<VideoSurface> m_surface;
    std::optional<Stream> m_stream;
    quint64 m_lastSerial = 0;
    QSize m_videoSize;
    Timer m_blankTimer;
    bool m_paused = false;
    bool m_positionObserved = false;
    quint64 m_lastPositionRead = 0;
};

} // namespace orvelin
