/*
 * Gathers visited entries into the caller's vector, dropping the partial result when the visit
 * fails.
 */
#include "FolderEntries.h"

bool ReadEntries(const TFolder& folder, std::vector<TDirEntry>& entries) {
    entries.clear();
    const bool read = folder.VisitEntries([&entries](const TFolderEntry& entry) {
        entries.push_back({RawName(entry.Name), entry.Kind});
    });
    if (!read)
        entries.clear();
    return read;
}
