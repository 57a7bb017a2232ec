/*
 * Turns a reading of a folder and a mask into the rows to show, and answers the same question for
 * one name at a time. Filtering handles only indices into the packed names, walked in the
 * reading's file order, so matches come out sorted without a sort here. The overload taking a
 * folder tries the cheapest source first: a listing prepared for this mask, then a prepared scan,
 * then a fresh reading.
 */
#include "FileListContents.h"

#include "FolderPrefetch.h"

#include <fs/RawName.h>
#include <fs/Wildcard.h>

TFileListNames ListFiles(const TFolderScan& scan, const QString& mask) {
    const TMask patterns(ToRawName(mask));
    const TPackedNames& files = *scan.Files();
    const std::vector<std::uint32_t>& order = scan.FileOrder();
    std::vector<std::uint32_t> rows;
    rows.reserve(order.size());
    // One pattern cannot meet a name twice, so no record of listed names is needed.
    if (patterns.Patterns().size() == 1) {
        const TWildcard& pattern = patterns.Patterns().front();
        for (const std::uint32_t index : order) {
            if (pattern.Matches(files[index]))
                rows.push_back(index);
        }
    } else {
        // A name listed under an earlier pattern is not a candidate for the
        // later ones.
        std::vector<bool> listed(files.Size());
        // With "*.txt;a*" over a.txt, ab, b.txt the first pass lists a.txt and b.txt, the second
        // only ab, as a.txt is marked already.
        for (const TWildcard& pattern : patterns.Patterns()) {
            for (const std::uint32_t index : order) {
                if (!listed[index] && pattern.Matches(files[index])) {
                    listed[index] = true;
                    rows.push_back(index);
                }
            }
        }
    }
    return TFileListNames(scan.Files(), std::move(rows));
}

// The first matching pattern decides in which group of the list the name stands; no value means
// the mask does not list it.
std::optional<std::size_t> ListingPattern(const TMask& mask, std::string_view name) {
    const std::vector<TWildcard>& patterns = mask.Patterns();
    for (std::size_t index = 0; index < patterns.size(); ++index) {
        if (patterns[index].Matches(name))
            return index;
    }
    return std::nullopt;
}

bool IsListableFile(const TFolder& folder, const RawName& name) {
    if (IsHiddenName(name))
        return false;
    // A name whose kind cannot be told counts as not listable.
    const std::optional<TEntryKind> kind = folder.KindOf(name);
    return kind && IsFileKind(*kind);
}

TFileListNames ListFiles(const TFolder& folder, const QString& mask) {
    if (!folder.IsOpen() || TMask(ToRawName(mask)).Patterns().empty())
        return {};
    if (std::optional<TFileListNames> listed = PrefetchedListing(folder, mask))
        return std::move(*listed);
    if (const std::shared_ptr<const TFolderScan> prefetched = PrefetchedScan(folder))
        return ListFiles(*prefetched, mask);
    return ListFiles(TFolderScan::Read(folder, TFolderScan::TContents::FilesAndFolders), mask);
}
