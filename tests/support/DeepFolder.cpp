/*
 * Builds the chain by holding a descriptor of the deepest folder so far and making the next level
 * relative to it. The path string is only kept alongside, for callers to read and compare. Later
 * calls go through the same descriptor with a short name, so the length of the whole path does not
 * matter to them.
 */
#include "DeepFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// O_PATH is enough to serve as the base of the *at calls and of fchdir, and needs no read
// permission on the folder itself.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

} // namespace

DeepFolder::DeepFolder(const std::string& base, std::size_t length)
    : fd_(::open(base.c_str(), kFolderFlags)), path_(base) {
    EXPECT_GE(fd_, 0) << "cannot open " << base;
    Deepen(length);
}

DeepFolder::DeepFolder(const DeepFolder& parent, const std::string& name, std::size_t length)
    : fd_(::openat(parent.fd_, name.c_str(), kFolderFlags)), path_(parent.PathOf(name)) {
    EXPECT_GE(fd_, 0) << "cannot open " << name;
    Deepen(length);
}

DeepFolder::~DeepFolder() {
    if (fd_ >= 0)
        ::close(fd_);
}

// Each level adds 201 bytes, the slash included: from a 10-byte base, a length of 500 gives 211,
// 412, then 613, and stops. A path already long enough gets no new level.
void DeepFolder::Deepen(std::size_t length) {
    const std::string level(200, 'd');
    while (fd_ >= 0 && path_.size() < length) {
        ASSERT_EQ(::mkdirat(fd_, level.c_str(), 0755), 0);
        const int next = ::openat(fd_, level.c_str(), kFolderFlags);
        ASSERT_GE(next, 0);
        ::close(fd_);
        fd_ = next;
        path_ += "/" + level;
    }
}

void DeepFolder::File(const std::string& name) const {
    const int fd = ::openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << "cannot create " << name;
    ASSERT_EQ(::write(fd, "x", 1), 1);
    ::close(fd);
}

void DeepFolder::Folder(const std::string& name) const {
    ASSERT_EQ(::mkdirat(fd_, name.c_str(), 0755), 0) << name;
}

void DeepFolder::Link(const std::string& name, const std::string& target) const {
    ASSERT_EQ(::symlinkat(target.c_str(), fd_, name.c_str()), 0) << name;
}

// With flags 0 a symbolic link is followed, so the mode of its target changes.
void DeepFolder::SetMode(const std::string& name, mode_t mode) const {
    ASSERT_EQ(::fchmodat(fd_, name.c_str(), mode, 0), 0) << name;
}

// Tries a plain unlink first, which refuses folders, and only then removes the name as an empty
// folder.
void DeepFolder::Remove(const std::string& name) const {
    if (::unlinkat(fd_, name.c_str(), 0) != 0) {
        ASSERT_EQ(::unlinkat(fd_, name.c_str(), AT_REMOVEDIR), 0) << name;
    }
}

bool DeepFolder::Exists(const std::string& name) const {
    struct stat status {};
    return ::fstatat(fd_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// The process keeps its current directory after the descriptor is closed, so closing comes before
// the check and nothing leaks on failure.
void DeepFolder::Enter(const std::string& name) const {
    const int fd = ::openat(fd_, name.c_str(), kFolderFlags);
    ASSERT_GE(fd, 0) << name;
    const int entered = ::fchdir(fd);
    ::close(fd);
    ASSERT_EQ(entered, 0) << name;
}
