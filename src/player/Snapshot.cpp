#include "player/Snapshot.h"

#include <QtEndian>

namespace orvelin {

std::optional<Snapshot> Snapshot::parse(QByteArrayView answer)
{
    if (answer.isEmpty())
        return std::nullopt;

    // The length is a signed byte, so the refusal, which begins with -1, fails this test as well.
    const qsizetype nameSize = qint8(answer.front());
    const qsizetype pictureAt = 1 + nameSize + qsizetype(sizeof(qint32));
    if (nameSize < 0 || answer.size() <= pictureAt)
        return std::nullopt;

    return Snapshot{QString::fromUtf8(answer.sliced(1, nameSize)),
                    qFromLittleEndian<qint32>(answer.data() + 1 + nameSize),
                    answer.sliced(pictureAt).toByteArray()};
}

} // namespace orvelin
