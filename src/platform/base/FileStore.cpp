#include "platform/base/FileStore.h"

#include "platform/base/BaseTrace.h"
#include "platform/base/Literals.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace orvelin {
namespace {

/// Far above any store of ours; what is larger was not written by this program.
constexpr qint64 kLargestStore = 16 << 20;
/// As many links as the system itself follows in one path.
constexpr int kMostLinks = 40;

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
    int release() { return std::exchange(m_fd, -1); }
    bool close() { return m_fd < 0 || ::close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return "."_ba;
    return slash == 0 ? "/"_ba : path.left(slash);
}

/// Also a link that leads nowhere.
bool exists(const QByteArray &path)
{
    struct stat status = {};
    return ::lstat(path.constData(), &status) == 0;
}

bool isRegularFile(const struct stat &status)
{
    return S_ISREG(status.st_mode);
}

/// Null, with errno set, if the link cannot be read.
QByteArray readLink(const QByteArray &link)
{
    QByteArray target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(link.constData(), target.data(), size_t(target.size()));
    if (length < 0)
        return {};
    if (length == target.size()) {
        errno = ENAMETOOLONG;
        return {};
    }
    target.truncate(length);
    return target;
}

/// Opens a regular file to read, but nothing that could make it wait. -1, with errno set, where it
/// cannot be opened; a pipe, a device or a socket put in its place after it was looked at is
/// refused with errno 0, as no store of ours.
int openRegularFile(const QByteArray &path)
{
    Descriptor file(
        ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0)
        return -1;
    struct stat status = {};
    if (::fstat(file.get(), &status) != 0)
        return -1;
    if (!isRegularFile(status)) {
        errno = 0;
        return -1;
    }
    return file.release();
}

/// Null, with errno set as by openRegularFile(), where the file cannot be read.
std::optional<QByteArray> readRegularFile(const QByteArray &path)
{
    const Descriptor file(openRegularFile(path));
    if (file.get() < 0)
        return std::nullopt;
    QByteArray bytes;
    std::array<char, 1 << 16> chunk{};
    while (bytes.size() < kLargestStore) {
        const ssize_t read = ::read(file.get(), chunk.data(), chunk.size());
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            break;
        bytes.append(chunk.data(), read);
    }
    return bytes;
}

/// Whether something that stands in the way of reading a file is worth telling: the file is there
/// but may not be read, or reading it fails. A file that went away, or that a link or a stranger
/// took the place of, is looked at again by the next call.
bool keepsItsBytesFromUs(int error)
{
    return error != 0 && error != ENOENT && error != ELOOP;
}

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
    if (const Descriptor folder(
            ::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        folder.get() >= 0)
        ::fsync(folder.get());
    return true;
}

SaveResult failure(int error, const QString &file, const QString &folder)
{
    qCWarning(lcBase, "Cannot write %s: %s", qPrintable(file), std::strerror(error));
    return SaveResult::failed(error, folder);
}

} // namespace

FileStore::FileStore(const QString &directory, const QString &name)
    : m_path(QDir(directory).filePath(name + ".json"_L1))
{}

QByteArray FileStore::target() const
{
    QByteArray path = QFile::encodeName(m_path);
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat status = {};
        if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        const QByteArray next = readLink(path);
        if (next.isNull())
            return {};
        path = next.startsWith('/') ? next : folderOf(path) + '/' + next;
    }
    errno = ELOOP;
    return {};
}

ValueRecord FileStore::load() const
{
    // A link that leads round in a loop is as good as no store.
    const QByteArray file = target();
    struct stat status = {};
    if (file.isNull() || ::lstat(file.constData(), &status) != 0)
        return {};
    if (!isRegularFile(status)) {
        putAsideStranger(file);
        return {};
    }
    const std::optional<QByteArray> bytes = readRegularFile(file);
    if (!bytes) {
        if (keepsItsBytesFromUs(errno))
            reportUnreadable(file, errno);
        return {};
    }
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    if (!document.isObject()) {
        setAside(file, "is damaged");
        return {};
    }
    return Value::fromJson(document.object()).toRecord();
}

SaveResult FileStore::save(const ValueRecord &entries)
{
    const QByteArray json = QJsonDocument(Value(entries).toJson().toObject()).toJson();
    const QString directory = QFileInfo(m_path).path();
    errno = 0;
    QByteArray file;
    if (makePrivateDirectory(directory))
        file = target();
    if (file.isNull())
        return failure(errno, m_path, directory);

    const QString folder = QFile::decodeName(folderOf(file));
    if (struct stat status = {};
        ::lstat(file.constData(), &status) == 0 && !isRegularFile(status)) {
        putAsideStranger(file);
        if (file != QFile::encodeName(m_path))
            return SaveResult::notAFile(folder);
    }
    if (const int error = unreadable(file))
        return SaveResult::unreadable(error, folder);
    errno = 0;
    if (!replaceFile(file, json))
        return failure(errno, QFile::decodeName(file), folder);
    return {};
}

void FileStore::remove()
{
    const QByteArray file = target();
    struct stat status = {};
    if (!file.isNull() && ::lstat(file.constData(), &status) == 0 && isRegularFile(status)
        && unreadable(file) == 0)
        ::unlink(file.constData());
}

int FileStore::unreadable(const QByteArray &file) const
{
    const Descriptor opened(openRegularFile(file));
    const int error = errno;
    if (opened.get() >= 0 || !keepsItsBytesFromUs(error))
        return 0;
    reportUnreadable(file, error);
    return error;
}

void FileStore::reportUnreadable(const QByteArray &file, int error) const
{
    if (!std::exchange(m_unreadableReported, true)) {
        qCWarning(lcRefusal,
                  "%s cannot be read: %s; it is left as it is, and what it holds is not "
                  "used until it can be read",
                  file.constData(), std::strerror(error));
    }
}

void FileStore::setAside(const QByteArray &file, const char *why) const
{
    QByteArray aside = file + ".damaged";
    for (int n = 2; exists(aside); ++n)
        aside = file + ".damaged-" + QByteArray::number(n);
    // Only renamed, never opened: it need not be a file at all.
    if (::rename(file.constData(), aside.constData()) == 0) {
        qCWarning(lcRefusal, "%s %s and was moved to %s; what it held is not used",
                  file.constData(), why, aside.constData());
    }
}

void FileStore::putAsideStranger(const QByteArray &file) const
{
    if (file == QFile::encodeName(m_path))
        return setAside(file, "is not a regular file");
    if (!std::exchange(m_strangerReported, true)) {
        qCWarning(lcRefusal, "%s leads to %s, which is not a regular file; it is left alone",
                  qPrintable(m_path), file.constData());
    }
}

bool makePrivateDirectory(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    const QString parent = info.absolutePath();
    if (parent != info.absoluteFilePath() && !makePrivateDirectory(parent))
        return false;
    if (::mkdir(QFile::encodeName(info.absoluteFilePath()).constData(), S_IRWXU) == 0)
        return true;
    if (errno == EEXIST && !QFileInfo(info.absoluteFilePath()).isDir())
        errno = ENOTDIR;
    return errno == EEXIST;
}

} // namespace orvelin
