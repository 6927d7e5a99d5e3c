#pragma once

#include "platform/base/Timer.h"
#include "platform/net/NetError.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

namespace orvelin {

/// Reads the body of one HTTP/1.1 response at a time, as it arrives, over a connection of its own
/// that ends with the response: a load never queues behind another, and a closed load leaves
/// nothing behind on the wire.
///
/// A load raises `opened`, any number of `dataReceived`, and then exactly one of `completed` and
/// `failed`; `close()` ends it silently. The body of an error response is not delivered. A head
/// larger than 64 KiB, or one that has not come within the head time-out, fails the load as an I/O
/// error. No signal is raised from inside a call, and a receiver may close, reload or delete the
/// stream.
class HttpStream final : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDefaultHeadTimeout = std::chrono::seconds(30);

    explicit HttpStream(QObject *parent = nullptr);
    ~HttpStream() override;

    /// From the start of a load, through connecting and redirects, to the end of the head. Applies
    /// from the next load.
    void setHeadTimeout(std::chrono::milliseconds timeout) { m_headTimeout = timeout; }

    /// Drops the present load, if any, and starts a GET. Any scheme but http(s) fails.
    void load(const QUrl &url);
    void post(const QUrl &url, const QByteArray &contentType, const QByteArray &body);
    void close();

    /// While paused nothing is delivered, not even the end, and the server is held back once a
    /// bounded buffer is full. A new load starts unpaused.
    void setPaused(bool paused);

    bool isLoading() const { return m_load != nullptr; }
    /// Between `opened` and the end of the load.
    bool isOpen() const;
    /// The size that the response announced, once its head has arrived.
    std::optional<qint64> contentLength() const;
    /// For a trace line: host and port of the server that the present load speaks to, after any
    /// redirects; empty if there is no load.
    QString peer() const;

signals:
    /// The connection stands and the request has been sent.
    void opened();
    void dataReceived(const QByteArray &bytes);
    /// The response ended. It is `truncated` if the server closed before the announced end.
    void completed(bool truncated);
    void failed(const orvelin::NetError &error);

private:
    struct Load;

    void start(const QUrl &url, const QByteArray &method, const QByteArray &contentType,
               const QByteArray &body);
    void connectToServer();
    void sendRequest();
    void scheduleStep();
    void step();
    bool readHead();
    void readBody();
    void follow(const QUrl &location);
    void failEarlyEnd();
    void failBrokenAnswer();
    /// By value: the error may belong to the load that this ends.
    void fail(NetError error);

    std::chrono::milliseconds m_headTimeout = kDefaultHeadTimeout;
    std::unique_ptr<Load> m_load;
};

} // namespace orvelin
