#pragma once

#include "platform/base/Value.h"
#include "platform/media/FlvScanner.h"

#include <QObject>
#include <QPointer>

#include <deque>
#include <memory>
#include <optional>

class QUrl;

namespace orvelin {

class ByteFeed;
class MediaEngine;

/// One playback of FLV bytes that are appended as they come, or of an HLS address. Its media
/// element owns it and decides whether it plays. After close() every call is harmless.
class VideoStream : public QObject
{
    Q_OBJECT

public:
    explicit VideoStream(QObject *parent = nullptr);
    ~VideoStream() override;

    /// Takes bytes in any chunking, also before play is ordered. metaData() is emitted within the
    /// call; bytes that are not FLV, or too many, end in failed() after it.
    void appendBytes(QByteArrayView bytes);
    /// No more bytes will come: what is buffered plays out, then ended() follows.
    void finish();
    /// Returns at once, also while the decoder waits for bytes. The clock keeps its value.
    void close();

    /// Seconds of appended media ahead of the clock; 0 once the decoder is starved.
    double bufferLength() const;
    /// Appended bytes that the decoder has not taken yet.
    qsizetype bytesWaiting() const;

    /// Seconds to gather after a stall before going on.
    double bufferTime() const { return m_bufferTime; }
    void setBufferTime(double seconds);

    /// Seconds by the FLV time stamps; exactly 0 until playback has begun.
    double time() const { return m_time; }
    /// Has an effect only where the engine fetches the stream itself.
    void seek(double seconds);
    /// The seconds that the server keeps of a live recording whose beginning it drops as it goes.
    /// Only a loader can know of such a window.
    std::optional<double> dvrWindowDuration() const { return m_dvrWindowDuration; }
    void setDvrWindowDuration(double seconds) { m_dvrWindowDuration = seconds; }
    /// Whether there are frames to go on with.
    bool isFlowing() const { return m_flowing; }
    /// As the metadata names it.
    int audioCodecId() const { return m_audioCodecId; }

    // For the element and its loader.
    void attachEngine(MediaEngine &engine);
    void openFeed();
    void openAddress(const QUrl &address);
    void setPlaying(bool playing);

signals:
    /// The "onMetaData" record, as soon as it is appended.
    void metaData(const orvelin::Value &record);
    /// An "onCaption" record, when the clock reaches it.
    void caption(const orvelin::Value &record);
    /// The clock has moved, as a frame comes, after the captions that it made due.
    void timeMoved();
    /// The bytes of every accepted appendBytes(); the view is valid during the call only.
    void bytesAppended(QByteArrayView bytes);

    void opened();
    void flowingChanged();
    void ended();
    void failed(const QString &reason);

private:
    struct Caption
    {
        double time = 0;
        Value record;
    };

    void handleScript(const FlvTag &tag);
    void onPosition(double seconds);
    void onFlowing(bool flowing);
    void failLater(const QString &reason);
    double secondsAhead() const;

    QPointer<MediaEngine> m_engine;
    std::shared_ptr<ByteFeed> m_feed;
    FlvScanner m_scanner;
    std::deque<Caption> m_captions;
    std::optional<double> m_firstTimestamp;
    std::optional<double> m_dvrWindowDuration;
    double m_lastTimestamp = 0;
    double m_time = 0;
    double m_bufferTime = 0;
    int m_audioCodecId = 0;
    bool m_playing = false;
    bool m_flowing = false;
    bool m_dry = false;
};

} // namespace orvelin
