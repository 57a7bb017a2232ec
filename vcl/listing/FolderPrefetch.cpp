/*
 * Runs one read-ahead on its own thread and hands its results to the main thread. The functions
 * that take from it go through ReadAheadOf(), which matches the folder, waits for the thread and
 * drops a read-ahead that failed. The scan can be taken again and again, while the listing and
 * each watch leave once. ReadFileList() tries the listing, then the scan, then the disk.
 */
#include "FolderPrefetch.h"

#include "FileListContents.h"

#include <fs/Wildcard.h>

#include <future>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// The tree's and the file list's.
constexpr int kWatchesAhead = 2;

struct TReadAhead {
    std::vector<TFolderWatchSetup> Watches;
    std::shared_ptr<const TFolderScan> Scan;
    std::optional<TFileListNames> Listing;
};

// Members are destroyed in reverse order: Pending, whose destructor waits for the thread, goes
// before the Folder that the thread is reading.
struct TPrefetch {
    TFolder Folder;
    QString Mask;
    std::future<TReadAhead> Pending;
    std::optional<TReadAhead> Done;
};

// Only the main thread starts, takes and drops the read-ahead.
std::unique_ptr<TPrefetch>& Prefetch() {
    static std::unique_ptr<TPrefetch> prefetch;
    return prefetch;
}

// What was read ahead of the folder of that device and inode, once
// complete; none otherwise.
TReadAhead* ReadAheadOf(dev_t device, ino_t inode) {
    std::unique_ptr<TPrefetch>& prefetch = Prefetch();
    if (!prefetch || prefetch->Folder.Device() != device || prefetch->Folder.Inode() != inode)
        return nullptr;
    if (!prefetch->Done) {
        try {
            // get() can be called once per future, so the result is kept in Done for later
            // callers.
            prefetch->Done = prefetch->Pending.get();
        } catch (...) {
            // Out of memory on the thread: the caller reads the folder
            // itself, and meets the failure where it is reported.
        }
    }
    // Done is still empty here when the thread threw. Either failure drops the read-ahead, so
    // later calls return at the first check.
    if (!prefetch->Done || !prefetch->Done->Scan->Complete()) {
        prefetch.reset();
        return nullptr;
    }
    return &*prefetch->Done;
}

} // namespace

void PrefetchFolder(const RawName& path, const QString& mask) {
    EndFolderPrefetch();
    auto prefetch = std::make_unique<TPrefetch>();
    prefetch->Folder = TFolder::Open(path);
    if (!prefetch->Folder.IsOpen())
        return;
    prefetch->Mask = mask;
    // The TPrefetch stays at one address on the heap, so this reference still holds after the
    // pointer moves into Prefetch() below.
    const TFolder& folder = prefetch->Folder; // lives as long as the thread
    prefetch->Pending = std::async(std::launch::async, [&folder, mask] {
        TReadAhead readAhead;
        for (int watch = 0; watch < kWatchesAhead; ++watch)
            readAhead.Watches.emplace_back(folder.Fd(), TFolderWatchSetup::TAttributes::Later);
        readAhead.Scan = std::make_shared<const TFolderScan>(
            TFolderScan::Read(folder, TFolderScan::TContents::FilesAndFolders));
        if (readAhead.Scan->Complete())
            readAhead.Listing = ListFiles(*readAhead.Scan, mask);
        return readAhead;
    });
    Prefetch() = std::move(prefetch);
}

std::shared_ptr<const TFolderScan> PrefetchedScan(const TFolder& folder) {
    const TReadAhead* readAhead = ReadAheadOf(folder.Device(), folder.Inode());
    return readAhead ? readAhead->Scan : nullptr;
}

std::optional<TFileListNames> PrefetchedListing(const TFolder& folder, const QString& mask) {
    TReadAhead* readAhead = ReadAheadOf(folder.Device(), folder.Inode());
    // Another mask leaves the listing where it is; the caller can still list from the scan.
    if (!readAhead || mask != Prefetch()->Mask)
        return std::nullopt;
    // Leaves an empty Listing behind: a second call under the same mask gets none, and
    // ReadFileList() then goes on to the scan.
    return std::exchange(readAhead->Listing, std::nullopt);
}

std::optional<TFolderWatchSetup> PrefetchedWatch(int folderFd) {
    struct stat status {};
    // The caller's descriptor is not the one the read-ahead opened, so the folder is recognized by
    // device and inode.
    if (::fstat(folderFd, &status) != 0)
        return std::nullopt;
    TReadAhead* readAhead = ReadAheadOf(status.st_dev, status.st_ino);
    if (!readAhead || readAhead->Watches.empty())
        return std::nullopt;
    TFolderWatchSetup setup = std::move(readAhead->Watches.back());
    readAhead->Watches.pop_back();
    return setup;
}

void EndFolderPrefetch() {
    std::unique_ptr<TPrefetch>& prefetch = Prefetch();
    // Once ReadAheadOf() has called get(), the future is no longer valid, and waiting on it would
    // be undefined.
    if (prefetch && prefetch->Pending.valid())
        prefetch->Pending.wait();
    prefetch.reset();
}

TFileListNames ReadFileList(const TFolder& folder, const QString& mask) {
    // A mask without patterns lists nothing, so the folder is not read for it.
    if (!folder.IsOpen() || TMask(ToRawName(mask)).Patterns().empty())
        return {};
    if (std::optional<TFileListNames> listed = PrefetchedListing(folder, mask))
        return std::move(*listed);
    // Reached when the mask differs from the prefetched one, or when the listing was handed out
    // before.
    if (const std::shared_ptr<const TFolderScan> prefetched = PrefetchedScan(folder))
        return ListFiles(*prefetched, mask);
    return ListFiles(TFolderScan::Read(folder, TFolderScan::TContents::FilesOnly), mask);
}
