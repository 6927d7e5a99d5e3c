#pragma once

namespace orvelin {

/// Has the C library map each allocation of 1 MiB or more afresh and give it back to the system
/// when it is freed, so that libmpv's buffers of several megabytes, taken at every stream that it
/// opens, leave nothing behind in the heaps. It holds for the whole process: call it first thing
/// in main(), before any thread starts, in the program and in whatever measures or tests its
/// engine, so that they all allocate alike. An engine made in a process that has not reports a
/// failed check and calls it then.
///
/// Its cost falls on everything else that allocates as much: each such buffer is mapped, its
/// pages faulted in one by one as they are first written, and unmapped again, which costs far more
/// than a buffer from a heap. So no code that runs at every frame or every paint may allocate a
/// buffer that large; it keeps one. docs/benchmarks.md, under `zap`, gives what it was measured to
/// cost.
void returnLargeBuffersToTheSystem();
/// Whether this process has called returnLargeBuffersToTheSystem().
bool largeBuffersGoBackToTheSystem();

} // namespace orvelin
