/*
 * Mounts a tmpfs of a given size on a temporary or existing folder, fills it on request and
 * detaches it at the end. A failed mount is only remembered, so callers must ask whether it is
 * mounted before they fill it: otherwise the filler would grow on the disk below.
 */
#include "support/base/SmallDisk.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace orvelin::test {
namespace {

const QByteArray kFillerName = "/filler";

} // namespace

// The directory member is declared before the path, so it already exists when its path is read
// here.
SmallDisk::SmallDisk(qint64 bytes)
    : m_path(m_directory.path())
{
    mount(bytes);
}

SmallDisk::SmallDisk(qint64 bytes, const QString &folder)
    : m_path(folder)
{
    mount(bytes);
}

void SmallDisk::mount(qint64 bytes)
{
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    m_mounted =
        ::mount("tmpfs", QFile::encodeName(path()).constData(), "tmpfs", 0, options.constData())
        == 0;
}

bool SmallDisk::makeReadOnly()
{
    return m_mounted
           && ::mount(nullptr, QFile::encodeName(path()).constData(), nullptr,
                      MS_REMOUNT | MS_RDONLY, nullptr)
                  == 0;
}

SmallDisk::~SmallDisk()
{
    // This runs before the members are destroyed, so the temporary directory is removed only after
    // the detach, which works even while files are open.
    if (m_mounted)
        ::umount2(QFile::encodeName(path()).constData(), MNT_DETACH);
}

void SmallDisk::fill(qint64 left)
{
    const QByteArray filler = QFile::encodeName(path()) + kFillerName;
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    ASSERT_GE(fd, 0);
    const QByteArray block(4096, 'f');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    // Whatever a full page did not take.
    while (::write(fd, block.constData(), 1) > 0) {
    }
    const off_t size = ::lseek(fd, 0, SEEK_END);
    // Space comes free in whole pages. With pages of 4096 bytes, a filler of 16384 and 5000 to
    // leave, the file shrinks to 11384, which still takes three pages, so 4096 bytes come free.
    if (left > 0)
        ASSERT_EQ(::ftruncate(fd, std::max<off_t>(0, size - off_t(left))), 0);
    ::close(fd);
}

qint64 SmallDisk::freeBytes() const
{
    struct statvfs status = {};
    if (::statvfs(QFile::encodeName(path()).constData(), &status) != 0)
        return -1;
    // A full disk gives 0, which stays distinct from the -1 of a failed query.
    return qint64(status.f_bavail) * qint64(status.f_frsize);
}

} // namespace orvelin::test
