/*
 * Sorts a folder's entries into files and folders, either straight from the disk or from entries
 * read earlier. Both ways pass each entry through Take() and end in Finish(), which alone marks a
 * scan complete.
 */
#include "FolderScan.h"

#include "Listable.h"
#include "NameOrder.h"

TFolderScan::TFolderScan(const TFolder& folder, TContents contents)
    : contents_(contents), device_(folder.Device()), inode_(folder.Inode()) {}

TFolderScan TFolderScan::Read(const TFolder& folder, TContents contents) {
    TFolderScan scan(folder, contents);
    auto files = std::make_shared<TPackedNames>();
    const bool read = folder.VisitEntries(
        [&](const TFolderEntry& entry) { scan.Take(entry.Name, entry.Kind, *files); });
    // Entries taken before the failure go with the local scan, so no partial reading gets out.
    if (!read)
        return TFolderScan();
    scan.Finish(std::move(files));
    return scan;
}

TFolderScan TFolderScan::Of(const TFolder& folder, const TFolderEntries& entries,
                            TContents contents) {
    if (entries.Error() != 0)
        return TFolderScan();
    TFolderScan scan(folder, contents);
    auto files = std::make_shared<TPackedNames>();
    for (std::size_t index = 0; index < entries.Size(); ++index)
        scan.Take(entries.Name(index), entries.Kind(index), *files);
    scan.Finish(std::move(files));
    return scan;
}

void TFolderScan::Take(std::string_view name, TEntryKind kind, TPackedNames& files) {
    if (IsListableFile(name, kind)) {
        // Checked inside the branch: a file that is not wanted ends here rather than going on to
        // the folder test.
        if (contents_ != TContents::FoldersOnly)
            files.Append(name);
    } else if (IsListableFolder(name, kind) && contents_ != TContents::FilesOnly) {
        folders_.Append(name);
    }
}

void TFolderScan::Finish(std::shared_ptr<TPackedNames> files) {
    files->ShrinkToFit();
    // The order is computed while `files` still points to the names; the move below empties it,
    // and from then on they are shared as const.
    fileOrder_ = NameOrder(*files);
    files_ = std::move(files);
    folders_.ShrinkToFit();
    folderOrder_ = NameOrder(folders_);
    complete_ = true;
}
