#pragma once
// The machine's mounted volumes, as the drive selector lists them: one entry
// per mount point of the mount table, pseudo file systems (proc, sysfs,
// cgroup, ...) left out, each with the kind its icon shows and its label.

#include <fs/RawName.h>

#include <QString>

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

enum class TVolumeKind { Fixed, Removable, Network, Optical, Ram };

struct TVolume {
    RawName MountPoint;
    // The file system's label, or the mount point itself when it has none.
    QString Label;
    TVolumeKind Kind = TVolumeKind::Fixed;
    // The mount's major:minor, as the mount table gives it.
    dev_t Device = 0;

    bool HasLabel() const { return Label != DisplayName(MountPoint); }
};

// Where the kernel and udev describe block devices. The defaults are the
// system's; tests point them at trees of their own.
struct TDeviceFolders {
    // MAJ:MIN -> the device's folder, holding "removable" (a disk) or
    // "partition" (a partition, whose disk is the parent folder).
    std::string SysDevBlock = "/sys/dev/block";
    // One link per labelled file system, named by its label (udev escapes
    // bytes as "\xHH"), pointing at its device.
    std::string DiskByLabel = "/dev/disk/by-label";
};

// The volumes of a mount table in the format of /proc/self/mountinfo, read
// as ParseMountInfo (MountInfo.h) reads it.
// - Pseudo file systems are left out, "/" is kept whatever its type.
// - A mount point mounted several times is listed once: the last mount hides
//   the others.
// - Kinds: tmpfs and ramfs are Ram; nfs, nfs4, cifs, smb3, sshfs, 9p and ceph
//   Network; iso9660 and udf Optical; a mount of a block device whose disk
//   says it is removable is Removable; anything else Fixed.
// - Label: the name of the by-label link that points at the mount's device
//   (the same device number, or the same file once links are resolved).
// Sorted by mount point, as bytes.
std::vector<TVolume> ParseMountTable(std::string_view mountinfoText,
                                     const TDeviceFolders& folders = {});

// The volumes of this process's mount table. Every path lies on some volume:
// when the table cannot be read or lists no "/", "/" is added as a fixed disk.
std::vector<TVolume> MountedVolumes();

// Whether `path` (absolute) lies on the volume mounted at `mountPoint`: is
// it, or lies below it, so that "/mnt/data2" is not on "/mnt/data".
bool IsOnMountPoint(const RawName& path, const RawName& mountPoint);

// Of `items`, the one on whose mount point (`mountPointOf(item)`) `path`
// lies, the longest mount point when several hold it. Null when none does.
template <typename Item, typename MountPointOf>
const Item* HolderOf(const std::vector<Item>& items, const RawName& path,
                     MountPointOf mountPointOf) {
    const Item* found = nullptr;
    for (const Item& item : items) {
        if (IsOnMountPoint(path, mountPointOf(item)) &&
            (!found || mountPointOf(item).size() > mountPointOf(*found).size()))
            found = &item;
    }
    return found;
}

// The volume holding `path` (absolute), as HolderOf above.
const TVolume* VolumeOf(const std::vector<TVolume>& volumes, const RawName& path);
