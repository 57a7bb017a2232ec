/*
 * Fixes which entries a cleaning works on, keeping each one's name, inode and kind in three
 * containers that share one index. Each factory duplicates the folder's descriptor, filters the
 * entries of a reading made through it or handed in, and ends with CheckInodes, which asks stat
 * when the reading's inode numbers cannot be relied on. A failed reading leaves the target empty
 * with an errno in readError_. CloseFolder and Reopen give up the descriptor and take it back for
 * the same folder only.
 */
#include "CleaningTarget.h"

#include <listing/FileListContents.h>
#include <listing/Listable.h>

#include <fs/RawName.h>
#include <fs/Wildcard.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include <unordered_map>
#include <unordered_set>

namespace {

// The entries named in `names` as one reading of `folder` meets them, by
// the names' positions; not found, an entry keeps an inode of 0.
struct TNamedEntries {
    std::vector<ino_t> Inodes;
    std::vector<TEntryKind> Kinds;
};

template <class TNames>
bool ReadNamed(const TFolder& folder, const TNames& names, std::size_t count,
               TNamedEntries& found) {
    // The keys are views into `names`, which must stay unchanged during the reading. For a
    // duplicate name emplace keeps the first position: with {"a", "a"} slot 0 is filled and slot 1
    // keeps inode 0.
    std::unordered_map<std::string_view, std::size_t> position;
    position.reserve(count);
    for (std::size_t index = 0; index < count; ++index)
        position.emplace(std::string_view(names[index]), index);
    found.Inodes.assign(count, 0);
    found.Kinds.assign(count, TEntryKind::Other);
    return folder.VisitEntries([&](const TFolderEntry& entry) {
        const auto at = position.find(entry.Name);
        if (at == position.end())
            return;
        found.Inodes[at->second] = entry.Inode;
        found.Kinds[at->second] = entry.Kind;
    });
}

// Whether the search takes an entry, whatever a list shows: a file or a
// folder the mask matches, the folders only when they are kept.
bool IsSearched(std::string_view name, TEntryKind kind, const TMask& patterns,
                TCleaningTarget::TFolders folders) {
    if (kind == TEntryKind::Other || !patterns.Matches(name))
        return false;
    // Under the mask *.bak a folder old.bak passes with Kept and fails with LeftOut; a file
    // old.bak passes with both.
    return !IsFolderKind(kind) || folders == TCleaningTarget::TFolders::Kept;
}

} // namespace

void TCleaningTarget::Add(std::string_view name, ino_t inode, TEntryKind kind) {
    names_.Append(name);
    inodes_.push_back(inode);
    kinds_.push_back(kind);
}

TCleaningTarget TCleaningTarget::Chosen(const TFolder& folder, const std::vector<RawName>& names) {
    TCleaningTarget target;
    target.way_ = TWay::Chosen;
    target.folder_ = folder.Duplicate();
    TNamedEntries found;
    if (const int error = target.folder_.ReadError())
        target.readError_ = error;
    else if (!ReadNamed(target.folder_, names, names.size(), found))
        target.readError_ = EIO;
    if (target.readError_ != 0)
        return target;
    for (std::size_t index = 0; index < names.size(); ++index) {
        // A chosen name that stands for no file now stays in the target, to
        // be reported as not found.
        const bool file = IsFileKind(found.Kinds[index]);
        // Inode 0 marks a name with no file behind it, and CheckInodes leaves such entries alone.
        // When the name now belongs to a folder, that folder's inode is dropped too.
        target.Add(names[index], file ? found.Inodes[index] : 0,
                   file ? found.Kinds[index] : TEntryKind::File);
    }
    target.CheckInodes();
    return target;
}

TCleaningTarget TCleaningTarget::Listed(const TFolder& folder, const TFileListNames& shown) {
    TCleaningTarget target;
    target.way_ = TWay::Listed;
    target.folder_ = folder.Duplicate();
    TNamedEntries found;
    if (const int error = target.folder_.ReadError())
        target.readError_ = error;
    else if (!ReadNamed(target.folder_, shown, shown.Size(), found))
        target.readError_ = EIO;
    if (target.readError_ != 0)
        return target;
    // A name the reading did not meet still has the kind Other, so files gone since the list was
    // made drop out here.
    for (std::size_t index = 0; index < shown.Size(); ++index) {
        if (IsFileKind(found.Kinds[index]))
            target.Add(shown[index], found.Inodes[index], found.Kinds[index]);
    }
    target.CheckInodes();
    return target;
}

TCleaningTarget TCleaningTarget::Matching(const TFolder& folder, const QString& mask,
                                          const TFileListNames* shown, TFolders folders) {
    TCleaningTarget target;
    target.way_ = TWay::Matching;
    target.folder_ = folder.Duplicate();
    if (const int error = target.folder_.ReadError()) {
        target.readError_ = error;
        return target;
    }
    std::unordered_set<std::string_view> shownNames;
    if (shown) {
        shownNames.reserve(shown->Size());
        for (std::size_t index = 0; index < shown->Size(); ++index)
            shownNames.insert((*shown)[index]);
    }
    const TMask patterns(ToRawName(mask));
    const bool read = target.folder_.VisitEntries([&](const TFolderEntry& entry) {
        if (IsSearched(entry.Name, entry.Kind, patterns, folders) &&
            (!shown || !IsListableFile(entry.Name, entry.Kind) ||
             shownNames.count(entry.Name) != 0))
            target.Add(entry.Name, entry.Inode, entry.Kind);
    });
    // The callback has already added the entries met before the failure, and the three containers
    // must keep the same length.
    if (!read) {
        // Nothing of a folder that cannot be read to its end.
        target.names_ = TPackedNames();
        target.inodes_.clear();
        target.kinds_.clear();
        target.readError_ = EIO;
        return target;
    }
    target.CheckInodes();
    return target;
}

TCleaningTarget TCleaningTarget::Matching(const TFolder& folder, const TFolderEntries& entries,
                                          const QString& mask, TFolders folders) {
    TCleaningTarget target;
    target.way_ = TWay::Matching;
    target.folder_ = folder.Duplicate();
    if (entries.Error() != 0) {
        target.readError_ = entries.Error();
        return target;
    }
    const TMask patterns(ToRawName(mask));
    for (std::size_t index = 0; index < entries.Size(); ++index) {
        if (IsSearched(entries.Name(index), entries.Kind(index), patterns, folders))
            target.Add(entries.Name(index), entries.Inode(index), entries.Kind(index));
    }
    target.CheckInodes();
    return target;
}

void TCleaningTarget::CloseFolder() {
    if (!folder_.IsOpen())
        return;
    // Saved while the folder is still open, since Reopen compares against them; the early return
    // keeps a second call from overwriting them.
    device_ = folder_.Device();
    inode_ = folder_.Inode();
    folder_ = TFolder();
}

bool TCleaningTarget::Reopen(const TFolder& folder) {
    if (folder_.IsOpen() || !folder.IsOpen() || folder.Device() != device_ ||
        folder.Inode() != inode_)
        return false;
    folder_ = folder.Duplicate();
    return folder_.IsOpen();
}

bool TCleaningTarget::StatOf(std::size_t index, struct stat& status) const {
    // Copied because fstatat needs a terminated string. Not following links gives a link's own
    // inode, the one to compare with its directory entry.
    const RawName name(names_[index]);
    return ::fstatat(folder_.Fd(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

void TCleaningTarget::CheckInodes() {
    // The first file that answers tells for the whole folder.
    std::size_t index = 0;
    struct stat status {};
    // Entries without an inode, and files whose stat fails, prove nothing about the file system,
    // so the search moves past them.
    while (index < Size() &&
           (!IsFileKind(kinds_[index]) || inodes_[index] == 0 || !StatOf(index, status)))
        ++index;
    // The end is tested first, as `status` then describes no file. If the reading said 7 and stat
    // says 7, the numbers stand; 7 against 4007 sends the files from here on to stat.
    if (index == Size() || status.st_ino == inodes_[index])
        return;
    // Starts at the file that disagreed, so its number is replaced too. A file whose stat fails
    // now gets 0, while folders keep the number from the reading.
    for (; index < Size(); ++index) {
        if (IsFileKind(kinds_[index]) && inodes_[index] != 0)
            inodes_[index] = StatOf(index, status) ? status.st_ino : 0;
    }
}
