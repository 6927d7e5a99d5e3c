#pragma once

#include <QString>

namespace orvelin {

/// What became of a save: true if the entries were kept, else why they were not and where.
class SaveResult final
{
public:
    enum class Problem {
        None,
        /// No room left: the disk, the quota or the file size limit.
        Full,
        /// The folder may not be written.
        ReadOnly,
        /// The store's place holds something that is no file, or a link that leads nowhere.
        NotAFile,
        /// The store is there but cannot be read, so it is not written over.
        Unreadable,
        Other,
    };

    /// Kept.
    SaveResult() = default;
    /// Not kept, for the system's error number `error`, in `folder`.
    static SaveResult failed(int error, const QString &folder);
    /// Not kept, since the store's place holds no regular file.
    static SaveResult notAFile(const QString &folder);
    /// Not kept, since the store in `folder` cannot be read, for the system's error number
    /// `error`.
    static SaveResult unreadable(int error, const QString &folder);

    explicit operator bool() const { return m_problem == Problem::None; }
    Problem problem() const { return m_problem; }
    /// The system's own words for it, for the log.
    QString reason() const { return m_reason; }
    /// The folder that the store lives in.
    QString folder() const { return m_folder; }

private:
    SaveResult(Problem problem, QString reason, QString folder);

    Problem m_problem = Problem::None;
    QString m_reason;
    QString m_folder;
};

} // namespace orvelin
