/*
 * Reads a folder in one visit into packed name lists, files apart from folders, then has ListOrder
 * work out an order for each list.
 */
#include "FolderScan.h"

#include "FileListOrder.h"

namespace {

bool IsHidden(std::string_view name) {
    // An empty name counts as hidden, which also keeps front() off an empty view.
    return name.empty() || name.front() == '.';
}

} // namespace

TFolderScan TFolderScan::Read(const TFolder& folder, TContents contents) {
    TFolderScan scan;
    scan.contents_ = contents;
    scan.device_ = folder.Device();
    scan.inode_ = folder.Inode();
    auto files = std::make_shared<TPackedNames>();
    const bool withFiles = contents == TContents::FilesAndFolders;
    const bool read = folder.VisitEntries([&](std::string_view name, TEntryKind kind) {
        if (IsHidden(name))
            return;
        switch (kind) {
        case TEntryKind::File:
        case TEntryKind::LinkToFile:
            if (withFiles)
                files->Append(name);
            break;
        case TEntryKind::Folder:
        case TEntryKind::LinkToFolder:
            scan.folders_.Append(name);
            break;
        case TEntryKind::Other:
            break;
        }
    });
    // Names gathered before the failure are dropped with the local scan.
    if (!read)
        return TFolderScan();
    files->ShrinkToFit();
    // The order is taken before the move below, which leaves `files` null.
    scan.fileOrder_ = ListOrder(*files);
    scan.files_ = std::move(files);
    scan.folders_.ShrinkToFit();
    scan.folderOrder_ = ListOrder(scan.folders_);
    scan.complete_ = true;
    return scan;
}
