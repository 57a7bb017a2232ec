// Walking a tree of real folders: the order, what is never entered (links,
// other file systems, folders changed under the walk), and a bounded number
// of descriptors however deep the tree goes.

#include <cleaning/FolderWalk.h>

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// What a walk told, in order: "path" for a folder entered, "path !why" for
// one not entered.
class WalkRecorder : public TFolderWalkListener {
public:
    // Records the path before running onEnter, so a hook that looks at told finds the folder
    // already there. The top folder's path is the empty string.
    void Entered(const TFolder& folder, std::string_view path,
                 const TFolderEntries& /*entries*/) override {
        if (record)
            told.emplace_back(path);
        if (onEnter)
            onEnter(folder, path);
    }
    // kWhy is indexed by the enumerator's number, so its texts must stay in the order of
    // TNotEntered. These records are kept even with record off.
    void NotEntered(std::string_view path, TNotEntered why, int /*error*/) override {
        static const char* const kWhy[] = {"other file system", "changed", "unreadable"};
        told.push_back(std::string(path) + " !" + kWhy[static_cast<int>(why)]);
    }
    std::function<void(const TFolder&, std::string_view)> onEnter;
    bool record = true;
    Names told;
};

Names Walk(const std::string& top, bool recursive = true, std::size_t openAtMost = 32,
           WalkRecorder recorder = {}) {
    WalkFolders(TFolder::Open(top), recursive, recorder, openAtMost);
    return recorder.told;
}

// The count takes in "." and ".." and the descriptor that opendir itself holds. They weigh the
// same in every call, so only the difference between two counts means anything.
int OpenDescriptors() {
    int count = 0;
    DIR* fds = ::opendir("/proc/self/fd");
    while (::readdir(fds))
        ++count;
    ::closedir(fds);
    return count;
}

// Removes a tree too deep for a path: rm walks it by descriptors.
void RemoveTree(const std::string& path) {
    ASSERT_EQ(std::system(("rm -rf '" + path + "'").c_str()), 0);
}

// Sets the walk's step for one scope. Declare it after the folders its lambda captures: locals go
// in reverse order, so the step is cleared before those folders are destroyed.
struct StepHook {
    explicit StepHook(std::function<void(std::string_view)> step) {
        SetFolderWalkStepForTesting(std::move(step));
    }
    ~StepHook() { SetFolderWalkStepForTesting(nullptr); }
};

} // namespace

TEST(FolderWalk, GoesDepthFirstInNameOrderAndNeverThroughALink) {
    const TempFolder tree;
    // "B2" tells the orders apart: sorted by bytes it would come before "a", while the test
    // expects it between "b" and "c", with case ignored.
    for (const char* folder : {"b", "B2", "a", "a/z", "a/Y", "a/Y/deep", "c"})
        tree.Folder(folder);
    tree.File("a/file");
    tree.Link("a/link-to-c", tree.PathOf("c"));
    tree.Link("outside", "/usr");
    ::mkfifo(tree.PathOf("fifo").c_str(), 0644);
    // The links, the file and the fifo leave no record at all, not even one with "!".
    EXPECT_EQ(Walk(tree.Path()), (Names{"", "a", "a/Y", "a/Y/deep", "a/z", "b", "B2", "c"}));
    EXPECT_EQ(Walk(tree.Path(), false), (Names{""}));
}

TEST(FolderWalk, AFolderChangedBetweenItsReadingAndItsEnteringIsNotEntered) {
    const struct {
        const char* what;
        std::function<void(const TempFolder&)> change; // on the way into "x"
    } rows[] = {
        {"replaced by a link to a folder outside",
         [](const TempFolder& tree) {
             ASSERT_EQ(::rename(tree.PathOf("x").c_str(), tree.PathOf("moved").c_str()), 0);
             tree.Link("x", "/usr");
         }},
        {"replaced by a link to a folder inside",
         [](const TempFolder& tree) {
             ASSERT_EQ(::rename(tree.PathOf("x").c_str(), tree.PathOf("moved").c_str()), 0);
             // The link leads back to the very folder that was read, so comparing what the path
             // resolves to would show no difference. The link itself has to be noticed.
             tree.Link("x", tree.PathOf("moved"));
         }},
        {"replaced by another folder",
         [](const TempFolder& tree) {
             // The old folder lives on as "moved", so its inode number cannot pass to the new "x"
             // and the two stay distinguishable.
             ASSERT_EQ(::rename(tree.PathOf("x").c_str(), tree.PathOf("moved").c_str()), 0);
             tree.Folder("x");
             tree.Folder("x/inner");
         }},
        {"replaced by a file",
         [](const TempFolder& tree) {
             ASSERT_EQ(::rename(tree.PathOf("x").c_str(), tree.PathOf("moved").c_str()), 0);
             tree.File("x");
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const TempFolder tree;
        tree.Folder("x");
        tree.Folder("x/sub");
        tree.Folder("y");
        const StepHook hook([&](std::string_view path) {
            if (path == "x")
                row.change(tree);
        });
        // "moved" is absent because the top was read before the step ran, and "sub" because "x"
        // was not entered. "y" shows that the walk goes on.
        EXPECT_EQ(Walk(tree.Path()), (Names{"", "x !changed", "y"}));
    }
}

TEST(FolderWalk, AFolderGoneBeforeItsEnteringIsPassedOver) {
    const TempFolder tree;
    tree.Folder("x");
    tree.Folder("y");
    const StepHook hook([&](std::string_view path) {
        if (path == "x")
            ::rmdir(tree.PathOf("x").c_str());
    });
    EXPECT_EQ(Walk(tree.Path()), (Names{"", "y"}));
}

TEST(FolderWalk, ClosedFoldersAreOpenedAgainOnlyAsTheFoldersEntered) {
    // Two descriptors at most: "a" and the top are closed while "a/b/c/d"
    // is walked; the tree changes then, and the walk goes back up.
    const TempFolder elsewhere;
    const struct {
        const char* what;
        std::function<void(const TempFolder&)> change;
        Names told;
    } rows[] = {
        {"a/b moved out of the tree: a found again from the top",
         [&](const TempFolder& tree) {
             // "b" takes "c/d" along, so ".." from "b" no longer leads to "a". The expected
             // "a/later" shows that "a" was reached again all the same.
             ASSERT_EQ(::rename(tree.PathOf("a/b").c_str(), elsewhere.PathOf("b").c_str()), 0);
         },
         {"", "a", "a/b", "a/b/c", "a/b/c/d", "a/later", "z"}},
        {"a/b moved out and a replaced by another folder: a given up",
         [&](const TempFolder& tree) {
             // Both rows share elsewhere, and the first has already put a "b" there, hence "b2".
             // The new "a" has a "later" too, so going by names alone would tell "a/later" instead
             // of "a !changed".
             ASSERT_EQ(::rename(tree.PathOf("a/b").c_str(), elsewhere.PathOf("b2").c_str()), 0);
             ASSERT_EQ(::rename(tree.PathOf("a").c_str(), elsewhere.PathOf("a").c_str()), 0);
             tree.Folder("a");
             tree.Folder("a/later");
         },
         {"", "a", "a/b", "a/b/c", "a/b/c/d", "a !changed", "z"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const TempFolder tree;
        for (const char* folder : {"a", "a/b", "a/b/c", "a/b/c/d", "a/later", "z"})
            tree.Folder(folder);
        const StepHook hook([&](std::string_view path) {
            if (path == "a/b/c/d") {
                row.change(tree);
            }
        });
        EXPECT_EQ(Walk(tree.Path(), true, 2), row.told);
    }
}

TEST(FolderWalk, ATenThousandLevelTreeIsWalkedWholeWithFewDescriptors) {
    const TempFolder tree;
    constexpr int kDepth = 10'000;
    int fd = ::open(tree.Path().c_str(), O_RDONLY | O_DIRECTORY);
    for (int level = 0; level < kDepth; ++level) {
        // A level holds "d", where the chain goes on, and an empty "e": 2 * 10,000 folders and the
        // top make the 20,001 expected below.
        ASSERT_EQ(::mkdirat(fd, "d", 0755), 0);
        ASSERT_EQ(::mkdirat(fd, "e", 0755), 0);
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
    }
    ::close(fd);
    const int before = OpenDescriptors();
    int most = 0;
    std::size_t entered = 0;
    WalkRecorder recorder;
    recorder.record = false; // ten thousand paths of up to 20,000 bytes
    std::string last;
    recorder.onEnter = [&](const TFolder&, std::string_view path) {
        // Only paths under three bytes are kept, which spares copying the long ones. "d/e" has
        // three and clears last, so "e" at the end means that the walk came all the way back up.
        last = path.size() < 3 ? std::string(path) : std::string();
        // Counting reads a folder of /proc, so one entering in 500 is sampled: 40 samples in
        // 20,001.
        if (++entered % 500 == 0)
            most = std::max(most, OpenDescriptors() - before);
    };
    WalkFolders(TFolder::Open(tree.Path()), true, recorder, 16);
    EXPECT_EQ(entered, 2u * kDepth + 1);
    EXPECT_LE(most, 16 + 2);
    // The last folder is the "e" beside the first "d".
    EXPECT_EQ(last, "e");
    RemoveTree(tree.Path() + "/d");
}

TEST(FolderWalk, AMountInsideTheTreeIsNotEntered) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting needs root";
    const TempFolder tree;
    for (const char* folder : {"bound", "tmp", "plain", "source", "source/inner"})
        tree.Folder(folder);
    if (::mount("tmpfs", tree.PathOf("tmp").c_str(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "cannot mount here: " << std::strerror(errno);
    ASSERT_EQ(::mkdir(tree.PathOf("tmp/inner").c_str(), 0755), 0);
    // A bind mount keeps the device number of its source, so comparing st_dev alone would not tell
    // "bound" from a plain folder.
    ASSERT_EQ(::mount(tree.PathOf("source").c_str(), tree.PathOf("bound").c_str(), nullptr, MS_BIND,
                      nullptr),
              0);
    const Names told = Walk(tree.Path());
    ::umount(tree.PathOf("bound").c_str());
    ::umount(tree.PathOf("tmp").c_str());
    EXPECT_EQ(told, (Names{"", "bound !other file system", "plain", "source", "source/inner",
                           "tmp !other file system"}));
}
