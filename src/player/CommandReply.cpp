#include "player/CommandReply.h"

namespace orvelin {

CommandReply::CommandReply(const QString &text)
    : m_fields(text.split(u':'))
{}

qint32 CommandReply::number(qsizetype index) const
{
    // A server may write a challenge unsigned.
    return qint32(field(index).toLongLong());
}

} // namespace orvelin
