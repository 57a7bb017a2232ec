#include "FolderEntries.h"

bool ReadEntries(const TFolder& folder, std::vector<TDirEntry>& entries) {
    entries.clear();
    const bool read = folder.VisitEntries([&entries](std::string_view name, TEntryKind kind) {
        entries.push_back({RawName(name), kind});
    });
    if (!read)
        entries.clear();
    return read;
}
