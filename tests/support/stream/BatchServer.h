#pragma once

#include <QByteArray>
#include <QTcpServer>

#include <functional>

namespace orvelin::test {

/// A loopback stream server that knows of the protocol only what a hostile one would: it reads
/// each request far enough to tell which sequences are asked for, answers with whatever the test
/// makes of that, all at once, and closes.
class BatchServer final : public QObject
{
public:
    struct Ask
    {
        int timeOffset = 0;
        int next = 0;
        int count = 0;
        /// Between the sequences of one connection.
        int step = 1;
        /// The older form has no worker field, and its header another layout.
        bool olderForm = false;
    };
    using Answer = std::function<QByteArray(const Ask &)>;

    explicit BatchServer(Answer answer);

    /// As a stream server's address is given: "host:port".
    QString address() const;
    int requests() const { return m_requests; }

    static QByteArray status(int word);
    /// The FLV file header goes after it.
    static QByteArray header(const Ask &ask, int firstSequence);
    /// The sequence's FLV tags go after it.
    static QByteArray data(int index);
    /// Puts the length in.
    static QByteArray record(QByteArray payload);
    /// Complete records of all the sequences asked for, each holding `flv`.
    static QByteArray batch(const Ask &ask, const QByteArray &flv);
    /// A video tag that declares 16 MiB, in 1,000 bytes.
    static QByteArray overdeclaredTag();

private:
    void serve(QTcpSocket *socket);

    Answer m_answer;
    QTcpServer m_server;
    int m_requests = 0;
};

} // namespace orvelin::test
