/*
 * Collects the pieces that an HttpStream delivers into one buffer, with a time limit on the whole
 * load and a limit on its size. Starting a load empties the buffer and restarts the timer. Faults
 * of the stream, the timer and the size check all end in fail(), which closes everything before it
 * signals.
 */
#include "platform/net/HttpLoader.h"

#include "platform/base/Literals.h"
#include "platform/net/NetTrace.h"

#include <QStringDecoder>

namespace orvelin {

HttpLoader::HttpLoader(QObject *parent)
    : QObject(parent)
{
    connect(&m_stream, &HttpStream::dataReceived, this, &HttpLoader::append);
    connect(&m_stream, &HttpStream::completed, this, &HttpLoader::finish);
    connect(&m_stream, &HttpStream::failed, this, &HttpLoader::fail);

    m_timer.setSingleShot(true);
    connect(&m_timer, &Timer::timeout, this, [this] {
        // Logged before fail(), which closes the stream and with it forgets the peer.
        qCInfo(lcNet).noquote() << "No whole answer from" << m_stream.peer() << "within"
                                << m_timeout.count() << "ms";
        fail({NetError::Kind::Timeout, u"No answer in time"_s});
    });
}

void HttpLoader::load(const QUrl &url)
{
    m_data.clear();
    m_timer.start(m_timeout);
    m_stream.load(url);
}

void HttpLoader::post(const QUrl &url, const QByteArray &contentType, const QByteArray &body)
{
    m_data.clear();
    m_timer.start(m_timeout);
    m_stream.post(url, contentType, body);
}

void HttpLoader::close()
{
    m_timer.stop();
    m_stream.close();
    m_data.clear();
}

QString HttpLoader::text() const
{
    QStringDecoder decoder(QStringDecoder::encodingForData(m_data).value_or(QStringDecoder::Utf8));
    return decoder(m_data);
}

void HttpLoader::append(const QByteArray &bytes)
{
    // Compares with the room left instead of adding the sizes, so the sum can't overflow. A
    // document of exactly the limit passes.
    if (bytes.size() > m_sizeLimit - m_data.size()) {
        qCInfo(lcNet).noquote() << "The answer from" << m_stream.peer() << "is larger than"
                                << m_sizeLimit << "bytes";
        fail({NetError::Kind::BadAnswer, u"The answer is too large"_s});
    } else {
        m_data += bytes;
    }
}

void HttpLoader::finish(bool truncated)
{
    if (truncated) {
        fail({NetError::Kind::Io, u"The answer was cut short"_s});
        return;
    }
    // Left running, the timer would report a failure after the load had completed.
    m_timer.stop();
    emit completed();
}

void HttpLoader::fail(const NetError &error)
{
    // Closed first, so that a receiver may start a new load, which a later close() would drop.
    close();
    emit failed(error);
}

} // namespace orvelin
