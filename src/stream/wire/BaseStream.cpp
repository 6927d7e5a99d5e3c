#include "stream/wire/BaseStream.h"

#include "platform/net/NetError.h"

#include <algorithm>

namespace orvelin {
namespace {

constexpr auto kOpenTimeout = 1500ms;
constexpr auto kShortestReceiveTimeout = 1500ms;

} // namespace

BaseStream::BaseStream()
    : m_timer(Timer::SingleShot, kOpenTimeout, [this] {
        emit streamError({StreamErrorEvent::ID_TIMEOUT, m_timeoutText});
    })
{}

void BaseStream::load(const StreamRequest &request, const TransportTimeouts &timeouts)
{
    close();
    m_fetchTimeout = timeouts.fetch;
    m_startTime = Clock::uptime();
    if (m_fetchTimeout)
        expireAfter(kOpenTimeout, u"open timeout on: %1"_s.arg(kOpenTimeout.count()));
    start(request, timeouts.connect);
}

void BaseStream::close()
{
    m_timer.stop();
    drop();
}

void BaseStream::onOpen()
{
    if (m_fetchTimeout) {
        const auto elapsed = Clock::uptime() - m_startTime;
        const auto left = std::max(*m_fetchTimeout - elapsed, kShortestReceiveTimeout);
        expireAfter(left, u"receive timeout on: %1:%2"_s.arg(left.count()).arg(elapsed.count()));
    }
    emit opened();
}

void BaseStream::onComplete()
{
    m_timer.stop();
    emit complete();
}

void BaseStream::onFailure(const NetError &error)
{
    m_timer.stop();
    const bool insecure = error.kind == NetError::Kind::Security;
    emit streamError({insecure ? StreamErrorEvent::ID_SEC_ERROR : StreamErrorEvent::ID_ERROR,
                      "type: "_L1 + error.message});
}

void BaseStream::expireAfter(std::chrono::milliseconds delay, const QString &text)
{
    m_timeoutText = text;
    m_timer.start(delay);
}

} // namespace orvelin
