#pragma once
// How the process's heap treats memory it frees: set once, at the program's start (and by
// the benchmarks that stand for the program).

namespace platform {

// Keeps up to 32 MB of freed memory for reuse instead of handing it back to the kernel at
// once, and takes blocks below 32 MB from the heap. Reading a large save or building a
// scene again then reuses what the last one freed, instead of paying a page fault on each
// of its pages. Does nothing where the C library has no such settings.
void keepFreedMemoryForReuse();

}  // namespace platform
