#include "platform/media/VideoStream.h"

#include "platform/base/Literals.h"
#include "platform/media/ByteFeed.h"
#include "platform/media/MediaEngine.h"
#include "platform/net/Amf.h"

#include <algorithm>

namespace orvelin {

namespace {

constexpr std::size_t kMaxPendingCaptions = 256;
/// A starved decoder keeps its last few frames, so the clock stops short of the last time stamp.
constexpr double kMaxStarvedRemainder = 1.0;

double seconds(std::chrono::milliseconds timestamp)
{
    return std::chrono::duration<double>(timestamp).count();
}

} // namespace

VideoStream::VideoStream(QObject *parent)
    : QObject(parent)
    , m_feed(std::make_shared<ByteFeed>())
{}

VideoStream::~VideoStream()
{
    close();
}

void VideoStream::attachEngine(MediaEngine &engine)
{
    m_engine = &engine;
    engine.setBufferTime(m_bufferTime);
    connect(&engine, &MediaEngine::opened, this, &VideoStream::opened);
    connect(&engine, &MediaEngine::positionChanged, this, &VideoStream::onPosition);
    connect(&engine, &MediaEngine::flowingChanged, this, &VideoStream::onFlowing);
    connect(&engine, &MediaEngine::ended, this, [this] {
        close();
        emit ended();
    });
    connect(&engine, &MediaEngine::failed, this, [this](const QString &reason) {
        close();
        emit failed(reason);
    });
}

void VideoStream::openFeed()
{
    if (m_engine && m_feed)
        m_engine->openFeed(m_feed);
}

void VideoStream::openAddress(const QUrl &address)
{
    if (m_engine)
        m_engine->openAddress(address);
}

void VideoStream::appendBytes(QByteArrayView bytes)
{
    if (!m_feed)
        return;

    const FlvScanner::Result scanned = m_scanner.scan(bytes);
    if (m_scanner.isCorrupt()) {
        failLater(u"The stream is not valid FLV"_s);
        return;
    }
    if (!m_feed->append(scanned.media)) {
        failLater(u"The stream's buffer is full"_s);
        return;
    }
    emit bytesAppended(bytes);

    for (const FlvTag &tag : scanned.tags) {
        if (tag.type == FlvTag::Type::Script) {
            handleScript(tag);
        } else if (!tag.isCodecHeader) {
            m_lastTimestamp = seconds(tag.timestamp);
            m_firstTimestamp = m_firstTimestamp.value_or(m_lastTimestamp);
            m_dry = false;
        }
        if (!m_feed)
            return;
    }
}

void VideoStream::handleScript(const FlvTag &tag)
{
    const auto values = amf::decodeValues(tag.script);
    if (!values || values->size() < 2)
        return;

    const QString name = values->at(0).toString();
    const Value &record = values->at(1);
    if (name == "onMetaData"_L1) {
        m_audioCodecId = record["audiocodecid"].toInt();
        emit metaData(record);
    } else if (name == "onCaption"_L1 && m_captions.size() < kMaxPendingCaptions) {
        m_captions.push_back({seconds(tag.timestamp), record});
    }
}

void VideoStream::finish()
{
    if (m_feed)
        m_feed->finish();
}

void VideoStream::close()
{
    if (m_engine) {
        m_engine->disconnect(this);
        m_engine->close();
    }
    m_engine = nullptr;
    m_feed.reset();
    m_captions.clear();
    m_flowing = false;
}

void VideoStream::failLater(const QString &reason)
{
    // Whoever appends is in the middle of a loop of its own, and a failure tends to drop it.
    close();
    QMetaObject::invokeMethod(
        this, [this, reason] { emit failed(reason); }, Qt::QueuedConnection);
}

double VideoStream::secondsAhead() const
{
    if (!m_firstTimestamp)
        return 0;
    return std::max(m_lastTimestamp - (m_time > 0 ? m_time : *m_firstTimestamp), 0.0);
}

double VideoStream::bufferLength() const
{
    return m_feed && !m_dry ? secondsAhead() : 0;
}

qsizetype VideoStream::bytesWaiting() const
{
    return m_feed ? m_feed->size() : 0;
}

void VideoStream::setBufferTime(double seconds)
{
    m_bufferTime = seconds;
    if (m_engine)
        m_engine->setBufferTime(seconds);
}

void VideoStream::seek(double seconds)
{
    if (m_engine)
        m_engine->seek(seconds);
}

void VideoStream::setPlaying(bool playing)
{
    m_playing = playing;
    if (m_engine)
        m_engine->setPaused(!playing);
}

void VideoStream::onPosition(double seconds)
{
    if (!m_playing)
        return;
    m_time = std::max(seconds, 0.0);
    while (!m_captions.empty() && m_captions.front().time <= m_time) {
        const Value record = std::move(m_captions.front().record);
        m_captions.pop_front();
        emit caption(record);
    }
    emit timeMoved();
}

void VideoStream::onFlowing(bool flowing)
{
    m_flowing = flowing;
    // News of a stall may arrive after the bytes that end it.
    m_dry = !flowing && secondsAhead() < kMaxStarvedRemainder;
    emit flowingChanged();
}

} // namespace orvelin
