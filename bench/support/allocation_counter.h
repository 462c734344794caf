#pragma once
// Heap allocations made so far through the global operator new (aligned or not), which the
// programs that link allocation_counter.cpp replace with a counting one.

#include <cstddef>

std::size_t heapAllocations();
