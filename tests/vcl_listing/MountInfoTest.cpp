// The mount table read as text: what each line gives, and which lines are
// passed over.

#include <listing/MountInfo.h>

#include <gtest/gtest.h>

#include <sys/sysmacros.h>

namespace {

TEST(ParseMountInfo, EachReadableLineGivesOneRecordInTableOrder) {
    const std::string text =
        // a whole file system
        "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw,errors=remount-ro\n"
        // spaces, tab and backslash written as octal escapes, in every field
        "40 22 8:17 / /media/me/My\\040Stick rw shared:7 - vfat /dev/disk/my\\011key rw\n"
        "41 22 0:50 / /mnt/back\\134slash rw - tmpfs tmp\\040fs rw\n"
        // a bind mount: a folder of the root file system shown elsewhere
        "42 22 8:2 /home/me/src /srv/src rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
        // no optional field, then several
        "43 22 0:51 / /mnt/nas rw - nfs4 nas:/export rw\n"
        "44 22 259:3 / /mnt/a rw shared:7 master:2 propagate_from:1 unbindable - btrfs "
        "/dev/nvme0n1p3 rw\n"
        // a backslash that is no escape stays as it is; the last line has no "\n"
        "45 22 0:52 / /mnt/not\\08escape rw - ext4 /dev/sdz1 rw";
    const std::vector<TMountRecord> expected = {
        {"/", "/", makedev(8, 2), "ext4", "/dev/sda2"},
        {"/media/me/My Stick", "/", makedev(8, 17), "vfat", "/dev/disk/my\tkey"},
        {"/mnt/back\\slash", "/", makedev(0, 50), "tmpfs", "tmp fs"},
        {"/srv/src", "/home/me/src", makedev(8, 2), "ext4", "/dev/sda2"},
        {"/mnt/nas", "/", makedev(0, 51), "nfs4", "nas:/export"},
        {"/mnt/a", "/", makedev(259, 3), "btrfs", "/dev/nvme0n1p3"},
        {"/mnt/not\\08escape", "/", makedev(0, 52), "ext4", "/dev/sdz1"},
    };
    EXPECT_EQ(ParseMountInfo(text), expected);
}

TEST(ParseMountInfo, OddLinesArePassedOverAndTheRestKept) {
    const struct {
        const char* what;
        const char* line;
    } odd[] = {
        {"empty", ""},
        {"garbage", "garbage"},
        {"no separator", "36 25 8:5 / /mnt/x rw shared:1 ext4 /dev/sdz5 rw"},
        {"nothing after the separator", "36 25 8:5 / /mnt/x rw - ext4"},
        {"too few fields", "36 25 8:5 / /mnt/x - ext4 /dev/sdz5"},
        {"device not MAJ:MIN", "36 25 8x5 / /mnt/x rw - ext4 /dev/sdz5 rw"},
        {"device not decimal", "36 25 8:5a / /mnt/x rw - ext4 /dev/sdz5 rw"},
        {"relative mount point", "36 25 8:5 / mnt/x rw - ext4 /dev/sdz5 rw"},
        {"empty mount point", "36 25 8:5 /  rw - ext4 /dev/sdz5 rw"},
        {"two spaces shift the fields", "36 25 8:5 /  /mnt/x rw - ext4 /dev/sdz5 rw"},
    };
    const std::string good = "22 1 8:2 / / rw - ext4 /dev/sda2 rw";
    for (const auto& row : odd) {
        SCOPED_TRACE(row.what);
        const std::vector<TMountRecord> records =
            ParseMountInfo(good + "\n" + row.line + "\n" + good + "\n");
        ASSERT_EQ(records.size(), 2U);
        EXPECT_EQ(records[0].MountPoint, "/");
        EXPECT_EQ(records[1].MountPoint, "/");
    }
    EXPECT_TRUE(ParseMountInfo("").empty());
    EXPECT_TRUE(ParseMountInfo("\n\n").empty());
}

} // namespace
