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
    /// Mounted on an existing folder, which shows its own content again afterwards.
    SmallDisk(qint64 bytes, const QString &folder);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_path; }

    /// Takes all free space but about `left` bytes with a file of its own.
    void fill(qint64 left = 0);
    qint64 freeBytes() const;
    /// From now on nothing on it can be changed, not even by root. False if that failed.
    bool makeReadOnly();

private:
    void mount(qint64 bytes);

    QTemporaryDir m_directory;
    QString m_path;
    bool m_mounted = false;
};

} // namespace orvelin::test
