// Opening paths longer than PATH_MAX, checked against what open gives for the
// same entry reached by a short path.

#include <DeepFolder.h>
#include <TempFolder.h>
#include <fs/OpenPath.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The entry an open reached, or the errno it failed with.
struct Reached {
    bool opened = false;
    dev_t device = 0;
    ino_t inode = 0;
    int error = 0;
    bool operator==(const Reached&) const = default;
};

Reached Outcome(int fd) {
    Reached reached;
    if (fd < 0) {
        reached.error = errno;
        return reached;
    }
    struct stat status {};
    EXPECT_EQ(::fstat(fd, &status), 0);
    ::close(fd);
    return {true, status.st_dev, status.st_ino, 0};
}

std::ostream& operator<<(std::ostream& out, const Reached& reached) {
    if (!reached.opened)
        return out << "errno " << reached.error;
    return out << "inode " << reached.inode;
}

} // namespace

TEST(OpenPath, APathOfAnyLengthOpensWhatOpenReachesByAShortPath) {
    TempFolder temp;
    const DeepFolder deep(temp.Path(), 3 * PATH_MAX); // three chunks at least
    deep.Folder("end");
    deep.Folder("end/inner");
    deep.File("file");
    deep.Link("hop", "end");
    constexpr int folder = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    constexpr int noLink = folder | O_NOFOLLOW;
    const struct {
        std::string path;
        const char* fromDeepest; // the same entry, relative to the deepest folder
        int flags;
    } rows[] = {
        {deep.PathOf("end"), "end", folder},
        {deep.PathOf("end") + "/", "end/", folder},
        {deep.Path() + "//end", "end", folder},
        {deep.PathOf("hop") + "/inner", "hop/inner", noLink}, // a link on the way is followed
        {deep.PathOf("hop"), "hop", folder},
        {deep.PathOf("hop"), "hop", noLink}, // a link at the end is not
        {deep.PathOf("file"), "file", folder},
        {deep.PathOf("file"), "file", O_RDONLY | O_CLOEXEC},
        {deep.PathOf("missing/end"), "missing/end", folder},
        {deep.PathOf("end/.."), "end/..", folder},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fromDeepest);
        ASSERT_GE(row.path.size(), std::size_t{PATH_MAX});
        const Reached expected = Outcome(::openat(deep.Fd(), row.fromDeepest, row.flags));
        EXPECT_EQ(Outcome(OpenPath(row.path, row.flags)), expected);
    }

    // A relative path starts at the current directory.
    ASSERT_EQ(::chdir(temp.Path().c_str()), 0);
    const std::string relative = deep.PathOf("end").substr(temp.Path().size() + 1);
    ASSERT_GE(relative.size(), std::size_t{PATH_MAX});
    EXPECT_EQ(Outcome(OpenPath(relative, folder)), Outcome(::openat(deep.Fd(), "end", folder)));
}

TEST(OpenPath, PathsThatNameNothing) {
    const struct {
        std::string path;
        int error;
    } rows[] = {
        {"", ENOENT},
        {std::string("/tmp\0/x", 7), EINVAL},
        {"/" + std::string(PATH_MAX + 10, 'x'), ENAMETOOLONG},
        {"/tmp/" + std::string(PATH_MAX + 10, 'x'), ENAMETOOLONG},
    };
    for (const auto& row : rows) {
        errno = 0;
        EXPECT_EQ(OpenPath(row.path, O_RDONLY | O_CLOEXEC), -1) << row.path.size();
        EXPECT_EQ(errno, row.error) << row.path.size();
    }
}
