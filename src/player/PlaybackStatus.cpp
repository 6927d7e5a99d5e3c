/*
 * Runs three side tasks of playback: a busy cursor that ends by itself, the user's volume carried
 * over to new elements, and a watch on free memory. The cursor and the watch each have a timer
 * here. hookOnVolumeChange() writes lastVolume at each change, and restoreVolume() puts it back on
 * an element.
 */
#include "player/PlaybackStatus.h"

#include "platform/host/Capabilities.h"
#include "platform/media/MediaElement.h"
#include "platform/media/VideoStream.h"

#include <utility>

namespace orvelin {

namespace {

constexpr auto kBusyCursorLimit = 3s;
constexpr auto kMemoryCheckInterval = 1s;
constexpr auto kMemoryAlertDelay = 300ms;
/// A stream with this sound gets its volume only by force, a moment after it has begun.
constexpr int kLateAudioCodecId = 32;

} // namespace

PlaybackStatus::PlaybackStatus(CursorStack &cursors)
    : m_cursors(cursors)
    , m_busyCursorTimer(Timer::SingleShot, kBusyCursorLimit, [this] { removeBusyCursor(); })
    , m_resTrackTimer(Timer::Repeating, kMemoryCheckInterval, [this] { checkFreeMemory(); })
{}

void PlaybackStatus::setBusyCursor()
{
    // A second push would overwrite the one ID kept, and the first cursor could no longer be
    // removed.
    if (m_busyCursorID != 0)
        return;
    m_busyCursorID = m_cursors.push(Qt::BusyCursor);
    m_busyCursorTimer.start();
}

void PlaybackStatus::removeBusyCursor()
{
    if (m_busyCursorID != 0)
        m_cursors.remove(std::exchange(m_busyCursorID, 0));
}

void PlaybackStatus::hookOnVolumeChange(MediaElement &element)
{
    // Silenced before connecting, so that a change signalled within this call does not replace
    // lastVolume with 0.
    element.setVolume(0);
    connect(&element, &MediaElement::volumeChanged, this,
            [this](double volume) { lastVolume = volume; });
}

bool PlaybackStatus::restoreVolume(MediaElement *element, bool force)
{
    if (!element)
        return false;
    const VideoStream *stream = element->netStream();
    if (!force && (!stream || stream->audioCodecId() == kLateAudioCodecId))
        return false;
    element->setVolume(lastVolume);
    return true;
}

void PlaybackStatus::startTrackingResources(qint64 minFreeKilobytes, std::chrono::seconds grace,
                                            std::function<void()> alert)
{
    m_resTrackTimer.stop();
    if (grace <= 0s)
        return;
    m_minFreeMemBytes = minFreeKilobytes * 1024;
    m_resTrackStartTime = Clock::uptime() + grace;
    m_onResourceAlert = std::move(alert);
    m_resTrackTimer.start();
}

void PlaybackStatus::checkFreeMemory()
{
    // With a start at 100 s and a grace of 30 s, ticks up to 130 s end here.
    if (Clock::uptime() <= m_resTrackStartTime)
        return;
    const std::optional<qint64> free = Capabilities::freeMemory();
    // An unknown amount of free memory raises no alert.
    if (!free || *free >= m_minFreeMemBytes)
        return;
    // The timer repeats, so stopping it is what keeps the alert to one.
    m_resTrackTimer.stop();
    if (m_onResourceAlert)
        Timer::singleShot(kMemoryAlertDelay, this, m_onResourceAlert);
}

} // namespace orvelin
