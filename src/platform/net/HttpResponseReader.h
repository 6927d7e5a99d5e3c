#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace orvelin {

/// Reads one HTTP/1.1 response from the bytes of its connection, in any chunking. The body passes
/// through, unframed; of the rest it keeps no more than a head's worth, so a server that never ends
/// its head or a chunk's framing breaks the response instead of filling the memory.
class HttpResponseReader final
{
public:
    static constexpr qsizetype kLargestHead = 64 * 1024;

    enum class State {
        Head,   ///< The final head has not arrived yet.
        Body,   ///< More of the body may come.
        Ended,  ///< The body is complete; what follows it is no part of the response.
        Broken, ///< Not HTTP, or beyond a bound; `problem()` says which.
    };

    /// The answer to a HEAD request has no body, whatever its head announces.
    explicit HttpResponseReader(bool toHeadRequest = false)
        : m_toHeadRequest(toHeadRequest)
    {}

    /// Reads what has arrived and returns the body bytes among it.
    QByteArray take(const QByteArray &bytes);
    /// The connection has closed. A body that runs until then is complete now; any other that has
    /// not ended stays short.
    void takeEnd();

    State state() const { return m_state; }
    QString problem() const { return m_problem; }

    /// From the final head on.
    int status() const { return m_status; }
    /// The value of the first header of that name, whose case does not matter; empty if none.
    QByteArray header(const QByteArray &name) const;
    /// The announced length of the body, if the head gave one.
    std::optional<qint64> contentLength() const;

private:
    enum class Framing { Length, Chunks, UntilClose };
    enum class ChunkPart { Size, Data, DataEnd, Trailer };

    void readHead();
    bool parseHead(const QByteArray &head);
    void readBody(QByteArray &body);
    void readChunks(QByteArray &body);
    void breakWith(const QString &problem);

    bool m_toHeadRequest;
    State m_state = State::Head;
    QString m_problem;
    QByteArray m_pending; ///< The unfinished head, or chunk framing.
    qsizetype m_headScanned = 0;
    int m_status = 0;
    QList<std::pair<QByteArray, QByteArray>> m_headers;
    Framing m_framing = Framing::UntilClose;
    qint64 m_left = 0; ///< Of the body, or of the present chunk.
    ChunkPart m_chunkPart = ChunkPart::Size;
    qsizetype m_trailerSize = 0;
};

} // namespace orvelin
