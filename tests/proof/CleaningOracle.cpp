/*
 * Predicts which entries a cleaning deletes and whether it reports a refusal. ReadShownEntries
 * records the folder's state once and the predictors work on that record alone, so it has to be
 * read before the cleaning runs. The list is built one mask part at a time, while the search tests
 * each entry against the parts in turn; both go through the same matching. PredictFixedSet chooses
 * between the ways and keeps inodes, so that a name can later be told from a new file that took it
 * over.
 */
#include "CleaningOracle.h"

#include "ReferenceNames.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace {

constexpr int kAccessDenied = 5;

// The documented matching: the reference's plain rules, a run of stars
// counting as one.
bool Matches(std::string_view pattern, std::string_view name) {
    return reference::Matches(reference::OneStarPerRun(pattern), name);
}

bool MatchesAnyPart(std::string_view mask, std::string_view name) {
    for (const std::string& part : reference::MaskParts(mask)) {
        if (Matches(part, name))
            return true;
    }
    return false;
}

// Every entry `goes` chooses that can go is deleted; one that cannot is
// reported.
template <class Chosen>
Prediction DeleteWhatCanGo(const std::vector<ShownEntry>& entries, Chosen goes) {
    Prediction prediction;
    for (const ShownEntry& entry : entries) {
        if (!goes(entry))
            continue;
        // A refusal does not end the loop: entries after it are still predicted deleted, and
        // several refusals give the same single code.
        if (entry.CanGo())
            prediction.Deleted.insert(entry.Name);
        else
            prediction.ErrorCode = kAccessDenied;
    }
    return prediction;
}

ShownEntry Describe(const std::string& folder, const std::string& name) {
    ShownEntry entry;
    entry.Name = name;
    const std::string path = folder + "/" + name;
    struct stat status {};
    // An entry gone since readdir named it keeps its name alone, with inode 0, and is not
    // listable.
    if (::lstat(path.c_str(), &status) != 0)
        return entry;
    entry.Inode = status.st_ino;
    entry.Folder = S_ISDIR(status.st_mode);
    entry.System = !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode) && !S_ISLNK(status.st_mode);
    // Goes by the mode bits, not by what the current user may do, so the answer is the same for
    // root: 0444 is read-only, 0464 is not.
    entry.ReadOnlyFile = S_ISREG(status.st_mode) && (status.st_mode & 0222) == 0;
    bool fileKind = S_ISREG(status.st_mode);
    if (S_ISLNK(status.st_mode)) {
        struct stat target {};
        // stat follows the link where lstat did not. It fails on a dangling link, which therefore
        // counts as a file kind and can be listed.
        entry.LinkToFolder = ::stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode);
        fileKind = !entry.LinkToFolder;
    }
    entry.Listable = fileKind && name.front() != '.';
    return entry;
}

// The pointer leads into `entries` and holds only while that vector lives unchanged.
const ShownEntry* Find(const std::vector<ShownEntry>& entries, const std::string& name) {
    for (const ShownEntry& entry : entries) {
        if (entry.Name == name)
            return &entry;
    }
    return nullptr;
}

} // namespace

std::vector<ShownEntry> ReadShownEntries(const std::string& folder) {
    std::vector<ShownEntry> entries;
    DIR* dir = ::opendir(folder.c_str());
    // A folder that cannot be opened gives the same result as an empty one.
    if (!dir)
        return entries;
    while (const dirent* found = ::readdir(dir)) {
        const std::string name = found->d_name;
        if (name != "." && name != "..")
            entries.push_back(Describe(folder, name));
    }
    ::closedir(dir);
    return entries;
}

std::vector<std::string> PredictListed(const std::vector<ShownEntry>& entries,
                                       std::string_view mask) {
    std::vector<std::string> candidates;
    for (const ShownEntry& entry : entries) {
        if (entry.Listable)
            candidates.push_back(entry.Name);
    }
    std::vector<std::string> listed;
    for (const std::string& part : reference::MaskParts(mask)) {
        std::vector<std::string> group, rest;
        for (const std::string& name : candidates)
            (Matches(part, name) ? group : rest).push_back(name);
        std::sort(group.begin(), group.end(), [](const std::string& a, const std::string& b) {
            return reference::Compare(a, b) < 0;
        });
        listed.insert(listed.end(), group.begin(), group.end());
        // A name taken by one part is no longer offered to the next, so none is listed twice: with
        // a.b, a.c and c.b, the mask "*.b;a.*" lists a.b, c.b, then a.c.
        candidates = rest;
    }
    return listed;
}

// Folders, links to folders and hidden names are never listed, so they are neither deleted nor
// reported here; only a read-only file can set the code.
Prediction PredictListWay(const std::vector<ShownEntry>& entries) {
    const std::vector<std::string> listed = PredictListed(entries, "*.*");
    return DeleteWhatCanGo(entries, [&](const ShownEntry& entry) {
        return std::find(listed.begin(), listed.end(), entry.Name) != listed.end();
    });
}

Prediction PredictSelectedWay(const std::vector<ShownEntry>& entries, const std::string& selected) {
    Prediction prediction;
    // A name no longer among the entries predicts nothing: no deletion and no code.
    const ShownEntry* entry = Find(entries, selected);
    if (entry && entry->CanGo())
        prediction.Deleted.insert(selected);
    else if (entry)
        prediction.ErrorCode = kAccessDenied;
    return prediction;
}

Prediction PredictSearchWay(const std::vector<ShownEntry>& entries, std::string_view mask) {
    return DeleteWhatCanGo(entries, [&](const ShownEntry& entry) {
        // Listable is not asked, so a folder whose name matches is met here and sets the code.
        return !entry.System && MatchesAnyPart(mask, entry.Name);
    });
}

bool FixedSet::HoldsARefusal() const {
    for (const auto& [name, entry] : Entries) {
        // A highlighted name that was already gone also counts, since its empty entry has CanGo
        // false.
        if (!entry.CanGo)
            return true;
    }
    return false;
}

FixedSet PredictFixedSet(const std::vector<ShownEntry>& entries,
                         const std::vector<std::string>& highlighted, std::string_view mask) {
    FixedSet fixed;
    const auto add = [&](const ShownEntry& entry) {
        fixed.Entries[entry.Name] = {entry.Inode, entry.CanGo()};
    };
    // Highlighted names win over the mask, even "*.*". That mask is compared as text, so "*.*;*.c"
    // takes the Matching way.
    if (!highlighted.empty()) {
        fixed.Way = FixedSet::TWay::Chosen;
        for (const std::string& name : highlighted) {
            if (const ShownEntry* entry = Find(entries, name))
                add(*entry);
            else
                fixed.Entries[name] = {}; // gone before the press: found by no one
        }
    } else if (mask == "*.*") {
        fixed.Way = FixedSet::TWay::Listed;
        for (const std::string& name : PredictListed(entries, mask))
            add(*Find(entries, name));
    } else {
        fixed.Way = FixedSet::TWay::Matching;
        for (const ShownEntry& entry : entries) {
            if (!entry.System && MatchesAnyPart(mask, entry.Name))
                add(entry);
        }
    }
    return fixed;
}
