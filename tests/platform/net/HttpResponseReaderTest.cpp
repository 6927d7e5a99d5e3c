/*
 * Feeds whole responses to HttpResponseReader in pieces of chosen sizes, and compares the unframed
 * body and the final state. The first test covers the ways in which a body can be delimited, cut
 * short or malformed; the second covers the bounds on what the reader accepts before it gives up.
 */
#include "platform/net/HttpResponseReader.h"
#include "support/base/Printers.h"

#include <gmock/gmock.h>

namespace orvelin {
namespace {

using State = HttpResponseReader::State;

struct Reading
{
    QByteArray body;
    State state;
};

/// Feeds the response in pieces of `piece` bytes, and then the end of the connection.
Reading read(const QByteArray &response, qsizetype piece, bool closed = true)
{
    HttpResponseReader reader;
    QByteArray body;
    for (qsizetype at = 0; at < response.size(); at += piece)
        body += reader.take(response.mid(at, piece));
    if (closed)
        reader.takeEnd();
    // The state is read after takeEnd(), which matters for a body that only the close delimits:
    // "until close" could not be Ended before it.
    return {body, reader.state()};
}

TEST(HttpResponseReader, UnframesEveryKindOfBodyInAnyChunking)
{
    // A body that falls short stays in State::Body even after the connection's end, which is how a
    // truncated answer is told from a whole one. Bytes after a complete body are left out: of
    // "whole and more", five bytes are kept.
    const struct
    {
        const char *name;
        QByteArray response;
        QByteArray body;
        State state;
    } cases[] = {
        {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nwhole and more", "whole",
         State::Ended},
        {"short", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nshort", "short", State::Body},
        {"until close", "HTTP/1.0 200 OK\n\nall of it", "all of it", State::Ended},
        {"chunks",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
         "3;x=y\r\none\r\n4\r\n two\r\n0\r\nTrailer: t\r\n\r\nafter",
         "one two", State::Ended},
        {"chunks cut", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhal", "hal",
         State::Body},
        {"provisional", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 204 No Content\r\n\r\n", "",
         State::Ended},
        {"bad chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", "",
         State::Broken},
        {"bad length", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", "", State::Broken},
        {"not http", "SSH-2.0-OpenSSH\r\n\r\n", "", State::Broken},
    };
    for (const auto &c : cases) {
        // Pieces of 1 split every line end and chunk size, and 4096 holds each of these responses
        // whole.
        for (const qsizetype piece : {1, 7, 4096}) {
            const Reading reading = read(c.response, piece);
            EXPECT_EQ(reading.body, c.body) << c.name << " in pieces of " << piece;
            EXPECT_EQ(reading.state, c.state) << c.name << " in pieces of " << piece;
        }
    }
}

TEST(HttpResponseReader, BreaksBeyondItsBoundsAndHoldsNoMore)
{
    // A line has 113 bytes, so 700 of them make 79100 and must break the reader, while the 500
    // used further down make 56500 and must pass.
    const QByteArray line = "X-Padding: " + QByteArray(100, 'p') + "\r\n";
    const QByteArray endlessHead = "HTTP/1.1 200 OK\r\n" + line.repeated(700);
    // Zeros keep the chunk's size at nought however many arrive, so only a bound on the line's
    // length can stop them.
    const QByteArray endlessChunkSize =
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + QByteArray(5000, '0');
    const QByteArray endlessTrailer =
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n" + line.repeated(700);
    // The connection is left open, so the break comes from the bound and not from an early end.
    for (const QByteArray &response : {endlessHead, endlessChunkSize, endlessTrailer})
        EXPECT_EQ(read(response, 1000, false).state, State::Broken) << response.left(60).data();

    const QByteArray largestHead = "HTTP/1.1 200 OK\r\n" + line.repeated(500) + "\r\n";
    ASSERT_LT(largestHead.size(), HttpResponseReader::kLargestHead);
    EXPECT_EQ(read(largestHead + "body", 1000).body, "body");
}

} // namespace
} // namespace orvelin
