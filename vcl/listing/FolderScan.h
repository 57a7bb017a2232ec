#pragma once
// One reading of a folder for the tree and the file list: the files a file
// list may show and the folders the tree shows (Listable.h), each in name
// order (NameOrder.h).

#include "FolderEntries.h"
#include "PackedNames.h"

#include <fs/Folder.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <sys/types.h>
#include <vector>

class TFolderScan {
public:
    enum class TContents {
        FoldersOnly,     // the tree's reading: files are passed over
        FilesOnly,       // the list's reading: folders are passed over
        FilesAndFolders, // both, for the tree and the list at once
    };

    TFolderScan() = default; // holds nothing, and is not Complete()

    // Reads `folder` to its end. When it cannot be read, or not to its end,
    // the scan holds nothing and Complete() is false.
    static TFolderScan Read(const TFolder& folder, TContents contents);
    // The same from a reading already made, of the folder `folder` stands for.
    static TFolderScan Of(const TFolder& folder, const TFolderEntries& entries, TContents contents);

    bool Complete() const { return complete_; }
    TContents Contents() const { return contents_; }
    // Device and inode of the folder read.
    dev_t Device() const { return device_; }
    ino_t Inode() const { return inode_; }

    // The files in the order the file system gave them, shared so that a
    // list can show them without a copy; FileOrder() gives their indices in
    // name order.
    const std::shared_ptr<const TPackedNames>& Files() const { return files_; }
    const std::vector<std::uint32_t>& FileOrder() const { return fileOrder_; }

    const TPackedNames& Folders() const { return folders_; }
    const std::vector<std::uint32_t>& FolderOrder() const { return folderOrder_; }

private:
    TFolderScan(const TFolder& folder, TContents contents);
    // Takes an entry the reading met, by the listable rules.
    void Take(std::string_view name, TEntryKind kind, TPackedNames& files);
    // Orders what was taken; the scan is then complete.
    void Finish(std::shared_ptr<TPackedNames> files);

    bool complete_ = false;
    TContents contents_ = TContents::FoldersOnly;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::shared_ptr<const TPackedNames> files_ = std::make_shared<const TPackedNames>();
    std::vector<std::uint32_t> fileOrder_;
    TPackedNames folders_;
    std::vector<std::uint32_t> folderOrder_;
};
