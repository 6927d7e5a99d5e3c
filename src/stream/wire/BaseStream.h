#pragma once

#include "platform/base/Timer.h"
#include "stream/wire/StreamErrorEvent.h"
#include "stream/wire/StreamRequest.h"

namespace orvelin {

struct NetError;

struct TransportTimeouts
{
    /// For a socket's connecting; running out is an I/O error.
    std::chrono::milliseconds connect;
    /// If given, bounds the opening and then the whole response. Running out is reported as a
    /// time-out and leaves the connection as it is.
    std::optional<std::chrono::milliseconds> fetch;
};

/// Carries one request at a time. Nothing is heard of a request after `close` or the next `load`,
/// and no signal is raised from inside a call.
class BaseStream : public QObject
{
    Q_OBJECT

public:
    void load(const StreamRequest &request, const TransportTimeouts &timeouts);
    void close();

    virtual bool isConnected() const = 0;

signals:
    void opened();
    void progress(const QByteArray &bytes);
    /// The body has ended, or the server has closed the socket.
    void complete();
    void streamError(const orvelin::StreamErrorEvent &error);

protected:
    BaseStream();

    virtual void start(const StreamRequest &request, std::chrono::milliseconds connectTimeout) = 0;
    virtual void drop() = 0;

    void onOpen();
    void onComplete();
    void onFailure(const NetError &error);

private:
    void expireAfter(std::chrono::milliseconds delay, const QString &text);

    Timer m_timer;
    QString m_timeoutText;
    std::optional<std::chrono::milliseconds> m_fetchTimeout;
    std::chrono::milliseconds m_startTime{0};
};

} // namespace orvelin
