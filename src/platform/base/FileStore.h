#pragma once

#include "platform/base/Store.h"

namespace orvelin {

/// The store "<directory>/<name>.json", readable by its owner only. It keeps no copy: every call
/// goes to the file, which a save replaces atomically. A damaged file is set aside.
class FileStore final : public Store
{
public:
    FileStore(const QString &directory, const QString &name);

    ValueRecord load() const override;
    /// The file changes only once the new entries have all reached the disk; a save that fails,
    /// as on a full disk, leaves it as it was.
    bool save(const ValueRecord &entries) override;

    QString path() const { return m_path; }

private:
    void setAside() const;

    QString m_path;
};

/// Creates the directory and those of its parents that are missing, each for its owner alone.
/// True if the directory exists afterwards.
bool makePrivateDirectory(const QString &path);

} // namespace orvelin
