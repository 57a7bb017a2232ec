/*
 * Feeds hand-written mount tables to ParseMountTable and checks the mount point, kind, label,
 * device and order of the volumes that come out, then looks up paths in volume lists with
 * VolumeOf. MountLine writes the table lines, and two fixtures supply the folders where removable
 * flags and labels are looked up: one names folders that do not exist, the other builds a small
 * tree of files and links. One label test needs a real block device and skips itself where none is
 * seen. The last test calls MountedVolumes on the running machine, so it checks only what should
 * hold on any.
 */
#include "Paths.h"
#include "TempFolder.h"

#include <listing/Volumes.h>

#include <gtest/gtest.h>

#include <dirent.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// One line of /proc/self/mountinfo, with its fields already escaped.
std::string MountLine(const std::string& mountPoint, const std::string& type,
                      const std::string& source, const std::string& device = "0:42") {
    // The ids, the root field and the options are the same in each line; mount point, device, type
    // and source are what the tests vary. The default device has major number 0, as file systems
    // without a block device do.
    return "36 25 " + device + " / " + mountPoint + " rw,relatime shared:1 - " + type + " " +
           source + " rw\n";
}

// Device folders with nothing in them: no disk is removable, none labelled.
class EmptyDeviceFolders : public ::testing::Test {
protected:
    TempFolder devices;
    // Nothing creates "none", so both lookups fail and the result depends on the table line alone.
    TDeviceFolders Folders() const { return {devices.PathOf("none"), devices.PathOf("none")}; }
};

TEST_F(EmptyDeviceFolders, KindFollowsTheFileSystemTypeAndPseudoFileSystemsAreLeftOut) {
    const struct {
        const char* mountPoint;
        const char* type;
        const char* source;
        std::optional<TVolumeKind> kind; // none: left out
    } rows[] = {
        {"/", "ext4", "/dev/vda", TVolumeKind::Fixed},
        {"/", "overlay", "overlay", TVolumeKind::Fixed},
        {"/home", "btrfs", "/dev/sda2", TVolumeKind::Fixed},
        {"/dev/shm", "tmpfs", "tmpfs", TVolumeKind::Ram},
        {"/mnt/ram", "ramfs", "none", TVolumeKind::Ram},
        {"/mnt/nas", "nfs4", "nas:/export", TVolumeKind::Network},
        {"/mnt/old", "nfs", "nas:/old", TVolumeKind::Network},
        {"/mnt/share", "cifs", "//server/share", TVolumeKind::Network},
        {"/mnt/smb", "smb3", "//server/smb", TVolumeKind::Network},
        {"/home/me/far", "fuse.sshfs", "me@far:", TVolumeKind::Network},
        {"/mnt/wsl", "9p", "drvfs", TVolumeKind::Network},
        {"/mnt/ceph", "ceph", "mon:/", TVolumeKind::Network},
        {"/media/cd", "iso9660", "/dev/sr0", TVolumeKind::Optical},
        {"/media/dvd", "udf", "/dev/sr1", TVolumeKind::Optical},
        {"/proc", "proc", "proc", std::nullopt},
        {"/sys", "sysfs", "sysfs", std::nullopt},
        {"/dev", "devtmpfs", "udev", std::nullopt},
        {"/dev/pts", "devpts", "devpts", std::nullopt},
        {"/sys/fs/cgroup", "cgroup2", "cgroup2", std::nullopt},
        {"/sys/fs/cgroup/cpu", "cgroup", "cgroup", std::nullopt},
        {"/sys/kernel/security", "securityfs", "securityfs", std::nullopt},
        {"/sys/kernel/debug", "debugfs", "debugfs", std::nullopt},
        {"/sys/kernel/tracing", "tracefs", "tracefs", std::nullopt},
        {"/sys/fs/pstore", "pstore", "pstore", std::nullopt},
        {"/sys/fs/bpf", "bpf", "bpf", std::nullopt},
        {"/dev/mqueue", "mqueue", "mqueue", std::nullopt},
        {"/dev/hugepages", "hugetlbfs", "hugetlbfs", std::nullopt},
        {"/sys/kernel/config", "configfs", "configfs", std::nullopt},
        {"/sys/fs/fuse/connections", "fusectl", "fusectl", std::nullopt},
        {"/proc/sys/fs/binfmt_misc", "autofs", "systemd-1", std::nullopt},
        {"/proc/sys/fs/binfmt_misc", "binfmt_misc", "binfmt_misc", std::nullopt},
        {"/sys/firmware/efi/efivars", "efivarfs", "efivarfs", std::nullopt},
        {"/run/netns/a", "nsfs", "nsfs", std::nullopt},
        {"/run/rpc_pipefs", "rpc_pipefs", "sunrpc", std::nullopt},
        {"/sys/fs/selinux", "selinuxfs", "selinuxfs", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.mountPoint) + " " + row.type);
        const std::vector<TVolume> volumes =
            ParseMountTable(MountLine(row.mountPoint, row.type, row.source), Folders());
        // A row without a kind expects no volume at all, so the checks below, which read the first
        // one, have to be passed over.
        if (!row.kind) {
            EXPECT_TRUE(volumes.empty());
            continue;
        }
        ASSERT_EQ(volumes.size(), 1U);
        EXPECT_EQ(volumes[0].MountPoint, row.mountPoint);
        EXPECT_EQ(volumes[0].Kind, *row.kind);
        EXPECT_FALSE(volumes[0].HasLabel());
        // Without a label the mount point is shown in its place, and HasLabel() is what tells the
        // two cases apart.
        EXPECT_EQ(volumes[0].Label, QString::fromUtf8(row.mountPoint));
    }
}

TEST_F(EmptyDeviceFolders, EscapedCharactersOfMountPointsAreDecoded) {
    // An escape is a backslash and three octal digits, giving one byte: \040 is 32, a space, and
    // \303\251 gives the bytes C3 A9, "é" in UTF-8. In \08 the 8 is no octal digit and \04 is one
    // digit short, so both stay as written.
    const struct {
        const char* field;
        const char* mountPoint;
    } rows[] = {
        {"/mnt/my\\040disk", "/mnt/my disk"},
        {"/mnt/tab\\011and\\012newline", "/mnt/tab\tand\nnewline"},
        {"/mnt/back\\134slash", "/mnt/back\\slash"},
        {"/mnt/\\303\\251t\\303\\251", "/mnt/\xC3\xA9t\xC3\xA9"},
        {"/mnt/not\\08escape", "/mnt/not\\08escape"},
        {"/mnt/short\\04", "/mnt/short\\04"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field);
        const auto volumes = ParseMountTable(MountLine(row.field, "ext4", "/dev/sdz9"), Folders());
        ASSERT_EQ(volumes.size(), 1U);
        EXPECT_EQ(volumes[0].MountPoint, row.mountPoint);
    }
}

TEST_F(EmptyDeviceFolders, AMountPointIsListedOnceAsItsLastMountLeftIt) {
    // Each mount point appears twice, and the later line wins. /srv turns from Ram into Network.
    // /run/x disappears, because the proc mounted over it is left out and the ext4 below must not
    // come back.
    const std::string table =
        MountLine("/srv", "tmpfs", "tmpfs") + MountLine("/srv", "nfs4", "nas:/srv") +
        MountLine("/run/x", "ext4", "/dev/sdz1") + MountLine("/run/x", "proc", "proc") +
        MountLine("/", "ext4", "/dev/sdz2", "8:2") + MountLine("/", "overlay", "overlay");
    const auto volumes = ParseMountTable(table, Folders());
    ASSERT_EQ(volumes.size(), 2U);
    EXPECT_EQ(volumes[0].MountPoint, "/");
    EXPECT_EQ(volumes[0].Device, makedev(0, 42)); // the overlay, mounted last
    EXPECT_EQ(volumes[1].MountPoint, "/srv");
    EXPECT_EQ(volumes[1].Kind, TVolumeKind::Network);
}

TEST_F(EmptyDeviceFolders, VolumesAreSortedByMountPointAndUnreadableLinesSkipped) {
    // The good lines come as /mnt/b, / and /mnt/a, so the expected order can only come from
    // sorting. The last one has no newline at its end and must still be read.
    const std::string table = MountLine("/mnt/b", "ext4", "/dev/sdz1", "8:1") +
                              "garbage\n"
                              "\n"
                              "36 25 8:5 / /no/separator rw shared:1 ext4 /dev/sdz5 rw\n"
                              "36 25 8x5 / /bad/device rw - ext4 /dev/sdz5 rw\n"
                              "36 25 8:5 / relative rw - ext4 /dev/sdz5 rw\n"
                              "36 25 8:5 / /cut/short rw - ext4\n" +
                              MountLine("/", "ext4", "/dev/sdz2", "8:2") +
                              // several optional fields, then a source with a space
                              "40 25 259:3 / /mnt/a rw shared:7 master:2 propagate_from:1 - vfat "
                              "/dev/my\\040key rw";
    const auto volumes = ParseMountTable(table, Folders());
    ASSERT_EQ(volumes.size(), 3U);
    EXPECT_EQ(volumes[0].MountPoint, "/");
    EXPECT_EQ(volumes[1].MountPoint, "/mnt/a");
    // The major number is above 255, so it would come out wrong if it were cut to eight bits.
    EXPECT_EQ(volumes[1].Device, makedev(259, 3));
    EXPECT_EQ(volumes[2].MountPoint, "/mnt/b");
    EXPECT_EQ(volumes[2].Device, makedev(8, 1));
}

// A small copy of the kernel's and udev's device folders: sdb is a removable
// disk with two partitions, sda a fixed one, sr0 a removable optical drive.
class FakeDeviceFolders : public ::testing::Test {
protected:
    void SetUp() override {
        // Each folder stands after its parent, so they can be created one by one in this order.
        for (const char* folder :
             {"sys", "sys/devices", "sys/devices/sda", "sys/devices/sda/sda1", "sys/devices/sdb",
              "sys/devices/sdb/sdb1", "sys/devices/sdb/sdb2", "sys/devices/sr0", "sys/dev",
              "sys/dev/block", "dev", "dev/by-label"})
            root.Folder(folder);
        // Only whole disks have a "removable" file. A partition has a "partition" file instead,
        // and its answer has to come from the disk folder above it.
        root.File("sys/devices/sda/removable", "0\n");
        root.File("sys/devices/sda/sda1/partition", "1\n");
        root.File("sys/devices/sdb/removable", "1\n");
        root.File("sys/devices/sdb/sdb1/partition", "1\n");
        root.File("sys/devices/sdb/sdb2/partition", "2\n");
        root.File("sys/devices/sr0/removable", "1\n");
        // The links are named by device number. The disk is the parent of the folder a partition
        // link leads to, not of the link: 8:17 leads to sdb/sdb1, and the folder above, sdb, says
        // "1".
        root.Link("sys/dev/block/8:0", "../../devices/sda");
        root.Link("sys/dev/block/8:1", "../../devices/sda/sda1");
        root.Link("sys/dev/block/8:16", "../../devices/sdb");
        root.Link("sys/dev/block/8:17", "../../devices/sdb/sdb1");
        root.Link("sys/dev/block/8:18", "../../devices/sdb/sdb2");
        root.Link("sys/dev/block/11:0", "../../devices/sr0");

        // Device files stand in as plain files, matched by their path.
        root.File("dev/sdb1");
        root.File("dev/sdb2");
        // A second name for sdb2, so a source given by this name matches the DATA label only once
        // links are followed.
        root.Link("dev/mapper-data", "sdb2");
        // The link name holds the four characters \x20, the way udev writes a space in a label.
        root.Link("dev/by-label/My\\x20Stick", "../sdb1");
        root.Link("dev/by-label/DATA", "../sdb2");
        // A label link whose target does not exist. It must give no label, even to a mount whose
        // source is that same missing path.
        root.Link("dev/by-label/Gone", "../missing");
    }

    TDeviceFolders Folders() const {
        // The first folder is searched by device number for the removable flag, the second by link
        // for the label.
        return {root.PathOf("sys/dev/block"), root.PathOf("dev/by-label")};
    }

    TempFolder root;
};

TEST_F(FakeDeviceFolders, ADiskThatSaysItIsRemovableMakesItsPartitionsRemovable) {
    // The type is looked at before the disk: 8:18 lies on the removable sdb, yet tmpfs makes it
    // Ram. Only types that would be Fixed or the like go on to the removable flag, and a number
    // without a link, such as 8:48, stays Fixed.
    const struct {
        const char* device;
        const char* type;
        TVolumeKind kind;
    } rows[] = {
        {"8:17", "vfat", TVolumeKind::Removable},  // partition of a removable disk
        {"8:16", "vfat", TVolumeKind::Removable},  // the removable disk itself
        {"8:0", "ext4", TVolumeKind::Fixed},       // a disk that says "0"
        {"8:1", "ext4", TVolumeKind::Fixed},       // partition of that disk
        {"8:48", "ext4", TVolumeKind::Fixed},      // a device sysfs does not know
        {"11:0", "iso9660", TVolumeKind::Optical}, // the type comes before the drive
        {"8:18", "tmpfs", TVolumeKind::Ram},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.device) + " " + row.type);
        // The source is the same in each row and names no file of the tree, so only the device
        // number can lead to the disk.
        const auto volumes =
            ParseMountTable(MountLine("/media/x", row.type, "/dev/sdz", row.device), Folders());
        ASSERT_EQ(volumes.size(), 1U);
        EXPECT_EQ(volumes[0].Kind, row.kind);
    }
}

TEST_F(FakeDeviceFolders, TheLabelIsTheNameOfTheLinkToTheMountsDevice) {
    const struct {
        std::string source;
        // Null when no label is expected.
        const char* label;
    } rows[] = {
        {root.PathOf("dev/sdb1"), "My Stick"},    // "\x20" decoded
        {root.PathOf("dev/mapper-data"), "DATA"}, // an alias of the labelled device
        {root.PathOf("dev/../dev/sdb2"), "DATA"},
        {root.PathOf("dev/missing"), nullptr},
        {"tmpfs", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.source);
        // The device files here are plain files and have no device number of their own, so 0:77
        // matches none of them and the label has to be found through the resolved path of the
        // source.
        const auto volumes =
            ParseMountTable(MountLine("/media/x", "ext4", row.source, "0:77"), Folders());
        ASSERT_EQ(volumes.size(), 1U);
        if (row.label) {
            EXPECT_TRUE(volumes[0].HasLabel());
            EXPECT_EQ(volumes[0].Label, QString::fromUtf8(row.label));
        } else {
            EXPECT_FALSE(volumes[0].HasLabel());
            EXPECT_EQ(volumes[0].Label, QStringLiteral("/media/x"));
        }
    }
}

// The first block device of /dev, if the machine lets us see one.
std::optional<std::pair<std::string, dev_t>> SomeBlockDevice() {
    // A machine or container may hide /dev or have no block device in it; both cases give an empty
    // result and not a failure.
    DIR* dir = ::opendir("/dev");
    if (!dir)
        return std::nullopt;
    std::optional<std::pair<std::string, dev_t>> found;
    while (const dirent* entry = ::readdir(dir)) {
        // Copies the name, because the entry belongs to the directory stream and may be
        // overwritten by the next readdir().
        const std::string path = std::string("/dev/") + entry->d_name;
        struct stat status {};
        // lstat() does not follow links, so the path found is a device file itself and not another
        // name for one.
        if (::lstat(path.c_str(), &status) == 0 && S_ISBLK(status.st_mode)) {
            // st_rdev is the number of the device this file stands for; st_dev would be that of
            // the file system holding /dev.
            found = {path, status.st_rdev};
            // Leaves the loop and not the function, so that closedir() still runs.
            break;
        }
    }
    ::closedir(dir);
    return found;
}

TEST_F(FakeDeviceFolders, ALabelLinkMatchesByDeviceNumberWhateverTheSourceIsCalled) {
    const auto device = SomeBlockDevice();
    if (!device)
        GTEST_SKIP() << "no block device in /dev";
    root.Link("dev/by-label/Real", device->first);
    // Written as major:minor in decimal, the form the mount table uses.
    const std::string number =
        std::to_string(major(device->second)) + ":" + std::to_string(minor(device->second));
    // The source is a name that no label link resolves to, so "Real" can only be found by
    // comparing device numbers.
    const auto volumes =
        ParseMountTable(MountLine("/media/x", "ext4", "/dev/some-alias", number), Folders());
    ASSERT_EQ(volumes.size(), 1U);
    EXPECT_EQ(volumes[0].Label, QStringLiteral("Real"));
}

// Label, kind and device are fillers: the lookups that use these lists are judged by mount point
// alone.
std::vector<TVolume> VolumesAt(std::initializer_list<const char*> mountPoints) {
    std::vector<TVolume> volumes;
    for (const char* mountPoint : mountPoints)
        volumes.push_back({mountPoint, QString::fromUtf8(mountPoint), TVolumeKind::Fixed, 0});
    return volumes;
}

TEST(VolumeOf, TheLongestMountPointEndingAtASlashBoundaryHoldsThePath) {
    // A mount point holds a path equal to it or continuing with a slash. "/mnt/data2" starts with
    // "/mnt/data" but goes on with "2", so it falls to "/". "/mnt/data/inner2" misses
    // "/mnt/data/inner" for the same reason and falls to "/mnt/data". A relative path belongs to
    // no volume, not even to "/".
    const auto volumes = VolumesAt({"/", "/home", "/mnt/data", "/mnt/data/inner", "/mnt/my disk"});
    const struct {
        const char* path;
        const char* mountPoint; // null: no volume
    } rows[] = {
        {"/", "/"},
        {"/etc/fstab", "/"},
        {"/home", "/home"},
        {"/homeless", "/"},
        {"/mnt/data", "/mnt/data"},
        {"/mnt/data/", "/mnt/data"},
        {"/mnt/data/x/y", "/mnt/data"},
        {"/mnt/data2", "/"},
        {"/mnt/data2/x", "/"},
        {"/mnt/datainner", "/"},
        {"/mnt/data/inner", "/mnt/data/inner"},
        {"/mnt/data/inner2", "/mnt/data"},
        {"/mnt/data/inner/deeper", "/mnt/data/inner"},
        {"/mnt/my disk/a", "/mnt/my disk"},
        {"mnt/data", nullptr},
        {"", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        const TVolume* volume = VolumeOf(volumes, row.path);
        if (!row.mountPoint) {
            EXPECT_EQ(volume, nullptr);
            continue;
        }
        ASSERT_NE(volume, nullptr);
        EXPECT_EQ(volume->MountPoint, row.mountPoint);
    }
}

TEST(VolumeOf, NoVolumeHoldsAPathOutsideEveryMountPoint) {
    // With "/" absent from the list, nothing catches the paths that the other mount points do not
    // hold.
    const auto volumes = VolumesAt({"/home", "/mnt/data"});
    EXPECT_EQ(VolumeOf(volumes, "/etc"), nullptr);
    EXPECT_EQ(VolumeOf({}, "/etc"), nullptr);
}

TEST(MountedVolumes, ListsTheRootAndTheVolumeOfTheCurrentDirectory) {
    const std::vector<TVolume> volumes = MountedVolumes();
    ASSERT_FALSE(volumes.empty());
    // The list is sorted by mount point, and "/" comes before any longer absolute path.
    EXPECT_EQ(volumes.front().MountPoint, "/");

    const std::string cwd = WorkingDirectory();
    const TVolume* volume = VolumeOf(volumes, cwd);
    ASSERT_NE(volume, nullptr);
    // Which volume holds the current directory depends on the machine, so the test asks only that
    // its mount point begins the path.
    EXPECT_TRUE(cwd.starts_with(volume->MountPoint)) << cwd << " on " << volume->MountPoint;

    for (const TVolume& each : volumes) {
        EXPECT_NE(each.MountPoint, "/proc");
        EXPECT_NE(each.MountPoint, "/sys");
        struct stat status {};
        // A mount point whose escapes were left undecoded would name no existing folder, and
        // stat() would fail on it.
        EXPECT_EQ(::stat(each.MountPoint.c_str(), &status), 0) << each.MountPoint;
    }
}

} // namespace
