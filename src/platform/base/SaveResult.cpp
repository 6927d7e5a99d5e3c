/*
 * Sorts the system's error numbers into the few kinds of problem a caller must tell apart, and
 * keeps the system's own wording beside them.
 */
#include "platform/base/SaveResult.h"

#include "platform/base/Literals.h"

#include <cerrno>
#include <cstring>

namespace orvelin {
namespace {

SaveResult::Problem problemOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return SaveResult::Problem::Full;
    case EROFS:
    case EACCES:
    case EPERM:
        return SaveResult::Problem::ReadOnly;
    case ELOOP:
    case EISDIR:
    case ENOTDIR:
        return SaveResult::Problem::NotAFile;
    default:
        return SaveResult::Problem::Other;
    }
}

} // namespace

SaveResult::SaveResult(Problem problem, QString reason, QString folder)
    : m_problem(problem)
    , m_reason(std::move(reason))
    , m_folder(std::move(folder))
{}

SaveResult SaveResult::failed(int error, const QString &folder)
{
    // A failure that left no number is still one.
    const int known = error != 0 ? error : EIO;
    // An error of 0 has become EIO by now, which problemOf() files under Other, so the result
    // can't read as true.
    return {problemOf(known), QString::fromLocal8Bit(std::strerror(known)), folder};
}

SaveResult SaveResult::notAFile(const QString &folder)
{
    return {Problem::NotAFile, u"not a regular file"_s, folder};
}

SaveResult SaveResult::unreadable(int error, const QString &folder)
{
    // The number supplies only the wording and skips problemOf(): EACCES on reading stays
    // Unreadable, whereas failed() would make it ReadOnly.
    return {Problem::Unreadable, QString::fromLocal8Bit(std::strerror(error)), folder};
}

} // namespace orvelin
