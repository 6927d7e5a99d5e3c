#pragma once

#include "platform/base/Store.h"

namespace orvelin {

/// The store "<directory>/<name>.json", readable by its owner only. It keeps no copy: every call
/// goes to the file, which a save replaces atomically. A damaged file is set aside. A file that is
/// there but cannot be read, as one that its owner or the superuser made unreadable, is left as it
/// is: it loads as empty, and no save or removal touches it while it cannot be read. Each of these
/// is said once, on the category that is always heard, so that a user whose choices are gone
/// learns why.
///
/// Only a regular file is ever opened, and never in a way that could wait: something else in the
/// store's place (a pipe, a device, a socket, a folder) is set aside like a damaged file, and one
/// that a link leads to is left alone. A store that is a link is read and written through it: a
/// save replaces the file that the link leads to, in that file's folder, and keeps the link. A link
/// that leads nowhere, or round in a loop, is a missing store; a save then writes the file that it
/// names, if that file's folder exists, and fails for a loop.
class FileStore final : public Store
{
public:
    FileStore(const QString &directory, const QString &name);

    ValueRecord load() const override;
    /// The file changes only once the new entries have all reached the disk; a save that fails,
    /// as on a full disk, leaves it as it was.
    SaveResult save(const ValueRecord &entries) override;

    /// Deletes the file, also where a link leads, and keeps the link. A file that cannot be read
    /// is kept.
    void remove();

    QString path() const { return m_path; }

private:
    /// What stands at the end of the links, or a null array, with errno set, when it cannot be
    /// reached.
    QByteArray target() const;
    /// Moves what is in the way to a new name beside it.
    void setAside(const QByteArray &file, const char *why) const;
    /// Sets aside what is in the store's own place and is no regular file, or leaves what a link
    /// leads to, saying so once.
    void putAsideStranger(const QByteArray &file) const;

    /// The system's error number if `file` is there but cannot be read, saying so once; else 0.
    int unreadable(const QByteArray &file) const;
    void reportUnreadable(const QByteArray &file, int error) const;

    QString m_path;
    mutable bool m_strangerReported = false;
    mutable bool m_unreadableReported = false;
};

/// Creates the directory and those of its parents that are missing, each for its owner alone.
/// True if the directory exists afterwards; otherwise errno tells why.
bool makePrivateDirectory(const QString &path);

} // namespace orvelin
