/*
 * Checks on fresh memory which pages BackForWriting gets backed, by asking the kernel before the
 * test itself touches them. The pages come from a private mapping, since heap memory could already
 * have been used.
 */
#include <base/PageBacking.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

const std::size_t kPage = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));

// Anonymous pages that nothing has touched yet.
class TFreshPages {
public:
    explicit TFreshPages(std::size_t count) : size_(count * kPage) {
        void* mapped =
            ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        data_ = mapped == MAP_FAILED ? nullptr : static_cast<char*>(mapped);
    }
    ~TFreshPages() {
        if (data_)
            ::munmap(data_, size_);
    }
    TFreshPages(const TFreshPages&) = delete;
    TFreshPages& operator=(const TFreshPages&) = delete;

    char* Data() const { return data_; }
    // How many of the pages from page `first` to page `last`, excluded, are
    // backed by memory.
    std::size_t Backed(std::size_t first, std::size_t last) const {
        // mincore fills in one byte per page, not per byte of memory.
        std::vector<unsigned char> pages(last - first);
        if (::mincore(data_ + first * kPage, (last - first) * kPage, pages.data()) != 0)
            return 0;
        std::size_t backed = 0;
        // Only the lowest bit tells whether the page is resident; the other bits are reserved.
        for (const unsigned char page : pages)
            backed += page & 1;
        return backed;
    }

private:
    char* data_ = nullptr;
    std::size_t size_;
};

// Tries the request on a page of its own, so the pages under test stay untouched.
bool KernelBacksAhead() {
    const TFreshPages page(1);
    return page.Data() && ::madvise(page.Data(), kPage, MADV_POPULATE_WRITE) == 0;
}

} // namespace

TEST(PageBacking, BacksTheWholePagesInsideTheBlockAndKeepsWhatTheyHold) {
    if (!KernelBacksAhead())
        GTEST_SKIP() << "this kernel cannot back pages ahead of their writes";
    TFreshPages pages(64);
    ASSERT_NE(pages.Data(), nullptr);
    // This write backs page 5 by itself, before the call, which must then leave its contents
    // alone.
    std::strcpy(pages.Data() + 5 * kPage, "kept");

    // From the middle of page 0 to the middle of page 40: pages 1 to 39
    // lie wholly inside.
    BackForWriting(pages.Data() + kPage / 2, 40 * kPage);

    // The counts come before the reads below, as reading a fresh page can make it resident too.
    EXPECT_EQ(pages.Backed(1, 40), 39u);
    EXPECT_EQ(pages.Backed(0, 1), 0u) << "a page only partly inside the block";
    EXPECT_EQ(pages.Backed(40, 64), 0u) << "pages past the block";
    EXPECT_STREQ(pages.Data() + 5 * kPage, "kept");
    // Page 6 was never written by the test, so it must still read as zero.
    EXPECT_EQ(pages.Data()[6 * kPage], 0);
}
