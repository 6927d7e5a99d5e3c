#pragma once

#include "platform/base/Timer.h"
#include "platform/net/HttpStream.h"
#include "platform/net/NetError.h"

#include <QByteArray>
#include <QObject>

#include <chrono>

namespace orvelin {

/// Loads a whole document, text or binary, into memory.
///
/// A load ends with exactly one of `completed` and `failed`, or silently by `close()`. No signal is
/// raised from inside a call, and a receiver may close, reload or delete the loader.
class HttpLoader final : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype kDefaultSizeLimit = 16 * 1024 * 1024;

    explicit HttpLoader(QObject *parent = nullptr);

    /// Bounds each later load as a whole; 60 s unless set.
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    /// A larger document fails.
    void setSizeLimit(qsizetype bytes) { m_sizeLimit = bytes; }

    /// Drops the present load, if any, and starts a GET. Any scheme but http(s) fails.
    void load(const QUrl &url);
    void post(const QUrl &url, const QByteArray &contentType, const QByteArray &body);
    void close();

    bool isLoading() const { return m_stream.isLoading(); }
    /// The document, from `completed` until the next load or `close()`.
    const QByteArray &data() const { return m_data; }
    /// The document read as UTF-8, unless a byte order mark says otherwise.
    QString text() const;

signals:
    void completed();
    void failed(const orvelin::NetError &error);

private:
    void append(const QByteArray &bytes);
    void finish(bool truncated);
    void fail(const NetError &error);

    HttpStream m_stream;
    Timer m_timer;
    std::chrono::milliseconds m_timeout = std::chrono::seconds(60);
    qsizetype m_sizeLimit = kDefaultSizeLimit;
    QByteArray m_data;
};

} // namespace orvelin
