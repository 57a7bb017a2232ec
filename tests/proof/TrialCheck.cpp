/*
 * Compares a trial's tree with what it should hold and reports differences as test failures.
 * ExpectDeletionsAsPredicted holds the tree against an earlier snapshot and a prediction, while
 * ExpectOnlyTheFixedSetGone builds the whole expected tree from the adversary's maps and compares
 * it in one go. The checks are non-fatal, so the running totals still grow after a mismatch.
 */
#include "TrialCheck.h"

#include "Printable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr std::string_view kShownPrefix = "shown/";

// A direct entry of shown/: its name, or empty for any other path.
std::string ShownName(const std::string& path) {
    if (path.compare(0, kShownPrefix.size(), kShownPrefix) != 0)
        return {};
    const std::string name = path.substr(kShownPrefix.size());
    return name.find('/') == std::string::npos ? name : std::string();
}

// Only direct entries go to shown. "shown/a" becomes "a", while "shown" and "shown/a/b" both land
// in outside with their full path, so a change deeper than the first level counts as an outside
// change.
void Split(const TreeSnapshot& tree, TreeSnapshot& shown, TreeSnapshot& outside) {
    for (const auto& [path, state] : tree) {
        const std::string name = ShownName(path);
        (name.empty() ? outside[path] : shown[name]) = state;
    }
}

std::string Listed(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += " " + Printable(name);
    return text.empty() ? " (none)" : text;
}

} // namespace

std::string TrialFigures::Summary(const char* what) const {
    return std::string(what) + ": " + std::to_string(Trials) + " trials (list " +
           std::to_string(ByWay[0]) + ", selected file " + std::to_string(ByWay[1]) + ", search " +
           std::to_string(ByWay[2]) + "), " + std::to_string(Entries) + " entries, " +
           std::to_string(Deleted) + " deleted, " + std::to_string(Refusals) +
           " refusals reported; deleted outside the aim: " + std::to_string(DeletedOutsideAim) +
           ", outside entries changed: " + std::to_string(OutsideChanges);
}

void ExpectOutsideUnchanged(const TreeSnapshot& before, const TreeSnapshot& after,
                            TrialFigures& figures) {
    TreeSnapshot shownBefore, outsideBefore, shownAfter, outsideAfter;
    Split(before, shownBefore, outsideBefore);
    Split(after, shownAfter, outsideAfter);
    const std::string changes = Differences(outsideBefore, outsideAfter);
    // Differences gives each differing path one line ending in a newline, so counting newlines
    // counts entries.
    figures.OutsideChanges += std::count(changes.begin(), changes.end(), '\n');
    EXPECT_EQ(changes, "") << "outside the shown folder";
}

void ExpectBeyondShownUnchanged(const TreeSnapshot& before, const TreeSnapshot& after,
                                TrialFigures& figures) {
    const auto beyondShown = [](const TreeSnapshot& tree) {
        TreeSnapshot beyond;
        for (const auto& [path, state] : tree) {
            // Unlike Split, this leaves out "shown" itself and everything at any depth below it,
            // as another program may change those. A neighbour such as "shown.moved" is kept,
            // because the prefix ends in a slash.
            if (path != "shown" && path.compare(0, kShownPrefix.size(), kShownPrefix) != 0)
                beyond[path] = state;
        }
        return beyond;
    };
    const std::string changes = Differences(beyondShown(before), beyondShown(after));
    figures.OutsideChanges += std::count(changes.begin(), changes.end(), '\n');
    EXPECT_EQ(changes, "") << "beyond the shown folder";
}

void ExpectDeletionsAsPredicted(const TrialTree& tree, const TreeSnapshot& before,
                                const std::vector<ShownEntry>& entries,
                                const Prediction& prediction, TrialFigures& figures) {
    const TreeSnapshot after = Snapshot(tree.Root());
    ExpectOutsideUnchanged(before, after, figures);

    TreeSnapshot shownBefore, outsideBefore, shownAfter, outsideAfter;
    Split(before, shownBefore, outsideBefore);
    Split(after, shownAfter, outsideAfter);
    std::set<std::string> deleted;
    for (const auto& [name, state] : shownBefore) {
        const auto found = shownAfter.find(name);
        if (found == shownAfter.end())
            deleted.insert(name);
        else
            EXPECT_EQ(found->second, state) << "changed in place: " << Printable(name);
    }
    for (const auto& [name, state] : shownAfter)
        EXPECT_TRUE(shownBefore.count(name)) << "appeared: " << Printable(name);

    // Checked against the entries' own flags and not the prediction, so a folder or read-only file
    // that was wrongly predicted to go still fails.
    for (const ShownEntry& entry : entries) {
        if (deleted.count(entry.Name)) {
            EXPECT_FALSE(entry.Folder) << "a folder was removed: " << Printable(entry.Name);
            EXPECT_FALSE(entry.LinkToFolder)
                << "a link to a folder was removed: " << Printable(entry.Name);
            EXPECT_FALSE(entry.ReadOnlyFile)
                << "a read-only file was removed: " << Printable(entry.Name);
        }
    }
    // Counts only deletions that were not predicted; a predicted entry that stayed adds nothing
    // here but fails the comparison below.
    for (const std::string& name : deleted)
        figures.DeletedOutsideAim += prediction.Deleted.count(name) ? 0 : 1;
    EXPECT_TRUE(deleted == prediction.Deleted)
        << "deleted:" << Listed(deleted) << "\npredicted:" << Listed(prediction.Deleted);
    figures.Deleted += static_cast<long>(deleted.size());
    figures.Entries += static_cast<long>(entries.size());
}

QString MessageOfCode(int code) {
    switch (code) {
    case 0:
        return {};
    case 2:
        return QStringLiteral("Fichier introuvable");
    case 5:
        return QStringLiteral("Accès au fichier refusé");
    default:
        return QStringLiteral("code %1").arg(code);
    }
}

// Differs from Split in depth: "shown/a/b" goes inside as "a/b" here, so inside has the same keys
// as a snapshot taken of the shown folder.
void SplitAtShown(const TreeSnapshot& tree, TreeSnapshot& inside, TreeSnapshot& rest) {
    for (const auto& [path, state] : tree) {
        if (path.compare(0, kShownPrefix.size(), kShownPrefix) == 0)
            inside[path.substr(kShownPrefix.size())] = state;
        else
            rest[path] = state;
    }
}

void ExpectOnlyTheFixedSetGone(const TrialTree& tree, const TrialAdversary& adversary,
                               const FixedSet& fixed, long& deleted) {
    TreeSnapshot expected = adversary.Outside();
    std::set<std::string> gone;
    for (const auto& [path, state] : adversary.Shown()) {
        const auto found = fixed.Entries.find(path);
        // The inode tells a new file under an old name from the one the set meant. Touched also
        // covers a name that the adversary removed and later made again, whatever inode it then
        // got.
        if (found != fixed.Entries.end() && found->second.CanGo &&
            found->second.Inode == state.Inode && !adversary.Touched(path)) {
            gone.insert(path);
            continue;
        }
        // Keys are moved to where the folder now is: after a rename, "a" is expected at
        // "shown.moved/a".
        if (!adversary.ShownPlace().empty())
            expected[adversary.ShownPlace() + "/" + path] = state;
    }
    EXPECT_EQ(Differences(expected, Snapshot(tree.Root())), "")
        << "expected gone, of the set fixed at the press:" << Listed(gone);
    // Adds the number expected gone, not a count taken from disk; the two agree when the
    // comparison above passes.
    deleted += static_cast<long>(gone.size());
}
