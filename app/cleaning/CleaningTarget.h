#pragma once
// What a cleaning deletes, fixed before anyone is asked to confirm it: the
// folder, through a descriptor of its own, and its entries, each by its
// exact name and the inode that name stood for at that moment. Nothing that
// happens on disk afterwards changes it: an entry created later is not in
// it, nor is a name that has come to stand for another file; renaming,
// moving, removing or covering the folder leads the cleaning nowhere else.
//
// A target is taken one of three ways:
// - Chosen: files picked by name (the highlighted files of a list), in the
//   order given. A chosen file that is gone when the cleaning comes, or whose
//   name then stands for another file, is reported as not found.
// - Listed: the files a list shows, in its order.
// - Matching: the entries a mask matches (every ";" part, as the list
//   matches), in the order the folder gives them: the files the list shows,
//   the hidden entries (a name beginning with "."), and the folders and links
//   to folders unless asked to leave them out (they are kept so that the
//   cleaning reports them as refused: it never deletes one).
// Of Listed and Matching entries, one that is gone when the cleaning comes
// is passed over: it is gone, as the user wanted.
//
// Fifos, sockets and devices are never in a target: no list shows them and
// no cleaning deletes them.
//
// The inode numbers come from the folder's reading; where a file system's
// directory entries do not tell the inode a stat gives (some FUSE file
// systems), each entry is asked once with a stat instead.

#include <listing/FileListNames.h>
#include <listing/FolderEntries.h>
#include <listing/PackedNames.h>

#include <fs/Folder.h>

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

class TCleaningTarget {
public:
    enum class TWay { Chosen, Listed, Matching };
    enum class TFolders { Kept, LeftOut };

    // Of `folder`, the files named `names`, in that order.
    static TCleaningTarget Chosen(const TFolder& folder, const std::vector<RawName>& names);
    // Of `folder`, the files `shown` holds, in its order.
    static TCleaningTarget Listed(const TFolder& folder, const TFileListNames& shown);
    // Of `folder`, the entries `mask` matches: those that are hidden, those
    // that are folders or links to folders (unless `folders` leaves them out),
    // and, of the files, those `shown` holds; every file when `shown` is null.
    static TCleaningTarget Matching(const TFolder& folder, const QString& mask,
                                    const TFileListNames* shown, TFolders folders);
    // The same with every file, from a reading of `folder` already made: the
    // folder is not read again. A reading that failed gives its error.
    static TCleaningTarget Matching(const TFolder& folder, const TFolderEntries& entries,
                                    const QString& mask, TFolders folders);

    TCleaningTarget() = default;
    TCleaningTarget(TCleaningTarget&&) noexcept = default;
    TCleaningTarget& operator=(TCleaningTarget&&) noexcept = default;

    TWay Way() const { return way_; }
    // A descriptor of its own of the folder as it was when the target was
    // fixed; not open when the folder could not be opened.
    const TFolder& Folder() const { return folder_; }
    // Why the folder could not be read when the target was fixed, as an
    // errno; 0 when it could.
    int ReadError() const { return readError_; }

    // For a cleaning that fixes many targets before it deletes any (one per
    // folder of a tree): lets the folder's descriptor go, keeping which
    // folder it was (device and inode). The cleaning of a target whose folder
    // is closed refuses the folder as a whole, as gone.
    void CloseFolder();
    // Takes a descriptor of `folder` as the target's folder again when it is
    // that same folder; otherwise, or when it is not open, returns false and
    // the folder stays closed.
    bool Reopen(const TFolder& folder);

    std::size_t Size() const { return inodes_.size(); }
    bool Empty() const { return inodes_.empty(); }
    std::string_view Name(std::size_t index) const { return names_[index]; }
    // 0 for a chosen file that was not there when the target was fixed.
    ino_t Inode(std::size_t index) const { return inodes_[index]; }
    // What the entry was when the target was fixed.
    TEntryKind Kind(std::size_t index) const { return kinds_[index]; }

private:
    void Add(std::string_view name, ino_t inode, TEntryKind kind);
    // Asks each entry's inode of a stat when the folder's reading does not
    // tell the same number.
    void CheckInodes();
    bool StatOf(std::size_t index, struct stat& status) const;

    TWay way_ = TWay::Chosen;
    TFolder folder_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    int readError_ = 0;
    TPackedNames names_;
    std::vector<ino_t> inodes_;
    std::vector<TEntryKind> kinds_;
};
