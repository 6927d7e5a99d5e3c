#include "stream/wire/RecordReader.h"

#include <algorithm>
#include <cstdlib>

using namespace orvelin;

// The first byte chooses the variant and the size of the pieces. Whatever the rest is, reading it
// in pieces must give what reading it whole gives.
extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size)
{
    if (size == 0)
        return 0;
    const auto &variant = data[0] & 1 ? kMessageDrivenVariant : kSingleConnectionVariant;
    const qsizetype pieceSize = 1 + (quint8(data[0]) >> 1);
    const QByteArrayView response(data + 1, qsizetype(size) - 1);

    const Arrival whole = RecordReader(variant).read(response);

    RecordReader reader(variant);
    Arrival pieces;
    for (qsizetype at = 0; at < response.size(); at += pieceSize) {
        const Arrival arrival =
            reader.read(response.sliced(at, std::min(pieceSize, response.size() - at)));
        for (const Sequence &sequence : arrival.sequences) {
            std::ignore = qint64(sequence.timeOffset()) + sequence.firstSequence()
                          + sequence.keyFrameMode() + sequence.flv().size();
            pieces.sequences.push_back(sequence);
        }
        if (arrival.status || arrival.fault != Arrival::Fault::None) {
            pieces.status = arrival.status;
            pieces.fault = arrival.fault;
        }
    }

    if (pieces.sequences != whole.sequences || pieces.status != whole.status
        || pieces.fault != whole.fault)
        std::abort();
    return 0;
}
