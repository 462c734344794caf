#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
std::size_t allocations = 0;

// Kept out of line: the compiler would otherwise take the replaced operators for a
// mismatched new and free.
[[gnu::noinline]] void release(void* p) noexcept {
    std::free(p);
}
}  // namespace

std::size_t heapAllocations() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
