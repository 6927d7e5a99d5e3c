/*
 * Parses a response step by step as bytes arrive: take() gathers them in m_pending, readHead()
 * looks for a whole head, and readBody() strips the framing that parseHead() chose. Whatever is
 * incomplete stays in m_pending for the next call. Once the state is Ended or Broken, further
 * bytes are ignored. When the connection closes, takeEnd() must be called, since a body without a
 * length or chunks ends in no other way.
 */
#include "platform/net/HttpResponseReader.h"

#include "platform/base/Literals.h"

namespace orvelin {
namespace {

/// A chunk's size with its extensions, or one line of the trailer.
constexpr qsizetype kLongestFramingLine = 4 * 1024;

/// Where the head ends and how long its end mark is; servers may end lines with a bare LF.
std::optional<std::pair<qsizetype, qsizetype>> headEnd(const QByteArray &bytes, qsizetype from)
{
    // Returns the offset behind the blank line and the length of the end mark. In "A\r\n\r\n" the
    // first LF is at 2, so the result is 5 and 3; the CR left at the end of "A\r" is removed by
    // parseHead().
    for (qsizetype at = bytes.indexOf('\n', from); at >= 0; at = bytes.indexOf('\n', at + 1)) {
        if (at + 1 < bytes.size() && bytes[at + 1] == '\n')
            return std::pair(at + 2, 2);
        if (at + 2 < bytes.size() && bytes[at + 1] == '\r' && bytes[at + 2] == '\n')
            return std::pair(at + 3, 3);
    }
    return std::nullopt;
}

/// A line without its end, or nothing if it has not ended yet.
std::optional<QByteArray> takeLine(QByteArray &bytes, qsizetype &at)
{
    // `at` moves only past a whole line, so an unfinished one is looked for again from its start
    // when more bytes have come.
    const qsizetype end = bytes.indexOf('\n', at);
    if (end < 0)
        return std::nullopt;
    QByteArray line = bytes.mid(at, end - at);
    if (line.endsWith('\r'))
        line.chop(1);
    at = end + 1;
    return line;
}

} // namespace

QByteArray HttpResponseReader::take(const QByteArray &bytes)
{
    QByteArray body;
    if (m_state == State::Head) {
        m_pending += bytes;
        readHead();
        // The start of the body often arrives together with the head and is already in m_pending,
        // so it is read in the same call.
        if (m_state == State::Body)
            readBody(body);
    } else if (m_state == State::Body) {
        m_pending += bytes;
        readBody(body);
    }
    return body;
}

void HttpResponseReader::takeEnd()
{
    // A body with a length or chunks keeps its state here, which is how the caller can tell that
    // it was cut short.
    if (m_state == State::Body && m_framing == Framing::UntilClose)
        m_state = State::Ended;
}

QByteArray HttpResponseReader::header(const QByteArray &name) const
{
    for (const auto &[key, value] : m_headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

std::optional<qint64> HttpResponseReader::contentLength() const
{
    if (m_state == State::Head || m_framing != Framing::Length || m_toHeadRequest)
        return std::nullopt;
    bool valid = false;
    // Parsed again from the header, since m_left shrinks as the body comes in. A 204 or 304
    // without the header gives nothing, as an empty text is no number.
    const qint64 length = header("Content-Length").toLongLong(&valid);
    return valid ? std::optional(length) : std::nullopt;
}

void HttpResponseReader::readHead()
{
    // A provisional head leaves the state at Head, so the loop looks for the next head in the
    // bytes that remain.
    while (m_state == State::Head) {
        // Looks at each byte about once, however thinly the head trickles in.
        const auto end = headEnd(m_pending, qMax<qsizetype>(0, m_headScanned - 2));
        // The search went back two bytes because the longest end mark, LF CR LF, may have been
        // split between two calls.
        if (!end) {
            m_headScanned = m_pending.size();
            if (m_pending.size() > kLargestHead)
                breakWith(u"The answer's head is too large"_s);
            return;
        }
        m_headScanned = 0;
        // A head that arrives whole in one large piece skips the check above, so its length is
        // tested here too.
        if (end->first > kLargestHead) {
            breakWith(u"The answer's head is too large"_s);
            return;
        }
        const QByteArray head = m_pending.left(end->first - end->second);
        m_pending.remove(0, end->first);
        if (!parseHead(head))
            return;
    }
}

bool HttpResponseReader::parseHead(const QByteArray &head)
{
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // split() gives at least one part even for an empty text, so taking the first line and its
    // first word is always possible. The words after the status number are ignored.
    const QList<QByteArray> statusLine = lines.takeFirst().split(' ');
    bool valid = false;
    const int status = statusLine.size() >= 2 ? statusLine[1].toInt(&valid) : 0;
    if (!statusLine[0].startsWith("HTTP/1.") || !valid || status < 100 || status > 999) {
        breakWith(u"Not an HTTP answer"_s);
        return false;
    }
    // A provisional answer; the final one follows.
    if (status / 100 == 1)
        return true;

    m_status = status;
    for (const QByteArray &line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        // A line without a colon or without a name before it breaks the response, and so does a
        // continued header line that has no colon.
        if (colon <= 0) {
            breakWith(u"Not an HTTP answer"_s);
            return false;
        }
        m_headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }

    // Set even if there is no body: take() calls readBody() next, which finds 0 bytes left and
    // ends the response. The order of the tests matters: chunks take precedence over an announced
    // length, and a head with neither runs until the connection closes.
    m_state = State::Body;
    if (m_toHeadRequest || status == 204 || status == 304) {
        m_framing = Framing::Length;
        m_left = 0;
    } else if (header("Transfer-Encoding").toLower().contains("chunked")) {
        m_framing = Framing::Chunks;
    } else if (const QByteArray length = header("Content-Length"); !length.isEmpty()) {
        m_framing = Framing::Length;
        m_left = length.toLongLong(&valid);
        if (!valid || m_left < 0) {
            breakWith(u"The answer's length is no number"_s);
            return false;
        }
    } else {
        m_framing = Framing::UntilClose;
    }
    return true;
}

void HttpResponseReader::readBody(QByteArray &body)
{
    switch (m_framing) {
    case Framing::UntilClose:
        body += std::exchange(m_pending, {});
        return;
    case Framing::Length:
        // With 5 bytes left and 8 pending, the body gets 5 and the other 3 are dropped, being no
        // part of the response.
        body += m_pending.left(m_left);
        m_left -= qMin<qint64>(m_left, m_pending.size());
        m_pending.clear();
        if (m_left == 0)
            m_state = State::Ended;
        return;
    case Framing::Chunks:
        readChunks(body);
        return;
    }
}

void HttpResponseReader::readChunks(QByteArray &body)
{
    // In "5\r\nhello\r\n0\r\n\r\n" the size line sets 5, the data is copied, an empty line closes
    // the chunk, the size 0 leads to the trailer, and its empty line ends the body. Consumed bytes
    // are removed once, after the loop.
    qsizetype at = 0;
    while (m_state == State::Body && at < m_pending.size()) {
        if (m_chunkPart == ChunkPart::Data) {
            // A chunk may arrive in parts; m_left remembers across calls how much is still due.
            const qsizetype size = qMin<qint64>(m_left, m_pending.size() - at);
            body += m_pending.mid(at, size);
            at += size;
            m_left -= size;
            if (m_left == 0)
                m_chunkPart = ChunkPart::DataEnd;
            continue;
        }
        const qsizetype lineStart = at;
        const std::optional<QByteArray> line = takeLine(m_pending, at);
        if (!line) {
            // The bound is for a line that has not ended; without it a size line with no end would
            // pile up in m_pending.
            if (m_pending.size() - at > kLongestFramingLine)
                breakWith(u"The answer's framing is too large"_s);
            break;
        }
        switch (m_chunkPart) {
        case ChunkPart::Size: {
            bool valid = false;
            const qsizetype extensions = line->indexOf(';');
            const QByteArray size = (extensions < 0 ? *line : line->left(extensions)).trimmed();
            m_left = size.toLongLong(&valid, 16);
            // The size is hexadecimal, so 1A is 26. An empty line, a minus sign or a number too
            // large for 64 bits breaks the framing.
            if (!valid || m_left < 0) {
                breakWith(u"The answer's framing is broken"_s);
                return;
            }
            m_chunkPart = m_left == 0 ? ChunkPart::Trailer : ChunkPart::Data;
            break;
        }
        case ChunkPart::DataEnd:
            if (!line->isEmpty()) {
                breakWith(u"The answer's framing is broken"_s);
                return;
            }
            m_chunkPart = ChunkPart::Size;
            break;
        case ChunkPart::Trailer:
            // Trailer lines are dropped, but their sizes, line ends included, add up, so that a
            // stream of short lines can't go on for ever.
            m_trailerSize += at - lineStart;
            if (line->isEmpty())
                m_state = State::Ended;
            else if (m_trailerSize > kLargestHead)
                breakWith(u"The answer's trailer is too large"_s);
            break;
        case ChunkPart::Data:
            break;
        }
    }
    // Has no effect after breakWith(), which has emptied m_pending already.
    m_pending.remove(0, at);
}

void HttpResponseReader::breakWith(const QString &problem)
{
    m_state = State::Broken;
    m_problem = problem;
    m_pending.clear();
}

} // namespace orvelin
