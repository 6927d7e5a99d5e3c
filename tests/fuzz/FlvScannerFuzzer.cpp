#include "platform/media/FlvScanner.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace orvelin;

// However the bytes are cut, the scanner must find the same, and never pass on more than it got.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    FlvScanner whole;
    const FlvScanner::Result expected = whole.scan(bytes);

    FlvScanner cut;
    FlvScanner::Result found;
    const qsizetype chunk = bytes.size() % 13 + 1;
    for (qsizetype at = 0; at < bytes.size(); at += chunk) {
        const auto part = cut.scan(bytes.sliced(at, std::min(chunk, bytes.size() - at)));
        found.tags.insert(found.tags.end(), part.tags.begin(), part.tags.end());
        found.media += part.media;
    }

    if (found.tags != expected.tags || found.media != expected.media
        || cut.isCorrupt() != whole.isCorrupt() || found.media.size() > bytes.size()) {
        std::abort();
    }
    return 0;
}
