#pragma once

#include "platform/net/HttpStream.h"

#include "platform/base/Timer.h"

#include <QSaveFile>

#include <memory>

namespace orvelin {

/// Fetches an update package into one private file. The file is never executable and never run.
class PackageDownload final : public QObject
{
    Q_OBJECT

public:
    /// The numbers are the codes of the extension's "UPS" status.
    enum class State {
        Idle = 0,
        Running = 10,
        Finished = 11,
        NetworkFailed = 13,
        StorageFailed = 14
    };

    explicit PackageDownload(QString path);

    /// Abandons a running download, if any.
    void start(const QUrl &address);

    State state() const { return m_state; }
    /// 0 if the server did not tell.
    qint64 length() const { return m_length; }
    qint64 received() const { return m_received; }

signals:
    void lengthKnown();
    void progressed();
    void ended();

private:
    void store(const QByteArray &bytes);
    void end(State state);

    QString m_path;
    HttpStream m_stream;
    Timer m_silence;
    std::unique_ptr<QSaveFile> m_file;
    State m_state = State::Idle;
    qint64 m_length = 0;
    qint64 m_received = 0;
};

} // namespace orvelin
