#pragma once
// Memory about to be filled, backed by the kernel in one call rather than at
// one page fault per page. A folder of 100,000 names fills about 900 pages
// while the program starts, and a fault costs some microseconds, many more
// under a virtual machine. Only whole pages inside the block are asked for,
// and a block under 64 KiB is left to fault. Where the kernel cannot do it
// (before Linux 5.14), or has no memory to spare at that moment, nothing
// happens: the writes then fault as they would have.

#include <cstddef>
#include <vector>

void BackForWriting(void* data, std::size_t bytes);

// `count` values, zero, in memory backed before they are written.
template <class T> std::vector<T> BackedVector(std::size_t count) {
    std::vector<T> values;
    values.reserve(count);
    BackForWriting(values.data(), count * sizeof(T));
    values.resize(count);
    return values;
}
