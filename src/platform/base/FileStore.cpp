#include "platform/base/FileStore.h"

#include "platform/base/Literals.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvelin {
namespace {

/// Far above any store of ours; what is larger was not written by this program.
constexpr qint64 kLargestStore = 16 << 20;

/// Closes a descriptor, unless it has been released, and tells whether that went well.
class Descriptor final
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor() { close(); }

    int get() const { return m_fd; }
    bool close() { return m_fd < 0 || ::close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *next = bytes.constData();
    for (qsizetype left = bytes.size(); left > 0;) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        next += written;
        left -= written;
    }
    return true;
}

/// Writes the bytes to a new file beside `target` and, once they are on the disk, puts that file
/// in its place. Leaves `errno` set when it fails.
bool replaceFile(const QByteArray &target, const QByteArray &bytes)
{
    QByteArray temporary = target + ".XXXXXX";
    Descriptor file(::mkstemp(temporary.data())); // mode 0600
    if (file.get() < 0)
        return false;
    const bool written = writeAll(file.get(), bytes) && ::fsync(file.get()) == 0 && file.close()
                         && ::rename(temporary.constData(), target.constData()) == 0;
    if (!written) {
        const int error = errno;
        ::unlink(temporary.constData());
        errno = error;
        return false;
    }
    // So that the new name also survives a power cut; the file itself is complete either way.
    const QByteArray directory = QFile::encodeName(QFileInfo(QFile::decodeName(target)).path());
    if (const Descriptor folder(::open(directory.constData(), O_RDONLY | O_DIRECTORY));
        folder.get() >= 0)
        ::fsync(folder.get());
    return true;
}

} // namespace

FileStore::FileStore(const QString &directory, const QString &name)
    : m_path(QDir(directory).filePath(name + ".json"_L1))
{}

ValueRecord FileStore::load() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(file.read(kLargestStore));
    if (!document.isObject()) {
        setAside();
        return {};
    }
    return Value::fromJson(document.object()).toRecord();
}

bool FileStore::save(const ValueRecord &entries)
{
    const QByteArray json = QJsonDocument(Value(entries).toJson().toObject()).toJson();
    errno = 0;
    const bool saved = makePrivateDirectory(QFileInfo(m_path).path())
                       && replaceFile(QFile::encodeName(m_path), json);
    if (!saved)
        qWarning("Cannot write %s: %s", qPrintable(m_path), std::strerror(errno));
    return saved;
}

void FileStore::setAside() const
{
    QString aside = m_path + ".damaged"_L1;
    for (int n = 2; QFile::exists(aside); ++n)
        aside = m_path + ".damaged-"_L1 + QString::number(n);
    if (QFile::rename(m_path, aside))
        qWarning("%s is damaged and was moved to %s", qPrintable(m_path), qPrintable(aside));
}

bool makePrivateDirectory(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    const QString parent = info.absolutePath();
    if (parent != info.absoluteFilePath() && !makePrivateDirectory(parent))
        return false;
    return ::mkdir(QFile::encodeName(info.absoluteFilePath()).constData(), S_IRWXU) == 0
           || errno == EEXIST;
}

} // namespace orvelin
