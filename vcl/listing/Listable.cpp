/*
 * Builds the listing rules from two tests, one on the name and one on the kind. The overloads that
 * take a folder look up the kind themselves, then apply the same rule.
 */
#include "Listable.h"

#include <optional>

bool IsHiddenName(std::string_view name) {
    // The empty test comes first, as front() of an empty view is undefined.
    return name.empty() || name.front() == '.';
}

bool IsFileKind(TEntryKind kind) {
    return kind == TEntryKind::File || kind == TEntryKind::LinkToFile;
}

bool IsFolderKind(TEntryKind kind) {
    return kind == TEntryKind::Folder || kind == TEntryKind::LinkToFolder;
}

bool IsListableFile(std::string_view name, TEntryKind kind) {
    return !IsHiddenName(name) && IsFileKind(kind);
}

bool IsListableFolder(std::string_view name, TEntryKind kind) {
    return !IsHiddenName(name) && IsFolderKind(kind);
}

namespace {

// The entry's kind asked only once its name passed: a hidden name costs no
// look at the disk.
template <class Rule> bool IsListableNow(const TFolder& folder, const RawName& name, Rule rule) {
    if (IsHiddenName(name))
        return false;
    const std::optional<TEntryKind> kind = folder.KindOf(name);
    return kind && rule(name, *kind);
}

} // namespace

bool IsListableFile(const TFolder& folder, const RawName& name) {
    // The lambda's string_view and kind arguments select the overload above, so this one does not
    // call itself.
    return IsListableNow(folder, name,
                         [](std::string_view n, TEntryKind k) { return IsListableFile(n, k); });
}

bool IsListableFolder(const TFolder& folder, const RawName& name) {
    return IsListableNow(folder, name,
                         [](std::string_view n, TEntryKind k) { return IsListableFolder(n, k); });
}
