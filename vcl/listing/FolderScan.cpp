#include "FolderScan.h"

#include "NameOrder.h"

bool IsHiddenName(std::string_view name) {
    return name.empty() || name.front() == '.';
}

bool IsFileKind(TEntryKind kind) {
    return kind == TEntryKind::File || kind == TEntryKind::LinkToFile;
}

bool IsFolderKind(TEntryKind kind) {
    return kind == TEntryKind::Folder || kind == TEntryKind::LinkToFolder;
}

TFolderScan TFolderScan::Read(const TFolder& folder, TContents contents) {
    TFolderScan scan;
    scan.contents_ = contents;
    scan.device_ = folder.Device();
    scan.inode_ = folder.Inode();
    auto files = std::make_shared<TPackedNames>();
    const bool withFiles = contents != TContents::FoldersOnly;
    const bool withFolders = contents != TContents::FilesOnly;
    const bool read = folder.VisitEntries([&](const TFolderEntry& entry) {
        if (IsHiddenName(entry.Name))
            return;
        if (IsFileKind(entry.Kind)) {
            if (withFiles)
                files->Append(entry.Name);
        } else if (IsFolderKind(entry.Kind) && withFolders) {
            scan.folders_.Append(entry.Name);
        }
    });
    if (!read)
        return TFolderScan();
    files->ShrinkToFit();
    scan.fileOrder_ = NameOrder(*files);
    scan.files_ = std::move(files);
    scan.folders_.ShrinkToFit();
    scan.folderOrder_ = NameOrder(scan.folders_);
    scan.complete_ = true;
    return scan;
}
