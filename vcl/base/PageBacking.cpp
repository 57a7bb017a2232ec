/*
 * Rounds a block inward to whole pages and asks the kernel to make them writable ahead of use; the
 * contents stay as they are.
 */
#include "PageBacking.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t kLeastBytes = 64 * 1024;

std::uintptr_t PageSize() {
    static const auto size = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

} // namespace

void BackForWriting(void* data, std::size_t bytes) {
    if (bytes < kLeastBytes)
        return;
    const std::uintptr_t page = PageSize();
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // With 4096-byte pages, 65536 bytes at 5000 give 8192 to 69632; the partial pages at both ends
    // are left out.
    const std::uintptr_t begin = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + bytes) & ~(page - 1);
    // A failure leaves the pages to fault as they are written.
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
}
