#include "FolderScan.h"

#include "Listable.h"
#include "NameOrder.h"

TFolderScan TFolderScan::Read(const TFolder& folder, TContents contents) {
    TFolderScan scan;
    scan.contents_ = contents;
    scan.device_ = folder.Device();
    scan.inode_ = folder.Inode();
    auto files = std::make_shared<TPackedNames>();
    const bool withFiles = contents != TContents::FoldersOnly;
    const bool withFolders = contents != TContents::FilesOnly;
    const bool read = folder.VisitEntries([&](const TFolderEntry& entry) {
        if (IsListableFile(entry.Name, entry.Kind)) {
            if (withFiles)
                files->Append(entry.Name);
        } else if (IsListableFolder(entry.Name, entry.Kind) && withFolders) {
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
