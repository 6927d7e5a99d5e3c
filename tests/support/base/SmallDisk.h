#pragma once

#include <QString>
#include <QTemporaryDir>

namespace orvelin::test {

/// A file system of a few kilobytes of its own, to see what happens when a disk is full. Mounting
/// it needs the right to, which a test without it is skipped for.
class SmallDisk final
{
public:
    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_directory.path(); }

    /// Takes all free space but about `left` bytes with a file of its own.
    void fill(qint64 left = 0);
    qint64 freeBytes() const;

private:
    QTemporaryDir m_directory;
    bool m_mounted = false;
};

} // namespace orvelin::test
