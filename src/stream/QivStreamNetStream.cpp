/*
 * Estimates the seconds in hand, counting each queued sequence as one.
 */
#include "stream/QivStreamNetStream.h"

namespace orvelin {

int QivStreamNetStream::bufferedSeconds() const
{
    // 2.9 buffered seconds and 3 sequences give 5; without a source the result is 0, whatever the
    // buffer holds.
    return getSourceSeqsLeft ? int(bufferLength()) + getSourceSeqsLeft() : 0;
}

} // namespace orvelin
