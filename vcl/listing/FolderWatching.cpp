/*
 * Swaps one folder watch for another, using a prefetched setup where there is one.
 */
#include "FolderWatching.h"

#include "FolderPrefetch.h"

#include <fs/FolderWatch.h>

#include <optional>
#include <utility>

TFolderWatch* ReplaceFolderWatch(TFolderWatch* watch, int folderFd, QObject* owner) {
    if (watch) {
        // Deletion waits for the event loop; disconnected now, the old watch cannot reach `owner`
        // meanwhile.
        watch->disconnect(owner);
        watch->deleteLater();
    }
    if (folderFd < 0)
        return nullptr;
    std::optional<TFolderWatchSetup> prefetched = PrefetchedWatch(folderFd);
    return prefetched ? new TFolderWatch(std::move(*prefetched), owner)
                      : new TFolderWatch(folderFd, owner);
}
