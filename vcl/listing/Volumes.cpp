/*
 * Turns mount table text into volumes and finds which of them holds a path. MountedVolumes reads
 * the table and passes it to ParseMountTable, which first settles which mount remains at each
 * mount point and only then works out kind and label from the device folders. Both rest on
 * BlockDeviceOf: the device number leads to the removable flag in one folder and to a matching
 * link in the other. Failed lookups are not reported: they end as a fixed disk, or as a label made
 * from the mount point. No state is kept between calls.
 */
#include "Volumes.h"

#include "MountInfo.h"

#include <base/FileDescriptor.h>
#include <base/HexDigit.h>
#include <fs/DirStream.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Kernel interfaces shown as files: nothing a user keeps files on.
constexpr std::array<std::string_view, 21> PseudoTypes = {
    "proc",    "sysfs",   "devtmpfs",    "devpts",   "cgroup", "cgroup2",    "securityfs",
    "debugfs", "tracefs", "pstore",      "bpf",      "mqueue", "hugetlbfs",  "configfs",
    "fusectl", "autofs",  "binfmt_misc", "efivarfs", "nsfs",   "rpc_pipefs", "selinuxfs",
};

bool IsPseudo(std::string_view type) {
    return std::find(PseudoTypes.begin(), PseudoTypes.end(), type) != PseudoTypes.end();
}

// Matches the whole type name. An empty result means that the type does not settle the kind, and
// KindOf goes on to ask the device.
std::optional<TVolumeKind> KindOfType(std::string_view type) {
    static constexpr std::array<std::string_view, 2> ram = {"tmpfs", "ramfs"};
    static constexpr std::array<std::string_view, 8> network = {
        "nfs", "nfs4", "cifs", "smb3", "sshfs", "fuse.sshfs", "9p", "ceph"};
    static constexpr std::array<std::string_view, 2> optical = {"iso9660", "udf"};
    const auto in = [type](const auto& types) {
        return std::find(types.begin(), types.end(), type) != types.end();
    };
    if (in(ram))
        return TVolumeKind::Ram;
    if (in(network))
        return TVolumeKind::Network;
    if (in(optical))
        return TVolumeKind::Optical;
    return std::nullopt;
}

// udev names its by-label links with unsafe bytes written "\xHH".
RawName UnescapeUdev(std::string_view name) {
    RawName result;
    result.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The length test comes first so that the three bytes after the backslash exist. In
        // "A\x20B" the digits 2 and 0 give 2 * 16 + 0 = 32, a space. An incomplete or malformed
        // escape is copied byte by byte, as it stands.
        if (name[i] == '\\' && name.size() - i >= 4 && name[i + 1] == 'x' &&
            HexDigitValue(name[i + 2]) >= 0 && HexDigitValue(name[i + 3]) >= 0) {
            result.push_back(
                static_cast<char>(HexDigitValue(name[i + 2]) * 16 + HexDigitValue(name[i + 3])));
            // With the loop's own step this passes the four bytes of the escape.
            i += 3;
        } else {
            result.push_back(name[i]);
        }
    }
    return result;
}

// Empty when the path does not exist or cannot be resolved. The buffer realpath allocates must go
// back through free, hence the deleter.
std::optional<RawName> CanonicalPath(const std::string& path) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                               &std::free);
    if (!resolved)
        return std::nullopt;
    return RawName(resolved.get());
}

// The device number of a block device file, following links.
std::optional<dev_t> BlockDeviceAt(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISBLK(status.st_mode))
        return std::nullopt;
    return status.st_rdev;
}

// Gives the name of the device's folder under SysDevBlock: major 8, minor 1 becomes "8:1".
std::string DeviceName(dev_t device) {
    return std::to_string(major(device)) + ":" + std::to_string(minor(device));
}

// The block device a mount lives on. File systems such as btrfs report an
// anonymous device (major 0) in the table; their source names the real one.
std::optional<dev_t> BlockDeviceOf(const TMountRecord& mount) {
    if (major(mount.Device) != 0)
        return mount.Device;
    if (!mount.Source.empty() && mount.Source.front() == '/')
        return BlockDeviceAt(mount.Source);
    return std::nullopt;
}

// Reads once, at most 64 bytes, which is enough for a flag file. An empty file gives an empty
// string, a failure gives no value.
std::optional<std::string> ReadSmallFile(const std::string& path) {
    const TFileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0)
        return std::nullopt;
    std::array<char, 64> buffer{};
    const ssize_t count = ::read(file.Get(), buffer.data(), buffer.size());
    if (count < 0)
        return std::nullopt;
    return std::string(buffer.data(), static_cast<std::size_t>(count));
}

bool IsRemovable(const TDeviceFolders& folders, dev_t device) {
    const std::string deviceFolder = folders.SysDevBlock + "/" + DeviceName(device);
    std::optional<std::string> removable = ReadSmallFile(deviceFolder + "/removable");
    // The link must be resolved before its parent is taken: the parent of "/sys/dev/block/8:1" as
    // written is only the folder of links, while the resolved path ends like "sda/sda1", and
    // cutting at the last slash leaves the disk's folder.
    if (!removable && ::access((deviceFolder + "/partition").c_str(), F_OK) == 0) {
        // A partition: its disk, the folder above it, says whether it is removable.
        if (const std::optional<RawName> partition = CanonicalPath(deviceFolder))
            removable = ReadSmallFile(partition->substr(0, partition->rfind('/')) + "/removable");
    }
    // Only the first character counts, since the kernel ends the value with a newline. A device
    // without a readable flag counts as not removable.
    return removable && removable->starts_with('1');
}

struct TLabelLink {
    QString Label;
    std::optional<RawName> Target; // the device file, links resolved
    std::optional<dev_t> Device;   // when the target is a block device
};

// Without the folder the list is empty, and volumes are then named by their mount points. A
// dangling link stays in the list with neither target nor device, so it matches no mount.
std::vector<TLabelLink> ReadLabelLinks(const std::string& folder) {
    std::vector<TLabelLink> links;
    const TFileDescriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.Get() < 0)
        return links;
    TDirStream entries(folderFd.Get());
    while (const dirent64* entry = entries.Next()) {
        const std::string_view name = entry->d_name;
        const std::string path = folder + "/" + std::string(name);
        links.push_back(
            {DisplayName(UnescapeUdev(name)), CanonicalPath(path), BlockDeviceAt(path)});
    }
    return links;
}

QString LabelOf(const std::vector<TLabelLink>& links, const TMountRecord& mount) {
    const std::optional<dev_t> device = BlockDeviceOf(mount);
    std::optional<RawName> source;
    if (!mount.Source.empty() && mount.Source.front() == '/')
        source = CanonicalPath(mount.Source);
    for (const TLabelLink& link : links) {
        // Two empty optionals compare equal, so each side is tested first; otherwise a mount
        // without a block device would take the label of a link that has none either.
        if ((device && link.Device == device) || (source && link.Target == source))
            return link.Label;
    }
    return {};
}

// The type goes first, so a network or memory mount is settled without touching any device.
TVolumeKind KindOf(const TDeviceFolders& folders, const TMountRecord& mount) {
    if (const std::optional<TVolumeKind> kind = KindOfType(mount.Type))
        return *kind;
    const std::optional<dev_t> device = BlockDeviceOf(mount);
    if (device && IsRemovable(folders, *device))
        return TVolumeKind::Removable;
    return TVolumeKind::Fixed;
}

std::optional<std::string> ReadWholeFile(const char* path) {
    const TFileDescriptor file(::open(path, O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0)
        return std::nullopt;
    // Files of /proc report no size: read until the end.
    std::string text;
    std::array<char, 16384> buffer{};
    while (true) {
        const ssize_t count = ::read(file.Get(), buffer.data(), buffer.size());
        // A read interrupted by a signal is repeated; any other error discards the text read so
        // far, so a caller never gets a cut-off table as if it were whole.
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            if (count < 0)
                return std::nullopt;
            return text;
        }
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

} // namespace

std::vector<TVolume> ParseMountTable(std::string_view mountinfoText,
                                     const TDeviceFolders& folders) {
    // Keyed by mount point, so that a later mount replaces an earlier one
    // and the volumes come out sorted by bytes.
    std::map<RawName, TMountRecord> mounts;
    // Relies on the records coming in mount order: the last one for a mount point decides whether
    // it is listed and as what.
    for (TMountRecord& mount : ParseMountInfo(mountinfoText)) {
        if (mount.MountPoint == "/" || !IsPseudo(mount.Type))
            mounts.insert_or_assign(mount.MountPoint, std::move(mount));
        else
            mounts.erase(mount.MountPoint); // a pseudo mount hides what was there before
    }

    // The links are read once for all volumes, and not at all when no mount remains.
    const std::vector<TLabelLink> labelLinks =
        mounts.empty() ? std::vector<TLabelLink>{} : ReadLabelLinks(folders.DiskByLabel);
    std::vector<TVolume> volumes;
    volumes.reserve(mounts.size());
    for (const auto& [mountPoint, mount] : mounts) {
        TVolume volume;
        volume.MountPoint = mountPoint;
        volume.Kind = KindOf(folders, mount);
        volume.Device = mount.Device;
        // Shares and memory have no local device to carry a label; a share's
        // source ("//server/share") must not be looked up as a local path.
        if (volume.Kind != TVolumeKind::Network && volume.Kind != TVolumeKind::Ram)
            volume.Label = LabelOf(labelLinks, mount);
        // Must be the same text that HasLabel compares with, or an unlabelled volume would count
        // as labelled.
        if (volume.Label.isEmpty())
            volume.Label = DisplayName(mountPoint);
        volumes.push_back(std::move(volume));
    }
    return volumes;
}

std::vector<TVolume> MountedVolumes() {
    std::vector<TVolume> volumes;
    if (const std::optional<std::string> table = ReadWholeFile("/proc/self/mountinfo"))
        volumes = ParseMountTable(*table);
    // "/" is a prefix of each absolute mount point and so sorts first: looking at the front is
    // enough, and inserting there keeps the order.
    if (volumes.empty() || volumes.front().MountPoint != "/") {
        TVolume root;
        root.MountPoint = "/";
        root.Label = DisplayName(root.MountPoint);
        volumes.insert(volumes.begin(), std::move(root));
    }
    return volumes;
}

bool IsOnMountPoint(const RawName& path, const RawName& mountPoint) {
    // "/" already ends in the separator, so the test below would look for a second slash and
    // refuse "/home".
    if (mountPoint == "/")
        return path.starts_with('/');
    // The size is compared before the index is used, as a path equal to the mount point has no
    // byte there. For "/mnt/data", byte 9 is "/" in "/mnt/data/x" and "2" in "/mnt/data2".
    return path.starts_with(mountPoint) &&
           (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

// The result points into `volumes` and holds only while that vector is neither changed nor
// destroyed.
const TVolume* VolumeOf(const std::vector<TVolume>& volumes, const RawName& path) {
    return HolderOf(volumes, path, [](const TVolume& volume) { return volume.MountPoint; });
}
