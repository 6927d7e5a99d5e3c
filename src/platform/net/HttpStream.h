#pragma once

#include "platform/net/NetError.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace orvelin {

/// Reads the body of one HTTP response at a time, as it arrives.
///
/// A load raises `opened`, any number of `dataReceived`, and then exactly one of `completed` and
/// `failed`; `close()` ends it silently. The body of an error response is not delivered. No signal
/// is raised from inside a call, and a receiver may close, reload or delete the stream.
class HttpStream final : public QObject
{
    Q_OBJECT

public:
    /// Uses connections of its own, so it never queues behind other loads from the same host.
    explicit HttpStream(QObject *parent = nullptr);
    /// Shares the connections of `network` and its limit of six to a host.
    explicit HttpStream(std::shared_ptr<QNetworkAccessManager> network, QObject *parent = nullptr);
    ~HttpStream() override;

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

signals:
    /// The connection stands and the request has been sent.
    void opened();
    void dataReceived(const QByteArray &bytes);
    /// The response ended. It is `truncated` if the server closed before the announced end.
    void completed(bool truncated);
    void failed(const orvelin::NetError &error);

private:
    struct Load;

    std::optional<QNetworkRequest> begin(const QUrl &url);
    void watch(QNetworkReply *reply);
    void scheduleStep();
    void step();
    void finish();

    std::shared_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<Load> m_load;
};

} // namespace orvelin
