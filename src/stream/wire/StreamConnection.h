#pragma once

#include "stream/wire/BaseStream.h"
#include "stream/wire/RecordReader.h"

#include <memory>

namespace orvelin {

/// One request to a stream server at a time, over whichever transport the resource names, answered
/// in records. A status record ends the response: the transport is closed at once, and `completed`
/// follows the arrival that carried it. A receiver may close, reopen or delete the connection; no
/// signal is raised from inside a call.
class StreamConnection final : public QObject
{
    Q_OBJECT

public:
    explicit StreamConnection(const ConnectionVariant &variant);

    const ConnectionVariant &variant() const { return m_variant; }

    /// Drops the present request, if any. One that cannot be built fails as ID_LOAD_ERROR.
    void open(const QivStreamResource &resource, const RequestFields &fields,
              const TransportTimeouts &timeouts);
    void close();
    bool isConnected() const { return m_transport && m_transport->isConnected(); }

signals:
    void opened();
    /// For every arrival, also one that completes no record. A malformed response then fails.
    void arrived(const orvelin::Arrival &arrival, qsizetype byteCount);
    void completed();
    void failed(const orvelin::StreamErrorEvent &error);

private:
    BaseStream &transportFor(Transport transport);
    void read(const QByteArray &bytes);

    ConnectionVariant m_variant;
    RecordReader m_reader;
    std::unique_ptr<BaseStream> m_socket;
    std::unique_ptr<BaseStream> m_loader;
    BaseStream *m_transport = nullptr;
    StreamErrorEvent m_failure;
    Timer m_failureTimer;
    Timer m_endTimer;
};

} // namespace orvelin
