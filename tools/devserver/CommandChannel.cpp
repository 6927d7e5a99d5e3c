/*
 * Reads a command socket as a preamble, which names the session and ends at the first colon,
 * followed by commands with no separator. read() waits for the preamble, then splits the rest of
 * the inbox, works out each reply, announces the command by signal and sends the reply after the
 * configured delay. Session data lives in the shared ServiceState, while the session id and the
 * challenge belong to this one connection.
 */
#include "devserver/CommandChannel.h"

#include "devserver/Admission.h"
#include "devserver/Connection.h"
#include "devserver/Token.h"
#include "platform/base/Literals.h"
#include "platform/base/Timer.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace orvelin::devserver {
namespace {

constexpr auto kProtocolTag = "{531FFC6F-9348-4132-8BFE-E9E57450BC8A}"_L1;
// Must be as long as kProtocolTag, because readPreamble() cuts the session id at that one length
// for both.
constexpr auto kOlderProtocolTag = "{65F23688-78D5-4442-9106-74D1EFCA0DBC}"_L1;

} // namespace

CommandChannel::CommandChannel(Connection &connection, ServiceState &state,
                               const StreamFaults &faults)
    : QObject(&connection)
    , m_connection(connection)
    , m_state(state)
    , m_faults(faults)
{
    // The signal tells of new arrivals only. Bytes that were in the inbox before this object
    // existed wait until read() is called or more data comes.
    connect(&connection, &Connection::received, this, &CommandChannel::read);
}

void CommandChannel::read()
{
    // Tests whether an id was read, not whether it is empty: a preamble with nothing after the tag
    // still counts.
    if (!m_sessionId && !readPreamble())
        return;

    // Nothing separates commands, and two may arrive together.
    static const QRegularExpression command(uR"(([OPASRX]|!:-?\d{1,10})|.+)"_s,
                                            QRegularExpression::DotMatchesEverythingOption);
    // "PS!:42" gives three commands. Anything unknown matches `.+` to the end of the data, so
    // "PQS" gives "P" and then "QS" as one malformed command. The inbox is emptied first, so no
    // command is read twice.
    for (const QRegularExpressionMatch &match :
         command.globalMatch(QString::fromUtf8(std::exchange(m_connection.inbox(), {})))) {
        StreamRequest request{.kind = RequestKind::Command,
                              .text = match.captured(),
                              .wellFormed = match.hasCaptured(1),
                              .sessionId = *m_sessionId};
        // The reply is made before the signal, since replyTo() may set the request's refusal,
        // which listeners should see.
        const QByteArray reply = request.wellFormed ? replyTo(request).toUtf8() : QByteArray();
        request.blocked = m_faults.blockedKinds.contains(RequestKind::Command);
        request.unanswered = !request.blocked && m_faults.silences(RequestKind::Command);
        emit commandReceived(request);

        if (!request.wellFormed || m_faults.blockedKinds.contains(RequestKind::Command)) {
            m_connection.finish();
            return;
        }
        if (!m_faults.silences(RequestKind::Command))
            Timer::singleShot(m_faults.delay, this, [this, reply] { m_connection.send(reply); });
    }
}

bool CommandChannel::readPreamble()
{
    QByteArray &inbox = m_connection.inbox();
    const qsizetype end = inbox.indexOf(':');
    // The bytes stay in the inbox, and the next arrival tries again with the longer text.
    if (end < 0)
        return false;

    const QString preamble = QString::fromUtf8(inbox.left(end));
    if (!preamble.startsWith(kProtocolTag) && !preamble.startsWith(kOlderProtocolTag)) {
        emit commandReceived({.kind = RequestKind::Command, .text = preamble});
        m_connection.finish();
        return false;
    }
    m_sessionId = preamble.mid(kProtocolTag.size());
    // Commands that came in the same packet stay behind the colon for read() to take up.
    inbox.remove(0, end + 1);
    return true;
}

QString CommandChannel::replyTo(StreamRequest &request)
{
    const auto session = m_state.sessions.find(*m_sessionId);
    switch (request.text.front().toLatin1()) {
    case 'O':
    case 'X':
        // An unknown session is answered with -1, as in "O:-1".
        return u"%1:%2"_s.arg(request.text)
            .arg(session != m_state.sessions.end() ? session->second.firstSequence : -1);
    case 'P':
        // One challenge to a connection, so that an answer overtaken by another "P" still fits.
        if (!m_challenge)
            m_challenge =
                QRandomGenerator::global()->bounded(1, std::numeric_limits<qint32>::max());
        return u"P:1:%1"_s.arg(*m_challenge);
    case 'S':
        // A status set as a fault wins over the session's own.
        return u"S:%1"_s.arg(m_faults.status.value_or(sessionStatus(m_state, *m_sessionId)));
    case '!':
        return checkAnswer(request);
    default:
        return request.text + ":1"_L1;
    }
}

QString CommandChannel::checkAnswer(StreamRequest &request)
{
    // An answer without an earlier "P" is wrong, as there is no challenge to compare with. mid(2)
    // skips the "!:".
    const bool right =
        m_challenge && !m_faults.refuseChallenge
        && request.text.mid(2).toInt()
               == challengeAnswer(*m_challenge, *m_sessionId, m_state.keys.challengeAddend);
    if (right)
        return u"!:1"_s;

    request.refusal = kStatusChallengeMismatch;
    // The mismatch is stored in the shared session too, so it outlasts this connection.
    if (const auto session = m_state.sessions.find(*m_sessionId); session != m_state.sessions.end())
        session->second.status = kStatusChallengeMismatch;
    return u"!:0"_s;
}

} // namespace orvelin::devserver
