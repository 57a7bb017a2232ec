#include "FileListContents.h"

#include "FileListOrder.h"

#include <fs/RawName.h>
#include <fs/Wildcard.h>

namespace {

bool IsShownFile(const TDirEntry& entry) {
    const bool fileKind = entry.Kind == TEntryKind::File || entry.Kind == TEntryKind::LinkToFile;
    return fileKind && !entry.Name.empty() && entry.Name.front() != '.';
}

// The shown names in the list's order: each pattern's matches sorted, one
// pattern after another. A name listed under an earlier pattern leaves the
// candidates, so later patterns cannot list it twice.
std::vector<std::string_view> ShownInOrder(const std::vector<TDirEntry>& entries,
                                           const TMask& mask) {
    std::vector<std::string_view> candidates;
    for (const TDirEntry& entry : entries) {
        if (IsShownFile(entry))
            candidates.push_back(entry.Name);
    }
    std::vector<std::string_view> shown;
    for (const TWildcard& pattern : mask.Patterns()) {
        std::vector<std::string_view> group;
        std::vector<std::string_view> rest;
        for (const std::string_view name : candidates)
            (pattern.Matches(name) ? group : rest).push_back(name);
        SortNames(group);
        shown.insert(shown.end(), group.begin(), group.end());
        candidates = std::move(rest);
    }
    return shown;
}

} // namespace

TFileListNames ListFiles(const TFolder& folder, const QString& mask) {
    TFileListNames listed;
    const TMask patterns(ToRawName(mask));
    std::vector<TDirEntry> entries;
    if (patterns.Patterns().empty() || !folder.IsOpen() || !folder.ReadEntries(entries))
        return listed;

    const std::vector<std::string_view> shown = ShownInOrder(entries, patterns);
    std::size_t bytes = 0;
    for (const std::string_view name : shown)
        bytes += name.size();
    listed.Reserve(shown.size(), bytes);
    for (const std::string_view name : shown)
        listed.Append(name);
    return listed;
}
