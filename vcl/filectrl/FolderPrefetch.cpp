#include "FolderPrefetch.h"

#include <future>

namespace {

struct TPrefetch {
    TFolder Folder;
    std::shared_future<std::shared_ptr<const TFolderScan>> Scan;
};

// Only the main thread starts, takes and drops the read-ahead.
std::unique_ptr<TPrefetch>& Pending() {
    static std::unique_ptr<TPrefetch> pending;
    return pending;
}

} // namespace

void PrefetchFolder(const RawName& path) {
    EndFolderPrefetch();
    auto prefetch = std::make_unique<TPrefetch>();
    prefetch->Folder = TFolder::Open(path);
    if (!prefetch->Folder.IsOpen())
        return;
    const TFolder& folder = prefetch->Folder; // lives as long as the thread
    prefetch->Scan = std::async(std::launch::async, [&folder] {
        return std::make_shared<const TFolderScan>(
            TFolderScan::Read(folder, TFolderScan::TContents::FilesAndFolders));
    });
    Pending() = std::move(prefetch);
}

std::shared_ptr<const TFolderScan> PrefetchedScan(const TFolder& folder) {
    std::unique_ptr<TPrefetch>& pending = Pending();
    if (!pending || pending->Folder.Device() != folder.Device() ||
        pending->Folder.Inode() != folder.Inode())
        return nullptr;
    try {
        const std::shared_ptr<const TFolderScan>& scan = pending->Scan.get();
        if (scan->Complete())
            return scan;
    } catch (...) {
        // Out of memory on the thread: the caller reads the folder itself,
        // and meets the failure where it is reported.
    }
    pending.reset();
    return nullptr;
}

void EndFolderPrefetch() {
    std::unique_ptr<TPrefetch>& pending = Pending();
    if (pending && pending->Scan.valid())
        pending->Scan.wait();
    pending.reset();
}
