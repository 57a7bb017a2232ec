#include "CleaningOracle.h"

#include "ReferenceNames.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace {

constexpr int kAccessDenied = 5;

// The documented matching: the reference's plain rules, a run of stars
// counting as one.
bool Matches(std::string_view mask, std::string_view name) {
    return reference::Matches(reference::OneStarPerRun(mask), name);
}

ShownEntry Describe(const std::string& folder, const std::string& name) {
    ShownEntry entry;
    entry.Name = name;
    const std::string path = folder + "/" + name;
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return entry;
    entry.Folder = S_ISDIR(status.st_mode);
    entry.ReadOnlyFile = S_ISREG(status.st_mode) && (status.st_mode & 0222) == 0;
    bool fileKind = S_ISREG(status.st_mode);
    if (S_ISLNK(status.st_mode)) {
        struct stat target {};
        fileKind = ::stat(path.c_str(), &target) != 0 || !S_ISDIR(target.st_mode);
    }
    entry.Listable = fileKind && name.front() != '.';
    return entry;
}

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
        candidates = rest;
    }
    return listed;
}

Prediction PredictListWay(const std::vector<ShownEntry>& entries) {
    Prediction prediction;
    for (const std::string& name : PredictListed(entries, "*.*")) {
        if (!Find(entries, name)->CanGo())
            break;
        prediction.Deleted.insert(name);
    }
    return prediction;
}

Prediction PredictSelectedWay(const std::vector<ShownEntry>& entries, const std::string& selected) {
    Prediction prediction;
    const ShownEntry* entry = Find(entries, selected);
    if (entry && entry->CanGo())
        prediction.Deleted.insert(selected);
    else if (entry)
        prediction.ErrorCode = kAccessDenied;
    return prediction;
}

Prediction PredictSearchWay(const std::vector<ShownEntry>& entries, std::string_view mask) {
    Prediction prediction;
    for (const ShownEntry& entry : entries) {
        if (!Matches(mask, entry.Name))
            continue;
        if (!entry.CanGo()) {
            prediction.ErrorCode = kAccessDenied;
            break;
        }
        prediction.Deleted.insert(entry.Name);
    }
    return prediction;
}
