#include "platform/media/MpvEngine.h"

#include "platform/base/LargeBuffers.h"
#include "platform/base/Literals.h"
#include "platform/base/WebAddress.h"
#include "platform/media/FeedProtocol.h"
#include "platform/media/MediaTrace.h"
#include "platform/media/MpvBareOptions.h"
#include "platform/media/MpvPictureOptions.h"
#include "platform/media/OpenGlVideoWidget.h"
#include "platform/media/SoftwareVideoWidget.h"
#include "platform/media/SoundLibraries.h"
#include "platform/media/TracedAddress.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include <mpv/client.h>
#include <mpv/stream_cb.h>

#include <algorithm>
#include <clocale>
#include <span>

namespace orvelin {

namespace {

/// Long enough for the next stream to arrive, so that a jump shows no black flash.
constexpr auto kPictureHoldTime = 1500ms;
/// The decoder has swallowed up to this much of what was gathered by the time it stalls.
constexpr double kDecoderReserveSeconds = 0.5;
constexpr double kMinBufferSeconds = 0.1;
/// Once frames come, the position is read from libmpv again when the last reading is this old, so
/// that counting it on from there at each frame cannot drift from libmpv's own clock.
constexpr qint64 kPositionReadingMicroseconds = 1'000'000;

/// Where the screen has fewer pixels than the stage has units, the stage draws itself through a
/// graphics effect, and Qt cannot show an OpenGL widget inside one; the software path can.
bool mayShowThroughOpenGl()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return (!screen || screen->devicePixelRatio() >= 1) && OpenGlVideoWidget::hasGraphicsCard();
}

/// The reply ids of the observed properties; libmpv hands each change back with its id.
enum ObservedProperty : quint64 { kPosition = 1, kCacheStall, kVideoParameters, kEndReached };

struct Observation
{
    ObservedProperty id;
    const char *name;
    mpv_format format;
};

// libmpv reports each step of "time-pos", one a frame, and each report wakes the event thread. So
// it is observed only while a stream has shown no frame, as one without a picture never does;
// once frames come, each frame reports the position counted on from the last reading.
constexpr Observation kObservations[] = {
    {kPosition, "time-pos", MPV_FORMAT_DOUBLE},
    {kCacheStall, "paused-for-cache", MPV_FORMAT_FLAG},
    {kVideoParameters, "video-out-params", MPV_FORMAT_NODE},
    {kEndReached, "eof-reached", MPV_FORMAT_FLAG},
};

constexpr MpvOption kOptions[] = {
    {"idle", "yes"},
    // Once a stream has ended, libmpv lets its video output go at a moment of its own, which can
    // come before the surface renders the held frame again at the close. So a stream that reaches
    // its end stays open on its last frame, without pausing, until the engine closes it.
    {"keep-open", "yes"},
    {"keep-open-pause", "no"},
    {"vo", "libmpv"},
    {"keepaspect", "no"},
    // Frames are rendered on the event thread, which must not wait for their due time.
    {"video-timing-offset", "0"},
    {"audio-client-name", "Orvelin"},
    // The last one keeps time on a machine without a sound device.
    {"ao", "pulse,pipewire,alsa,null"},
    {"demuxer", "lavf"},
    {"cache", "yes"},
    {"cache-secs", "30"},
    {"demuxer-max-bytes", "24MiB"},
    {"demuxer-max-back-bytes", "0"},
    {"demuxer-seekable-cache", "no"},
    {"network-timeout", "10"},
    {"tls-verify", "yes"},
};

// Without these limits the demuxer wants five seconds of media before the first frame.
constexpr char kFeedOptions[] = "demuxer-lavf-format=flv,rebase-start-time=no,"
                                "demuxer-lavf-analyzeduration=0.1,demuxer-lavf-o=[fpsprobesize=0]";
// A playlist that is still growing can be moved in only as far as it has been fetched.
constexpr char kHlsOptions[] = "demuxer-lavf-format=hls,rebase-start-time=yes,"
                               "demuxer-seekable-cache=yes,"
                               "demuxer-lavf-analyzeduration=0.5,"
                               "demuxer-lavf-o=[live_start_index=0]";

/// libmpv's own messages from this level on reach the trace, where its reasons for a failure are.
constexpr char kHeardLogLevel[] = "warn";

void traceLogMessage(const mpv_event_log_message &message)
{
    const QString line = u"mpv %1: [%2] %3"_s.arg(
        QLatin1StringView(message.level), QString::fromUtf8(message.prefix),
        withoutPathsAndQueries(QString::fromUtf8(message.text).trimmed()));
    if (message.log_level <= MPV_LOG_LEVEL_ERROR)
        qCCritical(lcMedia).noquote() << line;
    else
        qCWarning(lcMedia).noquote() << line;
}

const mpv_node *findInMap(const mpv_node &map, QByteArrayView key)
{
    if (map.format != MPV_FORMAT_NODE_MAP)
        return nullptr;
    for (int i = 0; i < map.u.list->num; ++i) {
        if (key == QByteArrayView(map.u.list->keys[i]))
            return &map.u.list->values[i];
    }
    return nullptr;
}

std::optional<qint64> integerInMap(const mpv_node &map, QByteArrayView key)
{
    const mpv_node *node = findInMap(map, key);
    if (!node || node->format != MPV_FORMAT_INT64)
        return std::nullopt;
    return node->u.int64;
}

} // namespace

MpvEngine::MpvEngine(const MpvOptions &options, QObject *parent)
    : MediaEngine(parent)
    , m_accelerated(options.surface == MpvOptions::Surface::Automatic
                        ? mayShowThroughOpenGl()
                        : options.surface == MpvOptions::Surface::OpenGl)
{
    // The application object has taken the user's locale, under which libmpv refuses to start.
    std::setlocale(LC_NUMERIC, "C");
    // Whatever runs an engine allocates as the program does, which sets this first thing; a
    // benchmark or tool that forgot would weigh libmpv's buffers otherwise.
    ORVELIN_CHECK(largeBuffersGoBackToTheSystem(), returnLargeBuffersToTheSystem());
    routeSoundLibraryMessages();

    if (mpv_handle *handle = mpv_create()) {
        auto protocol = std::make_shared<FeedProtocol>(options.feedPauses);
        m_protocol = protocol.get();
        m_mpv = MpvHandle(handle, [protocol](mpv_handle *mpv) { mpv_terminate_destroy(mpv); });
        const auto set = [handle](std::span<const MpvOption> table) {
            for (const MpvOption &option : table)
                mpv_set_option_string(handle, option.name, option.value);
        };
        set(kBareOptions);
        set(kOptions);
        set(kPictureOptions);
        if (options.silent)
            mpv_set_option_string(handle, "ao", "null");
    }
    if (m_mpv && mpv_initialize(m_mpv.get()) >= 0) {
        mpv_request_log_messages(m_mpv.get(), kHeardLogLevel);
        mpv_stream_cb_add_ro(m_mpv.get(), FeedProtocol::kScheme, m_protocol, &FeedProtocol::open);
        for (const Observation &observation : kObservations) {
            if (observation.id != kPosition)
                mpv_observe_property(m_mpv.get(), observation.id, observation.name,
                                     observation.format);
        }
        const auto postDrain = [](void *self) {
            QMetaObject::invokeMethod(static_cast<MpvEngine *>(self), &MpvEngine::drainEvents,
                                      Qt::QueuedConnection);
        };
        mpv_set_wakeup_callback(m_mpv.get(), postDrain, this);
    } else {
        qCWarning(lcMedia) << "Cannot start libmpv";
        m_mpv.reset();
        m_protocol = nullptr;
    }
    createSurface();
    setHardwareDecoding(true);
}

MpvEngine::~MpvEngine()
{
    close();
    if (m_mpv)
        mpv_set_wakeup_callback(m_mpv.get(), nullptr, nullptr);
    delete m_widget;
}

void MpvEngine::createSurface()
{
    const auto adopt = [this](auto *widget) {
        m_widget = widget;
        m_surface = &widget->surface();
    };
    if (m_accelerated)
        adopt(new OpenGlVideoWidget(m_mpv));
    else
        adopt(new SoftwareVideoWidget(m_mpv));

    connect(m_surface, &VideoSurface::attached, this, &MpvEngine::requestStream);
    connect(m_surface, &VideoSurface::frameShown, this, &MediaEngine::frameShown);
    // Before the frame is painted, so that what its position brings, as a caption that is due,
    // is painted with it; also where the frame is skipped, as in a minimised window.
    connect(m_surface, &VideoSurface::frameComing, this, &MpvEngine::reportFramePosition);
    m_blankTimer.setSingleShot(true);
    connect(&m_blankTimer, &Timer::timeout, m_surface, &VideoSurface::clear);
}

void MpvEngine::openFeed(std::shared_ptr<ByteFeed> feed)
{
    close();
    open(m_protocol ? m_protocol->offer(std::move(feed)) : QByteArray(), kFeedOptions);
}

void MpvEngine::openAddress(const QUrl &address)
{
    close();
    // libmpv would as readily open local files and devices.
    open(isWebAddress(address) ? address.toEncoded() : QByteArray(), kHlsOptions);
}

void MpvEngine::open(const QByteArray &address, const QByteArray &options)
{
    m_stream = Stream();
    m_stream->serial = ++m_lastSerial;
    m_stream->address = address;
    m_stream->options = options;
    observePosition(true);
    if (!m_mpv || address.isEmpty()) {
        failLater(u"The stream cannot be opened"_s);
        return;
    }
    setPaused(true);
    requestStream();
}

void MpvEngine::requestStream()
{
    if (!m_stream || m_stream->requested || m_stream->address.isEmpty() || !m_surface
        || !m_surface->isAttached()) {
        return;
    }
    m_stream->requested = true;
    const char *command[] = {"loadfile", m_stream->address.constData(), "replace",
                             m_stream->options.constData(), nullptr};
    if (const int error = mpv_command_async(m_mpv.get(), m_stream->serial, command); error < 0)
        failLater(QString::fromUtf8(mpv_error_string(error)));
}

void MpvEngine::failLater(const QString &reason)
{
    const auto fail = [this, reason, serial = m_stream->serial] {
        if (m_stream && m_stream->serial == serial) {
            close();
            emit failed(reason);
        }
    };
    QMetaObject::invokeMethod(this, fail, Qt::QueuedConnection);
}

void MpvEngine::close()
{
    if (!m_stream)
        return;
    if (m_stream->started)
        m_blankTimer.start(kPictureHoldTime);
    m_stream.reset();
    if (m_surface)
        m_surface->setFrozen(true);
    if (m_mpv) {
        const char *command[] = {"stop", nullptr};
        mpv_command_async(m_mpv.get(), 0, command);
        m_protocol->offer(nullptr);
    }
}

void MpvEngine::setPaused(bool paused)
{
    m_paused = paused;
    setMpvProperty("pause", paused ? "yes" : "no");
    readPosition(true);
}

void MpvEngine::seek(double seconds)
{
    if (!m_stream || !m_stream->current)
        return;
    const QByteArray target = QByteArray::number(seconds, 'f', 3);
    const char *command[] = {"seek", target.constData(), "absolute", nullptr};
    mpv_command_async(m_mpv.get(), 0, command);
    // The restart that follows the seek reads it again.
    m_stream->reading.reset();
}

void MpvEngine::setVolume(double volume)
{
    setMpvProperty("volume", QByteArray::number(std::clamp(volume, 0.0, 1.0) * 100, 'f', 1));
}

void MpvEngine::setBufferTime(double seconds)
{
    const double wait = std::max(seconds - kDecoderReserveSeconds, kMinBufferSeconds);
    setMpvProperty("cache-pause-wait", QByteArray::number(wait, 'f', 2));
}

void MpvEngine::setHardwareDecoding(bool enabled)
{
    setMpvProperty("hwdec", enabled && m_accelerated ? "auto-safe" : "no");
}

void MpvEngine::setMpvProperty(const char *name, const QByteArray &value)
{
    const char *text = value.constData();
    if (m_mpv)
        mpv_set_property_async(m_mpv.get(), 0, name, MPV_FORMAT_STRING, &text);
}

void MpvEngine::drainEvents()
{
    const QPointer self(this);
    while (self) {
        const mpv_event *event = mpv_wait_event(m_mpv.get(), 0);
        if (event->event_id == MPV_EVENT_NONE)
            return;
        if (event->event_id == MPV_EVENT_LOG_MESSAGE)
            traceLogMessage(*static_cast<const mpv_event_log_message *>(event->data));
        else if (m_stream)
            handleEvent(*event);
    }
}

void MpvEngine::handleEvent(const mpv_event &event)
{
    if (event.event_id == MPV_EVENT_GET_PROPERTY_REPLY) {
        handlePositionRead(event);
        return;
    }
    if (event.event_id == MPV_EVENT_COMMAND_REPLY) {
        handleLoadReply(event);
    } else if (event.event_id == MPV_EVENT_START_FILE) {
        const auto *start = static_cast<const mpv_event_start_file *>(event.data);
        m_stream->current = m_stream->entryId == start->playlist_entry_id;
    }
    if (!m_stream->current)
        return;

    switch (event.event_id) {
    case MPV_EVENT_FILE_LOADED:
        emit opened();
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        m_stream->started = true;
        m_blankTimer.stop();
        if (m_surface)
            m_surface->setFrozen(false);
        updateFlowing();
        readPosition(true);
        break;
    case MPV_EVENT_PROPERTY_CHANGE:
        handleProperty(event.reply_userdata, *static_cast<const mpv_event_property *>(event.data));
        break;
    case MPV_EVENT_END_FILE: {
        const auto &end = *static_cast<const mpv_event_end_file *>(event.data);
        handleEnd(end.reason, end.error);
        break;
    }
    default:
        break;
    }
}

void MpvEngine::handleLoadReply(const mpv_event &event)
{
    if (event.reply_userdata != m_stream->serial)
        return;
    if (event.error < 0) {
        failLater(QString::fromUtf8(mpv_error_string(event.error)));
        return;
    }
    const auto *reply = static_cast<const mpv_event_command *>(event.data);
    m_stream->entryId = integerInMap(reply->result, "playlist_entry_id");
}

void MpvEngine::handleProperty(quint64 id, const mpv_event_property &property)
{
    const auto *observation = std::ranges::find(kObservations, id, &Observation::id);
    // A property that has no value at the moment comes without one.
    if (observation == std::end(kObservations) || property.format != observation->format)
        return;
    switch (observation->id) {
    case kPosition:
        if (m_stream->started)
            emit positionChanged(*static_cast<const double *>(property.data));
        break;
    case kCacheStall:
        m_stream->starved = *static_cast<const int *>(property.data) != 0;
        updateFlowing();
        break;
    case kEndReached:
        if (*static_cast<const int *>(property.data) != 0)
            handleEnd(MPV_END_FILE_REASON_EOF, 0);
        break;
    case kVideoParameters: {
        const auto &parameters = *static_cast<const mpv_node *>(property.data);
        const QSize size(int(integerInMap(parameters, "dw").value_or(0)),
                         int(integerInMap(parameters, "dh").value_or(0)));
        if (!size.isEmpty() && std::exchange(m_videoSize, size) != size)
            emit videoSizeChanged(size);
        break;
    }
    }
}

void MpvEngine::handleEnd(int reason, int error)
{
    const bool played = m_stream->started && reason == MPV_END_FILE_REASON_EOF;
    error = error < 0 ? error : MPV_ERROR_NOTHING_TO_PLAY;
    close();
    if (played)
        emit ended();
    else
        emit failed(QString::fromUtf8(mpv_error_string(error)));
}

void MpvEngine::updateFlowing()
{
    if (!m_stream)
        return;
    const bool flowing = m_stream->started && !m_stream->starved;
    if (std::exchange(m_stream->flowing, flowing) == flowing)
        return;
    readPosition(true);
    emit flowingChanged(flowing);
}

void MpvEngine::observePosition(bool observed)
{
    if (!m_mpv || std::exchange(m_positionObserved, observed) == observed)
        return;
    const Observation &position = *std::ranges::find(kObservations, kPosition, &Observation::id);
    if (observed)
        mpv_observe_property(m_mpv.get(), position.id, position.name, position.format);
    else
        mpv_unobserve_property(m_mpv.get(), position.id);
}

void MpvEngine::readPosition(bool moved)
{
    if (!m_mpv || !m_stream)
        return;
    if (moved)
        m_stream->reading.reset();
    else if (m_stream->awaitedReading)
        return;
    const quint64 id = ++m_lastPositionRead;
    if (mpv_get_property_async(m_mpv.get(), id, "time-pos", MPV_FORMAT_DOUBLE) >= 0)
        m_stream->awaitedReading = id;
}

void MpvEngine::handlePositionRead(const mpv_event &event)
{
    if (event.reply_userdata != m_stream->awaitedReading)
        return;
    m_stream->awaitedReading.reset();
    const auto &property = *static_cast<const mpv_event_property *>(event.data);
    // Before its start, whatever libmpv answers belongs to the stream before.
    if (!m_stream->current || !m_stream->started || event.error < 0
        || property.format != MPV_FORMAT_DOUBLE) {
        return;
    }
    const double seconds = *static_cast<const double *>(property.data);
    // Only a position that moves with libmpv's clock can be counted on from.
    if (m_stream->flowing && !m_paused)
        m_stream->reading = PositionReading{seconds, mpv_get_time_us(m_mpv.get())};
    emit positionChanged(seconds);
}

void MpvEngine::reportFramePosition()
{
    if (!m_stream || !m_stream->started)
        return;
    observePosition(false);
    if (!m_stream->reading) {
        if (m_stream->flowing && !m_paused)
            readPosition(false);
        return;
    }
    const qint64 age = mpv_get_time_us(m_mpv.get()) - m_stream->reading->atMicroseconds;
    if (age >= kPositionReadingMicroseconds)
        readPosition(false);
    emit positionChanged(m_stream->reading->seconds + double(age) / 1e6);
}

} // namespace orvelin
