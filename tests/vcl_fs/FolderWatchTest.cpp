// The folder watch on real folders changed by another thread while the event
// loop runs: what it delivers, gathered, and when it cannot watch at all.

#include "TempFolder.h"

#include <fs/FolderWatch.h>
#include <fs/WatchPause.h>

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Names = std::set<RawName>;

// Watches an empty folder inside a temporary one and records each Changed signal. A test hands its
// changes to Delivered, which makes them, runs the event loop and returns what the one signal
// carried.
class FolderWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::mkdir(watched.c_str(), 0755), 0);
        const int fd = ::open(watched.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        // The descriptor is closed right after this, so the watch has to go on without the
        // caller's.
        watch = std::make_unique<TFolderWatch>(fd);
        ::close(fd);
        ASSERT_TRUE(watch->IsWatching());
        spy = std::make_unique<QSignalSpy>(watch.get(), &TFolderWatch::Changed);
    }

    // Runs `change` on another thread, then waits for the one delivery.
    TFolderChanges Delivered(const std::function<void()>& change) {
        // Joined before the event loop runs, so all the changes are already made when the watch
        // gets to deliver, and they can come as one.
        std::thread(change).join();
        EXPECT_TRUE(spy->wait(2000));
        // Nothing more comes for the same changes.
        QTest::qWait(3 * TFolderWatch::kDeliveryDelayMs);
        EXPECT_EQ(spy->count(), 1);
        // Without a delivery the list is empty and taking from it would crash, so an empty result
        // is returned after the failed check. Taking the signal out also sets the count back to 0,
        // which lets a test call Delivered again.
        return spy->count() == 0 ? TFolderChanges{}
                                 : spy->takeFirst().at(0).value<TFolderChanges>();
    }

    std::string In(const std::string& name) const { return watched + "/" + name; }

    // The order of these members matters. The path is built from root, and destruction runs
    // backwards: the spy goes before the watch it listens to, and the temporary folder goes last,
    // when nothing watches it any more.
    TempFolder root;
    const std::string watched = root.PathOf("watched");
    std::unique_ptr<TFolderWatch> watch;
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(FolderWatchTest, NamesCreatedRemovedRenamedOrChangedArriveTogether) {
    // The watch already runs here, so these creations belong to the same delivery; no event loop
    // runs between them and the changes below.
    root.File("watched/old");
    root.File("watched/gone");
    root.File("watched/plain");
    root.File("outside");
    const TFolderChanges changes = Delivered([&] {
        ::mkdir(In("new folder").c_str(), 0755);
        root.File("watched/new file");
        ::unlink(In("gone").c_str());
        ::rename(In("old").c_str(), In("renamed").c_str());
        ::chmod(In("plain").c_str(), 0755);
        ::rename(root.PathOf("outside").c_str(), In("moved in").c_str());
    });
    // A rename inside the folder gives both its names, "old" and "renamed". A file moved in gives
    // only its new name, since "outside" was never in the watched folder. Each name comes once,
    // however many events it had.
    EXPECT_EQ(changes.Names,
              (Names{"gone", "moved in", "new file", "new folder", "old", "plain", "renamed"}));
    EXPECT_FALSE(changes.ReadAgain);
    EXPECT_FALSE(changes.FolderGone);
}

TEST_F(FolderWatchTest, TheFolderRemovedRenamedOrItsAttributesChangedAreToldApart) {
    const TFolderChanges attributes = Delivered([&] { ::chmod(watched.c_str(), 0700); });
    EXPECT_TRUE(attributes.ReadAgain);
    EXPECT_FALSE(attributes.FolderGone);

    // The folder still exists under its new name, but it is no longer where it was opened, so it
    // counts as gone and the watch ends.
    const TFolderChanges renamed =
        Delivered([&] { ::rename(watched.c_str(), root.PathOf("elsewhere").c_str()); });
    EXPECT_TRUE(renamed.FolderGone);
    EXPECT_FALSE(watch->IsWatching());
}

TEST_F(FolderWatchTest, ARemovedFolderIsGoneEvenWhileAProcessStandsInIt) {
    // While a descriptor is open the inode lives on, and inotify reports an inode as deleted only
    // when its last user lets go. This one stays open until the delivery has come, so the removal
    // must be noticed without that event.
    const int inside = ::open(watched.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const TFolderChanges changes = Delivered([&] { ::rmdir(watched.c_str()); });
    ::close(inside);
    EXPECT_TRUE(changes.FolderGone);
}

TEST_F(FolderWatchTest, ALostQueueAsksForEverythingToBeReadAgain) {
    // More events than the kernel queues (16,384 by default) before the
    // event loop reads any.
    const int limit = [] {
        // Stands when the setting cannot be opened; a failed scan falls back to it as well.
        int value = 16384;
        if (FILE* file = std::fopen("/proc/sys/fs/inotify/max_queued_events", "r")) {
            if (std::fscanf(file, "%d", &value) != 1)
                value = 16384;
            std::fclose(file);
        }
        return value;
    }();
    // The loop below makes one chmod for each event the queue can hold, which would take too long
    // with a very large queue.
    if (limit > 100000)
        GTEST_SKIP() << "the kernel queues " << limit << " events";
    root.File("watched/f");
    root.File("watched/g");
    // One more change than the limit: with 16384 the loop runs 16385 times. Nothing reads the
    // queue meanwhile, because Delivered holds this thread in the join.
    const TFolderChanges changes = Delivered([&] {
        // Alternately, since the kernel merges an event with the same one before it.
        for (int i = 0; i <= limit; ++i)
            ::chmod(In(i % 2 ? "f" : "g").c_str(), i % 4 < 2 ? 0644 : 0600);
    });
    // The names of dropped events are lost, so no list of names could be complete and only a full
    // reading helps.
    EXPECT_TRUE(changes.ReadAgain);
}

TEST_F(FolderWatchTest, ThousandsOfNamesAskForOneReadingInstead) {
    const TFolderChanges changes = Delivered([&] {
        // Counting up to and including kMostNames makes one file more than the most that are
        // listed by name.
        for (std::size_t i = 0; i <= TFolderWatch::kMostNames; ++i)
            root.File("watched/n" + std::to_string(i));
    });
    EXPECT_TRUE(changes.ReadAgain);
    // The request to read again takes the place of the names, so a receiver gets no partial list.
    EXPECT_TRUE(changes.Names.empty());
}

TEST_F(FolderWatchTest, APauseHoldsEveryChangeUntilItEndsThenDeliversThemOnce) {
    {
        const TWatchPause pause;
        const TWatchPause nested;
        root.File("watched/a");
        // Longer than the delivery delay, so without the pause "a" would be delivered by itself
        // before "b" exists.
        QTest::qWait(4 * TFolderWatch::kDeliveryDelayMs);
        root.File("watched/b");
        QTest::qWait(4 * TFolderWatch::kDeliveryDelayMs);
        EXPECT_EQ(spy->count(), 0);
    }
    // The spy's wait returns true only for a signal that arrives during it, so a delivery made as
    // soon as the pause ended has to be counted first.
    ASSERT_TRUE(spy->count() == 1 || spy->wait(2000));
    EXPECT_EQ(spy->takeFirst().at(0).value<TFolderChanges>().Names, (Names{"a", "b"}));
}

TEST_F(FolderWatchTest, NothingHappeningDeliversNothing) {
    EXPECT_FALSE(spy->wait(4 * TFolderWatch::kDeliveryDelayMs));
}

// A watch set up ahead follows the entries' attributes only once it runs;
// what changed before then is not lost.
TEST(FolderWatchSetUpAhead, FollowsAttributesOnceRunningAndLosesNothingBefore) {
    // A row with neither readAgain nor names expects no delivery at all for what happened before
    // the watch ran.
    const struct {
        const char* what;
        std::function<void(const std::string& folder)> before;
        bool readAgain;
        Names names;
    } rows[] = {
        {"a file's permissions",
         [](const std::string& folder) { ::chmod((folder + "/file").c_str(), 0755); },
         false,
         {}},
        {"a file created",
         [](const std::string& folder) { ::close(::creat((folder + "/new").c_str(), 0644)); },
         false,
         {"new"}},
        {"the folder's own permissions",
         [](const std::string& folder) { ::chmod(folder.c_str(), 0700); },
         true,
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TempFolder root;
        root.File("file");
        const int fd = ::open(root.Path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        // The setup already watches from here on, without the entries' attributes. The change made
        // next falls between this and the running watch, the gap in which something could get
        // lost.
        TFolderWatchSetup setup(fd, TFolderWatchSetup::TAttributes::Later);
        ::close(fd);
        row.before(root.Path());

        TFolderWatch watch(std::move(setup));
        QSignalSpy changed(&watch, &TFolderWatch::Changed);
        QSignalSpy followed(&watch, &TFolderWatch::AttributesFollowed);
        ASSERT_TRUE(followed.wait(2000));
        // Leaves time for a late delivery, so that the counts below, above all the 0, mean
        // something.
        QTest::qWait(3 * TFolderWatch::kDeliveryDelayMs);
        if (row.readAgain || !row.names.empty()) {
            ASSERT_EQ(changed.count(), 1);
            const auto changes = changed.takeFirst().at(0).value<TFolderChanges>();
            EXPECT_EQ(changes.ReadAgain, row.readAgain);
            // When everything is to be read again the names no longer matter and are not compared.
            if (!row.readAgain) {
                EXPECT_EQ(changes.Names, row.names);
            }
        } else {
            EXPECT_EQ(changed.count(), 0) << "an entry's attributes alone read nothing again";
        }

        // From now on an entry's attributes are told as they change.
        ::chmod(root.PathOf("file").c_str(), 0600);
        ASSERT_TRUE(changed.wait(2000));
        EXPECT_EQ(changed.takeFirst().at(0).value<TFolderChanges>().Names, Names{"file"});
    }
}

// When the kernel refuses, the watch follows nothing and says so once.
TEST(FolderWatchRefused, OutOfWatchesOrInstancesItFollowsNothingAndSaysSoOnce) {
    const struct {
        const char* what;
        // The errno that starting inotify is made to fail with, and below it the one for adding a
        // watch; 0 leaves that step to succeed.
        int initError;
        int addWatchError;
        const char* note;
    } rows[] = {
        {"no watch left", 0, ENOSPC,
         "brivane: no inotify watch left (fs.inotify.max_user_watches): No space left on "
         "device; folders are shown without live updates\n"},
        {"no instance left", EMFILE, 0,
         "brivane: no inotify instance left (fs.inotify.max_user_instances): Too many open "
         "files; folders are shown without live updates\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row in a child, since the note comes once per run.
        const pid_t child = ::fork();
        if (child == 0) {
            // A failed check in the child would not reach the parent's results, so the verdict
            // travels as the exit status. The inner block ends before _exit, which runs no
            // destructors, so that the temporary folder is still removed.
            bool refusedOnce = false;
            {
                TempFolder folder;
                SetFolderWatchFaultForTesting(row.initError, row.addWatchError);
                const int fd = ::open(folder.Path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
                ::testing::internal::CaptureStderr();
                const TFolderWatch first(fd);
                // Fails just as the first does but must add nothing to the output: the captured
                // text has to equal one note exactly.
                const TFolderWatch second(fd);
                const std::string said = ::testing::internal::GetCapturedStderr();
                ::close(fd);
                refusedOnce = !first.IsWatching() && !second.IsWatching() && said == row.note;
                if (!refusedOnce)
                    std::fprintf(stderr, "said: %s", said.c_str());
            }
            ::_exit(refusedOnce ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that crashed did not exit normally and fails here too, whatever its status
        // holds.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

} // namespace
