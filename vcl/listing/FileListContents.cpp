#include "FileListContents.h"

#include <base/PageBacking.h>
#include <fs/RawName.h>
#include <fs/Wildcard.h>

TFileListNames ListFiles(const TFolderScan& scan, const QString& mask) {
    const TMask patterns(ToRawName(mask));
    const TPackedNames& files = *scan.Files();
    const std::vector<std::uint32_t>& order = scan.FileOrder();
    const auto count = static_cast<std::uint32_t>(files.Size());
    std::vector<std::uint32_t> rows;
    rows.reserve(order.size());
    // A name listed under an earlier pattern is not a candidate for the
    // later ones.
    std::vector<bool> listed(count);
    std::vector<bool> matches(count);
    for (const TWildcard& pattern : patterns.Patterns()) {
        // Matched in the order the names lie in memory: in the list's order,
        // each name would be a reach into another part of the memory.
        std::size_t matched = 0;
        for (std::uint32_t index = 0; index < count; ++index) {
            matches[index] = !listed[index] && pattern.Matches(files[index]);
            matched += matches[index] ? 1 : 0;
        }
        // Within the capacity reserved: rows never outnumber the names.
        BackForWriting(rows.data() + rows.size(), matched * sizeof(std::uint32_t));
        for (const std::uint32_t index : order) {
            if (matches[index]) {
                listed[index] = true;
                rows.push_back(index);
            }
        }
    }
    return TFileListNames(scan.Files(), std::move(rows));
}

std::optional<std::size_t> ListingPattern(const TMask& mask, std::string_view name) {
    const std::vector<TWildcard>& patterns = mask.Patterns();
    for (std::size_t index = 0; index < patterns.size(); ++index) {
        if (patterns[index].Matches(name))
            return index;
    }
    return std::nullopt;
}
