#include "stream/wire/Sequence.h"

#include <QtEndian>

namespace orvelin {
namespace {

constexpr qsizetype kFieldsSize = 12;
constexpr qsizetype kNewerHeaderFieldsSize = 20;
constexpr QByteArrayView kFlvSignature("FLV\x01");

} // namespace

std::optional<Sequence> Sequence::fromPayload(QByteArray payload, HeaderLayout layout)
{
    if (payload.size() < kFieldsSize)
        return std::nullopt;

    Sequence sequence;
    sequence.m_payload = std::move(payload);
    sequence.m_flvOffset = kFieldsSize;
    if (!sequence.isHeader())
        return sequence;

    if (layout == HeaderLayout::Newer)
        sequence.m_flvOffset = kNewerHeaderFieldsSize;
    if (sequence.payloadSize() < sequence.m_flvOffset + kFlvSignature.size())
        return std::nullopt;
    sequence.m_payload.replace(sequence.m_flvOffset, kFlvSignature.size(), kFlvSignature);
    return sequence;
}

int Sequence::timeOffset() const
{
    return intAt(isNewerHeader() ? 16 : 4);
}

int Sequence::firstSequence() const
{
    return isNewerHeader() ? intAt(12) : -1;
}

int Sequence::intAt(qsizetype offset) const
{
    return qFromLittleEndian<qint32>(m_payload.constData() + offset);
}

bool Sequence::isNewerHeader() const
{
    return m_flvOffset == kNewerHeaderFieldsSize;
}

} // namespace orvelin
