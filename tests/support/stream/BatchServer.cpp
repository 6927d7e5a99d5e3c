/*
 * Accepts connections on the loopback interface, gathers each request until its end marker
 * arrives, reads from it which sequences are wanted and writes back what the test's callback makes
 * of that, then closes. The static functions build bytes for such a callback: `record` frames a
 * payload, `header` and `data` return bare payloads that still need framing, and `batch` joins
 * them into a full answer. Signals drive the serving, so the thread that made the server has to
 * run its event loop before a client gets an answer.
 */
#include "support/stream/BatchServer.h"

#include "platform/base/Literals.h"

#include <QTcpSocket>
#include <QtEndian>

#include <gtest/gtest.h>

namespace orvelin::test {
namespace {

constexpr quint32 kBeginSign = 0x0F0F0F0F;
constexpr quint32 kEndSign = 0xF0F0F0F0;
constexpr int kRecordFrame = 12;
constexpr qsizetype kLongestRequest = 64 * 1024;

void appendInt(QByteArray &bytes, qint32 value)
{
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}

/// The request's body ends in "offset.flags.next.count.keyframes.buffer&p3=e", after the last ")".
std::optional<BatchServer::Ask> parse(const QByteArray &request)
{
    // Without the marker `end` is -1, which makes lastIndexOf search from the last character; the
    // check on both values rejects that case whatever `begin` is.
    const qsizetype end = request.indexOf("&p3=e");
    const qsizetype begin = request.lastIndexOf(')', end);
    if (end < 0 || begin < 0)
        return std::nullopt;
    // For instance ")-1.0.7.3.0.25&p3=e" gives six fields, with timeOffset -1, next 7 and count 3.
    // A field that is no number reads as 0.
    const QList<QByteArray> fields = request.mid(begin + 1, end - begin - 1).split('.');
    if (fields.size() != 6)
        return std::nullopt;

    BatchServer::Ask ask{
        .timeOffset = fields[0].toInt(), .next = fields[2].toInt(), .count = fields[3].toInt()};
    // "]W_", where W is the worker, plus ten times the number of workers when they interleave.
    const qsizetype worker = request.lastIndexOf(']', begin);
    ask.olderForm = worker < 0;
    if (!ask.olderForm) {
        // "]31_" gives 31 and so a step of 3; "]2_" gives 2 / 10 = 0, which is raised to 1.
        const int number =
            request.mid(worker + 1, request.indexOf('_', worker) - worker - 1).toInt();
        ask.step = std::max(number / 10, 1);
    }
    return ask;
}

} // namespace

BatchServer::BatchServer(Answer answer)
    : m_answer(std::move(answer))
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            serve(socket);
    });
    EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
}

QString BatchServer::address() const
{
    return u"127.0.0.1:%1"_s.arg(m_server.serverPort());
}

// A request may arrive in pieces, so the bytes so far and the answered mark are kept as properties
// of the socket and go when it is deleted.
void BatchServer::serve(QTcpSocket *socket)
{
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        const bool http = request.startsWith("GET ");
        if (socket->property("answered").toBool()
            || (http ? !request.contains("\r\n\r\n") : !request.contains("&p3=e"))) {
            // An unfinished request may wait for more bytes, but not grow without bound.
            if (request.size() > kLongestRequest)
                socket->abort();
            return;
        }
        // Marked before writing, so that bytes arriving later don't bring a second answer. A
        // request that can't be parsed still counts, but the callback is not asked.
        socket->setProperty("answered", true);
        ++m_requests;
        const std::optional<Ask> ask = parse(request);
        if (http)
            socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        if (ask)
            socket->write(m_answer(*ask));
        // Closes once the bytes written above have gone out.
        socket->disconnectFromHost();
    });
}

QByteArray BatchServer::record(QByteArray payload)
{
    QByteArray bytes;
    appendInt(bytes, qint32(kBeginSign));
    // The length covers the whole record, both signs and itself included: a status word of 4 bytes
    // declares 16.
    appendInt(bytes, qint32(payload.size() + kRecordFrame));
    bytes.append(payload);
    appendInt(bytes, qint32(kEndSign));
    return bytes;
}

QByteArray BatchServer::status(int word)
{
    QByteArray payload;
    appendInt(payload, word);
    return record(payload);
}

QByteArray BatchServer::header(const Ask &ask, int firstSequence)
{
    QByteArray payload;
    appendInt(payload, -1);
    appendInt(payload, 0);
    appendInt(payload, 0); // the key-frame mode and three bytes that no reader takes
    if (!ask.olderForm) {
        appendInt(payload, firstSequence);
        appendInt(payload, firstSequence * 1000);
    }
    return payload;
}

QByteArray BatchServer::data(int index)
{
    QByteArray payload;
    appendInt(payload, index);
    appendInt(payload, index * 1000);
    appendInt(payload, 0);
    return payload;
}

QByteArray BatchServer::batch(const Ask &ask, const QByteArray &flv)
{
    QByteArray answer;
    if (ask.timeOffset < 0)
        answer += record(header(ask, ask.next)
                         + QByteArray::fromHex("464c56010500000009"
                                               "00000000"));
    // With next 7, count 3 and step 2 the records are 7, 9 and 11.
    for (int i = 0; i < ask.count; ++i)
        answer += record(data(ask.next + i * ask.step) + flv);
    return answer;
}

QByteArray BatchServer::overdeclaredTag()
{
    return (QByteArray::fromHex("09ffffff") + QByteArray(7, 0)).leftJustified(1000, 7);
}

} // namespace orvelin::test
