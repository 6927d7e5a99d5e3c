#include "stream/wire/StreamConnection.h"

#include "stream/wire/HTTPStream.h"
#include "stream/wire/SocketStream.h"

namespace orvelin {

StreamConnection::StreamConnection(const ConnectionVariant &variant)
    : m_variant(variant)
    , m_reader(variant)
    , m_failureTimer(Timer::SingleShot, 0ms, [this] { emit failed(StreamErrorEvent(m_failure)); })
    , m_endTimer(Timer::SingleShot, 0ms, [this] { emit completed(); })
{}

void StreamConnection::open(const QivStreamResource &resource, const RequestFields &fields,
                            const TransportTimeouts &timeouts)
{
    close();
    const std::optional<StreamRequest> request = makeRequestString(resource, m_variant, fields);
    if (!request) {
        m_failure = {StreamErrorEvent::ID_LOAD_ERROR, u"unusable server, file or session"_s};
        m_failureTimer.start();
        return;
    }
    m_transport = &transportFor(request->transport);
    m_transport->load(*request, timeouts);
}

void StreamConnection::close()
{
    m_failureTimer.stop();
    m_endTimer.stop();
    m_reader = RecordReader(m_variant);
    if (m_transport)
        m_transport->close();
}

BaseStream &StreamConnection::transportFor(Transport transport)
{
    const bool urlStream = transport == Transport::UrlStream;
    std::unique_ptr<BaseStream> &stream = urlStream ? m_loader : m_socket;
    if (stream)
        return *stream;

    if (urlStream)
        stream = std::make_unique<HTTPStream>();
    else
        stream = std::make_unique<SocketStream>();
    connect(stream.get(), &BaseStream::opened, this, &StreamConnection::opened);
    connect(stream.get(), &BaseStream::progress, this, &StreamConnection::read);
    connect(stream.get(), &BaseStream::complete, this, &StreamConnection::completed);
    connect(stream.get(), &BaseStream::streamError, this, &StreamConnection::failed);
    return *stream;
}

void StreamConnection::read(const QByteArray &bytes)
{
    const Arrival arrival = m_reader.read(bytes);
    if (arrival.fault == Arrival::Fault::Malformed) {
        close();
        m_failure = {StreamErrorEvent::ID_ERROR, u"malformed response"_s, true};
        m_failureTimer.start();
    } else if (arrival.status) {
        // A status ends the response, whatever the server sends after it and however long it
        // keeps the connection: reading on would only keep us busy.
        m_transport->close();
        m_endTimer.start();
    }
    emit arrived(arrival, bytes.size());
}

} // namespace orvelin
