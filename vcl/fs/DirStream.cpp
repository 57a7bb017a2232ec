/*
 * Reads a folder's entries with getdents64 into one block and hands out pointers into it. Next
 * walks the block from at_ to filled_ and calls Fill when the two meet; an errno in error_ stops
 * the stream for good.
 */
#include "DirStream.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// As large as the C library's own block: a folder of 100,000 names in about
// a hundred reads.
constexpr std::size_t kBlockSize = 32768;

bool IsDots(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

} // namespace

TDirStream::TDirStream(int folderFd) {
    fd_ = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        error_ = errno;
}

TDirStream::~TDirStream() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool TDirStream::Fill() {
    if (!block_)
        block_ = std::make_unique_for_overwrite<char[]>(kBlockSize);
    const ssize_t read = ::getdents64(fd_, block_.get(), kBlockSize);
    if (read < 0)
        error_ = errno;
    // A failure leaves the block empty just as the end does; error_ alone tells them apart.
    filled_ = read > 0 ? static_cast<std::size_t>(read) : 0;
    at_ = 0;
    return filled_ > 0;
}

const dirent64* TDirStream::Next() {
    if (fd_ < 0 || error_ != 0)
        return nullptr;
    for (;;) {
        if (at_ == filled_ && !Fill())
            return nullptr;
        const auto* entry = reinterpret_cast<const dirent64*>(block_.get() + at_);
        // Records vary in length, so only d_reclen leads to the next.
        at_ += entry->d_reclen;
        if (!IsDots(entry->d_name))
            return entry;
    }
}
