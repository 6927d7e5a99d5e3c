#pragma once

#include "stream/wire/Sequence.h"

#include <vector>

namespace orvelin {

/// What one arrival of bytes completed: sequences, then at most one thing that ends the reading.
struct Arrival
{
    enum class Fault {
        None,
        BadEndSign,
        /// An impossible length or an endless HTTP head: this is not the protocol.
        Malformed,
    };

    std::vector<Sequence> sequences;
    std::optional<int> status;
    Fault fault = Fault::None;
};

/// Cuts one response into records. Accepts bytes in any chunking, keeps at most one unfinished
/// record, and ignores all that follows a status record or a fault.
class RecordReader final
{
public:
    explicit RecordReader(const ConnectionVariant &variant)
        : m_variant(variant)
    {}

    Arrival read(QByteArrayView bytes);

private:
    enum class Part { FirstFrame, HttpHead, Frame, Body, Nothing };

    /// Each takes bytes off the front, and moves on to the next part once its own is complete.
    void readHttpHead(QByteArrayView &bytes, Arrival &arrival);
    void readFrame(QByteArrayView &bytes, Arrival &arrival);
    void readBody(QByteArrayView &bytes, Arrival &arrival);

    bool fill(QByteArrayView &bytes, qsizetype size);
    void begin(Part part);
    void fail(Arrival &arrival, Arrival::Fault fault);

    ConnectionVariant m_variant;
    Part m_part = Part::FirstFrame;
    QByteArray m_buffer;
    int m_recordLength = 0;
};

} // namespace orvelin
