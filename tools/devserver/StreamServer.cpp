/*
 * Answers one request per connection, subject to the faults set on the server. Bytes gather in the
 * connection until readRequest() can tell a command, an HTTP request or a whole raw request;
 * take() then admits the request, picks the response, records the request and answers at once,
 * later or not at all. Batches and progressive streams get a head and go on as a Feed, while other
 * requests get a whole document. Changes to the closing and status faults also pump the running
 * feeds, so that they take effect there.
 */
#include "devserver/StreamServer.h"

#include "devserver/Admission.h"
#include "devserver/Bytes.h"
#include "devserver/Clips.h"
#include "devserver/CommandChannel.h"
#include "devserver/Connection.h"
#include "devserver/Feed.h"
#include "devserver/Http.h"
#include "platform/base/Literals.h"
#include "platform/base/Timer.h"

namespace orvelin::devserver {
namespace {

constexpr char kFlvType[] = "video/x-flv";

/// A raw request has no terminator, but always this last field.
bool isWholeRawRequest(const QByteArray &bytes)
{
    const qsizetype lastField = bytes.indexOf("&p3=");
    return lastField >= 0 && bytes.size() > lastField + 4;
}

QByteArray snapshotOf(const StreamRequest &request)
{
    // The layout is one byte with the name's length, the name, the sequence and the picture. The
    // name must therefore stay within what one byte can count, and the recording must be set.
    const QByteArray name = u"snapshot-%1-%2.jpg"_s.arg(request.recording->encoderTaskId())
                                .arg(request.sequence)
                                .toUtf8();
    return char(name.size()) + name + littleEndian32(request.sequence)
           + Clips::built().still(request.recording->channelId);
}

} // namespace

StreamServer::StreamServer(ServiceState &state)
    : m_state(state)
{
    connect(&m_listener, &Listener::accepted, this, [this](Connection *connection) {
        // New connections take the limit from here; throttle() reaches only those already open.
        connection->throttle(m_faults.bytesPerSecond);
        connect(connection, &Connection::received, this,
                [this, connection] { readRequest(*connection); });
    });
}

void StreamServer::throttle(int bytesPerSecond)
{
    m_faults.bytesPerSecond = bytesPerSecond;
    for (Connection *connection : m_listener.connections())
        connection->throttle(bytesPerSecond);
}

void StreamServer::closeAfter(int sequences, int responses)
{
    m_faults.closeAfter = sequences;
    m_faults.closesLeft = responses;
    pumpFeeds();
}

void StreamServer::sendStatus(int word, int sequences)
{
    m_faults.status = word;
    m_faults.statusAfter = sequences;
    pumpFeeds();
}

void StreamServer::heal()
{
    m_faults = {};
    // Open connections hold a limit of their own, which clearing m_faults does not lift.
    throttle(0);
    pumpFeeds();
    if (!m_listener.listen())
        qWarning("The stream server cannot listen on %s again", qPrintable(address()));
}

QList<StreamRequest> StreamServer::requests(RequestKind kind) const
{
    QList<StreamRequest> requests = m_requests;
    requests.removeIf([kind](const StreamRequest &request) { return request.kind != kind; });
    return requests;
}

QList<StreamRequest> StreamServer::batches() const
{
    QList<StreamRequest> requests = m_requests;
    requests.removeIf([](const StreamRequest &request) { return !request.isBatch(); });
    return requests;
}

void StreamServer::readRequest(Connection &connection)
{
    const QByteArray &bytes = connection.inbox();
    if (bytes.startsWith('{')) {
        connection.disconnect(this);
        auto *commands = new CommandChannel(connection, m_state, m_faults);
        connect(commands, &CommandChannel::commandReceived, this, &StreamServer::record);
        // The bytes that led here are already in the inbox, so the channel has to be told to read
        // them. The signal is connected first so that this command is recorded too.
        commands->read();
    } else if (const auto http = parseHttpRequest(bytes)) {
        StreamRequest request = StreamRequest::fromHttpTarget(QString::fromUtf8(http->target));
        request.userAgent = QString::fromUtf8(http->headers.value("user-agent"));
        request.wellFormed &=
            http->method == "GET" && http->headers.value("host") == address().toLatin1();
        take(connection, request, true);
    } else if (!bytes.startsWith("GET ") && isWholeRawRequest(bytes)) {
        // An HTTP head that is still arriving may already hold "&p3=" in its target. The test for
        // "GET " leaves it waiting instead of reading it as a raw request.
        take(connection, StreamRequest::fromRawText(QString::fromUtf8(bytes)), false);
    }
}

void StreamServer::take(Connection &connection, StreamRequest request, bool overHttp)
{
    // Ends the calls of readRequest() for this connection, so that later bytes cannot start a
    // second request.
    connection.disconnect(this);
    if (request.wellFormed && request.kind != RequestKind::Segment)
        admit(request, m_state);

    // Either a whole response, or the head of one that a feed goes on with.
    QByteArray response;
    bool feeds = false;
    // The order decides what the client sees: a block hides a refusal, and a refused progressive
    // stream leaves by the 403 branch, so only batches get the status record.
    if (!request.wellFormed) {
        response = overHttp ? httpError(400) : QByteArray();
    } else if (m_faults.blockedKinds.contains(request.kind)) {
        response =
            overHttp && request.kind != RequestKind::HttpSocket ? httpError(403) : QByteArray();
    } else if (request.refusal && !request.isBatch()) {
        response = httpError(403);
    } else if (request.isBatch() || request.kind == RequestKind::Progressive) {
        response = overHttp ? httpHead(200, kFlvType) : QByteArray();
        feeds = !request.refusal;
        // A batch is marked with the closing status only if it is long enough: with the status due
        // after 5 sequences, a count of 5 ends without it and a count of 6 gets it. A progressive
        // stream has no count to compare.
        if (request.refusal)
            response += Feed::statusRecord(request.refusal);
        else if (m_faults.status && (!request.isBatch() || m_faults.statusAfter < request.count))
            request.closingStatus = m_faults.status;
    } else {
        response = documentFor(request);
    }

    request.blocked = request.wellFormed && m_faults.blockedKinds.contains(request.kind);
    request.unanswered = m_faults.silences(request.kind);
    // Comes after documentFor(), which may change the request, and before the early return, so
    // that silenced requests are recorded too.
    record(request);
    if (request.unanswered)
        return;
    // The timer may fire after take() has returned, so the request and the response are copied.
    // The response is the one chosen on arrival, even if the faults change during the delay.
    const auto respond = [this, &connection, request, response, feeds] {
        connection.send(response);
        if (feeds)
            startFeed(connection, request);
        else
            connection.finish();
    };
    if (m_faults.delay > 0ms)
        Timer::singleShot(m_faults.delay, &connection, respond);
    else
        respond();
}

QByteArray StreamServer::documentFor(StreamRequest &request)
{
    switch (request.kind) {
    case RequestKind::Playlist: {
        const QByteArray playlist = m_playlists.playlist(request, m_state.now());
        m_state.sessions[request.sessionId].firstSequence = request.playback->firstSequence;
        return m_faults.status ? httpError(403)
                               : httpResponse("application/vnd.apple.mpegurl", playlist);
    }
    case RequestKind::Segment: {
        const auto segment = m_playlists.segment(request);
        return segment ? httpResponse("video/mp2t", *segment) : httpError(404);
    }
    case RequestKind::Preview:
        return httpResponse("image/jpeg", Clips::built().still(request.recording->channelId));
    case RequestKind::Snapshot:
        return httpResponse("application/octet-stream", snapshotOf(request));
    // Only reports get here, and an empty body is their whole answer.
    default:
        return httpResponse("text/plain", {});
    }
}

void StreamServer::startFeed(Connection &connection, const StreamRequest &request)
{
    // A batch that asks for the header starts at the first sequence of the playback. So does a
    // progressive stream, whose offset keeps its default of -1.
    const int sequence =
        request.timeOffset < 0 ? request.playback->firstSequence : request.sequence;
    new Feed(connection, m_state, m_faults, request, sequence);
}

void StreamServer::record(const StreamRequest &request)
{
    // Appended before the signal, so that a slot finds the request in requests().
    m_requests.append(request);
    emit requestReceived(request);
}

void StreamServer::pumpFeeds()
{
    // A feed is found only while it descends from m_listener in the object tree.
    for (Feed *feed : m_listener.findChildren<Feed *>())
        feed->pump();
}

} // namespace orvelin::devserver
