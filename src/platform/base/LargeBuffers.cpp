#include "platform/base/LargeBuffers.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <atomic>

namespace orvelin {

namespace {

std::atomic_bool g_returning = false;

} // namespace

// libmpv opens every stream on a thread of its own, with buffers of several megabytes; the largest
// is the demuxer's 10 MiB probe buffer, allocated and zeroed at every open. Left to itself, glibc
// raises its mapping threshold the first time it frees such a buffer, and its trimming threshold
// to twice that, so that the threads' heaps keep about a probe buffer unused after a few reloads.
// A fixed mapping threshold leaves the trimming threshold at its small default. Set below the
// probe buffer and libmpv's other large buffers, it has them mapped afresh at each open and given
// back at each close, whatever else the heaps hold: a buffer taken from a heap stays there while
// anything allocated after it lives, such as the log message that libmpv writes on the opening
// thread when a stream fails, which the event thread frees into its own cache. MpvEngine's test
// ReloadsOfAStreamThatNeverComesLeaveNoBuffersBehindInTheHeaps holds this; docs/benchmarks.md,
// under `zap`, gives what each threshold was measured to cost and to leave behind.
void returnLargeBuffersToTheSystem()
{
#ifdef __GLIBC__
    constexpr int kMapThreshold = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMapThreshold);
#endif
    g_returning = true;
}

bool largeBuffersGoBackToTheSystem()
{
    return g_returning;
}

} // namespace orvelin
