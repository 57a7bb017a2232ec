// The drive selector follows the mount table as volumes are mounted and
// unmounted, its list closed. The mounts are made in a mount namespace of the
// test's own, so the machine never sees them.

#include "Paths.h"
#include "TempFolder.h"
#include <Eventually.h>

#include <filectrl/DirectoryListBox.h>
#include <filectrl/DriveComboBox.h>

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>

namespace {

bool Lists(const TDriveComboBox& box, const std::string& mountPoint) {
    const std::vector<TVolume> volumes = box.Volumes();
    return std::any_of(volumes.begin(), volumes.end(),
                       [&](const TVolume& volume) { return volume.MountPoint == mountPoint; });
}

TEST(DriveSelectorMounts, AVolumeMountedOrUnmountedElsewhereComesAndGoesAtOnce) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr))
        GTEST_SKIP() << "no mount namespace of our own here";
    TempFolder folder;
    folder.Folder("stick");
    const std::string stick = folder.PathOf("stick");
    TDriveComboBox box;
    ASSERT_FALSE(Lists(box, stick));

    std::thread([&] {
        ASSERT_EQ(::mount("brivane", stick.c_str(), "tmpfs", 0, nullptr), 0);
    }).join();
    EXPECT_TRUE(Eventually([&] { return Lists(box, stick); }));
    std::thread([&] { ASSERT_EQ(::umount(stick.c_str()), 0); }).join();
    EXPECT_TRUE(Eventually([&] { return !Lists(box, stick); }));
}

TEST(DriveSelectorMounts, AVolumeUnmountedUnderTheTreeTakesTheTreeAboveIt) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr))
        GTEST_SKIP() << "no mount namespace of our own here";
    const WorkingDirectoryKept workingDirectory;
    TempFolder folder;
    folder.Folder("stick");
    const std::string stick = folder.PathOf("stick");
    ASSERT_EQ(::mount("brivane", stick.c_str(), "tmpfs", 0, nullptr), 0);
    ASSERT_EQ(::mkdir((stick + "/inside").c_str(), 0755), 0);
    QWidget window;
    auto* tree = new TDirectoryListBox(&window);
    auto* box = new TDriveComboBox(&window);
    box->SetDirList(tree);
    tree->SetDirectory(stick + "/inside");
    ASSERT_EQ(box->Drive(), stick);

    // The tree stands in the volume, so only a lazy unmount takes it away.
    std::thread([&] { ASSERT_EQ(::umount2(stick.c_str(), MNT_DETACH), 0); }).join();
    EXPECT_TRUE(Eventually([&] { return tree->Directory() == stick; }));
    EXPECT_EQ(tree->Directory(), stick);
    EXPECT_NE(box->Drive(), stick);
}

} // namespace
