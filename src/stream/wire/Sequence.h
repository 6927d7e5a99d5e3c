#pragma once

#include "stream/wire/ConnectionVariant.h"

#include <QByteArray>

#include <optional>

namespace orvelin {

/// The payload of a header or data record: a few fields, then FLV bytes. Cheap to copy.
class Sequence final
{
public:
    /// Nothing if the payload is too short for its fields. A header gets the FLV signature.
    static std::optional<Sequence> fromPayload(QByteArray payload, HeaderLayout layout);

    /// The second of the programme file; negative for the header.
    int index() const { return intAt(0); }
    bool isHeader() const { return index() < 0; }
    int keyFrameMode() const { return qint8(m_payload[8]); }
    /// Of a header: that of the first data sequence.
    int timeOffset() const;
    /// Of a header: the index of the first data sequence that the server sends; negative if
    /// unknown.
    int firstSequence() const;

    QByteArrayView flv() const { return QByteArrayView(m_payload).sliced(m_flvOffset); }
    qsizetype payloadSize() const { return m_payload.size(); }

    bool operator==(const Sequence &) const = default;

private:
    Sequence() = default;

    int intAt(qsizetype offset) const;
    bool isNewerHeader() const;

    QByteArray m_payload;
    qsizetype m_flvOffset = 0;
};

} // namespace orvelin
