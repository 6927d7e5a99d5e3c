#include "stream/wire/RecordReader.h"

#include "core/GlobalConsts.h"

#include <QtEndian>

#include <algorithm>
#include <utility>

namespace orvelin {
namespace {

using namespace GlobalConsts;

constexpr qsizetype kSignSize = 4;
/// The begin sign and the length.
constexpr qsizetype kFrameSize = 8;
constexpr int kShortestSequenceRecord = 24;
constexpr int kLongestRecord = 16 << 20;
constexpr qsizetype kLongestHttpHead = 64 << 10;

} // namespace

Arrival RecordReader::read(QByteArrayView bytes)
{
    Arrival arrival;
    while (!bytes.isEmpty() && m_part != Part::Nothing) {
        if (m_part == Part::HttpHead)
            readHttpHead(bytes, arrival);
        else if (m_part == Part::Body)
            readBody(bytes, arrival);
        else
            readFrame(bytes, arrival);
    }
    return arrival;
}

void RecordReader::readHttpHead(QByteArrayView &bytes, Arrival &arrival)
{
    const qsizetype lineEnd = bytes.indexOf('\n');
    fill(bytes, m_buffer.size() + (lineEnd < 0 ? bytes.size() : lineEnd + 1));
    if (m_buffer.size() > kLongestHttpHead)
        fail(arrival, Arrival::Fault::Malformed);
    else if (m_buffer.endsWith("\r\n\r\n")
             || (m_variant.acceptsBareLineFeeds && m_buffer.endsWith("\n\n")))
        begin(Part::Frame);
}

void RecordReader::readFrame(QByteArrayView &bytes, Arrival &arrival)
{
    if (!fill(bytes, m_part == Part::FirstFrame ? kSignSize : kFrameSize))
        return;
    if (m_part == Part::FirstFrame) {
        m_part = m_buffer == "HTTP" ? Part::HttpHead : Part::Frame;
        return;
    }

    // The begin sign is deliberately not compared.
    m_recordLength = qFromLittleEndian<qint32>(m_buffer.constData() + kSignSize);
    if (m_recordLength != QIVSTREAM_STATUS_MSG_LEN_V2
        && (m_recordLength < kShortestSequenceRecord || m_recordLength > kLongestRecord))
        return fail(arrival, Arrival::Fault::Malformed);
    begin(Part::Body);
    m_buffer.reserve(m_recordLength - kFrameSize);
}

void RecordReader::readBody(QByteArrayView &bytes, Arrival &arrival)
{
    if (!fill(bytes, m_recordLength - kFrameSize))
        return;
    if (m_recordLength == QIVSTREAM_STATUS_MSG_LEN_V2) {
        arrival.status = qFromLittleEndian<qint32>(m_buffer.constData());
        return begin(Part::Nothing);
    }
    if (qFromLittleEndian<quint32>(m_buffer.cend() - kSignSize) != HTTP_HDR_SIGN_END)
        return fail(arrival, Arrival::Fault::BadEndSign);

    m_buffer.chop(kSignSize);
    auto sequence = Sequence::fromPayload(std::exchange(m_buffer, {}), m_variant.headerLayout);
    if (!sequence)
        return fail(arrival, Arrival::Fault::Malformed);
    arrival.sequences.push_back(std::move(*sequence));
    begin(Part::Frame);
}

bool RecordReader::fill(QByteArrayView &bytes, qsizetype size)
{
    const qsizetype count = std::min(bytes.size(), size - m_buffer.size());
    m_buffer.append(bytes.first(count));
    bytes = bytes.sliced(count);
    return m_buffer.size() == size;
}

void RecordReader::begin(Part part)
{
    m_part = part;
    m_buffer.clear();
}

void RecordReader::fail(Arrival &arrival, Arrival::Fault fault)
{
    arrival.fault = fault;
    begin(Part::Nothing);
}

} // namespace orvelin
