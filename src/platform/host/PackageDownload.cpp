/*
 * Streams a package into a save file that takes its final name only on commit. The first bytes
 * create the file, later ones extend it, and each arrival restarts the silence timer. Success and
 * failure alike leave through one exit, which stops timer and stream before it tells the
 * listeners.
 */
#include "platform/host/PackageDownload.h"

#include "platform/base/FileStore.h"

#include <QFileInfo>
#include <QPointer>

namespace orvelin {
namespace {

constexpr auto kLongestSilence = 30s;
constexpr qint64 kLargestPackage = 1 << 30;

} // namespace

PackageDownload::PackageDownload(QString path)
    : m_path(std::move(path))
    , m_silence(Timer::SingleShot, kLongestSilence, [this] { end(State::NetworkFailed); })
{
    connect(&m_stream, &HttpStream::dataReceived, this, &PackageDownload::store);
    connect(&m_stream, &HttpStream::failed, this, [this] { end(State::NetworkFailed); });
    connect(&m_stream, &HttpStream::completed, this, [this](bool truncated) {
        if (truncated || !m_file)
            end(State::NetworkFailed);
        else
            // A failure of the last write shows only in the flush.
            end(m_file->flush() && m_file->commit() ? State::Finished : State::StorageFailed);
    });
}

void PackageDownload::start(const QUrl &address)
{
    // Dropping an uncommitted save file discards what an earlier download had written.
    m_file.reset();
    m_state = State::Running;
    m_length = 0;
    m_received = 0;
    m_silence.start();
    m_stream.load(address);
}

void PackageDownload::store(const QByteArray &bytes)
{
    // The limit is on the gap between two arrivals, not on the whole download.
    m_silence.start();
    const bool first = !m_file;
    if (first) {
        m_length = m_stream.contentLength().value_or(0);
        m_file = std::make_unique<QSaveFile>(m_path);
        if (!makePrivateDirectory(QFileInfo(m_path).path()) || !m_file->open(QIODevice::WriteOnly)
            || !m_file->setPermissions(QFile::ReadOwner | QFile::WriteOwner))
            return end(State::StorageFailed);
    }
    m_received += bytes.size();
    if (m_received > kLargestPackage || m_file->write(bytes) != bytes.size())
        return end(State::StorageFailed);

    // A listener may delete this object while it hears of the length, so the second signal needs
    // the check.
    const QPointer alive(this);
    if (first)
        emit lengthKnown();
    if (alive)
        emit progressed();
}

void PackageDownload::end(State state)
{
    m_silence.stop();
    m_stream.close();
    m_file.reset();
    // Set before the signal, so that listeners read the final state.
    m_state = state;
    emit ended();
}

} // namespace orvelin
