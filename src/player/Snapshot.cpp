#include "player/Snapshot.h"

#include <QtEndian>

namespace orvelin {

namespace {

constexpr qsizetype kMaxNameSize = 127;

} // namespace

std::optional<Snapshot> Snapshot::parse(QByteArrayView answer)
{
    if (answer.isEmpty())
        return std::nullopt;

    // The refusal begins with 0xFF, and so has too long a name as well.
    const qsizetype nameSize = quint8(answer.front());
    const qsizetype pictureAt = 1 + nameSize + qsizetype(sizeof(qint32));
    if (nameSize > kMaxNameSize || answer.size() <= pictureAt)
        return std::nullopt;

    return Snapshot{QString::fromUtf8(answer.sliced(1, nameSize)),
                    qFromLittleEndian<qint32>(answer.data() + 1 + nameSize),
                    answer.sliced(pictureAt).toByteArray()};
}

} // namespace orvelin
