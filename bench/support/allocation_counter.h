#pragma once
// Heap allocations made so far through the global operator new (plain or aligned), which the
// programs that link allocation_counter.cpp replace with counting ones.

#include <cstddef>

std::size_t heapAllocations();
