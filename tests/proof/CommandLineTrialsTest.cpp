// Randomised cleanings of hostile trees through the real program's
// command-line forms: for each trial, a fresh tree (TrialTree.h), a random
// mask, with or without -r; what goes is compared with the window's rule as
// the oracle states it (CleaningOracle.h), folder by folder, and nothing
// outside the folder given may change.

#include "CleaningOracle.h"
#include "Printable.h"
#include "RunProgram.h"
#include "TreeSnapshot.h"
#include "TrialCheck.h"
#include "TrialSeeds.h"
#include "TrialTree.h"

#include <fs/RawName.h>

#include <gtest/gtest.h>

#include <iostream>
#include <set>

namespace {

using Paths = std::set<std::string>;

// The entries of every folder the walk enters, by path below `top` ("" for
// the top), links to folders never followed.
void ReadTree(const std::string& top, const std::string& below,
              std::vector<std::pair<std::string, std::vector<ShownEntry>>>& folders) {
    std::vector<ShownEntry> entries = ReadShownEntries(below.empty() ? top : top + "/" + below);
    for (const ShownEntry& entry : entries) {
        if (entry.Folder)
            ReadTree(top, below.empty() ? entry.Name : below + "/" + entry.Name, folders);
    }
    folders.emplace_back(below, std::move(entries));
}

// In one folder: what goes and whether something the rule meets stays. With
// -r, folders and links to folders are walked or passed over, not refused.
Prediction PredictFolder(std::vector<ShownEntry> entries, const std::string& mask, bool recursive) {
    if (recursive)
        std::erase_if(entries,
                      [](const ShownEntry& entry) { return entry.Folder || entry.LinkToFolder; });
    return mask == "*.*" ? PredictListWay(entries) : PredictSearchWay(entries, mask);
}

void RunTrial(std::uint64_t seed, TrialFigures& figures) {
    SCOPED_TRACE(AgainWith(seed));
    RandomNames random(seed);
    const TrialTree tree(random, 4 + random.Below(36));
    const bool recursive = random.Below(2) == 1;
    std::string mask = random.Below(4) == 0 ? "*.*" : random.Mask(tree.ShownNames());
    if (mask.find('\0') != std::string::npos)
        return;
    // The program decodes a mask for the eye, as the window's box would hold
    // it: the oracle matches what it holds.
    const std::string held = ToRawName(DisplayName(mask));
    SCOPED_TRACE((recursive ? "-r, mask " : "mask ") + Printable(held));

    std::vector<std::pair<std::string, std::vector<ShownEntry>>> folders;
    if (recursive)
        ReadTree(tree.Shown(), "", folders);
    else
        folders.emplace_back("", ReadShownEntries(tree.Shown()));
    Paths aimed;
    bool refusal = false;
    for (const auto& [below, entries] : folders) {
        const Prediction prediction = PredictFolder(entries, held, recursive);
        refusal = refusal || prediction.ErrorCode != 0;
        for (const std::string& name : prediction.Deleted)
            aimed.insert("shown/" + (below.empty() ? name : below + "/" + name));
        figures.Entries += static_cast<long>(entries.size());
    }

    std::vector<std::string> arguments = {"--clean", "--yes", "--mask", mask};
    if (recursive)
        arguments.push_back("-r");
    arguments.push_back("--");
    arguments.push_back(tree.Shown());
    const TreeSnapshot before = Snapshot(tree.Root());
    const RunResult result = RunProgram(arguments);
    const TreeSnapshot after = Snapshot(tree.Root());

    ++figures.Trials;
    ++figures.ByWay[held == "*.*" ? 0 : 2];
    figures.Refusals += result.Status == 1 ? 1 : 0;
    Paths gone;
    for (const auto& [path, state] : before) {
        const auto now = after.find(path);
        if (now == after.end())
            gone.insert(path);
        else if (!(now->second == state))
            ADD_FAILURE() << "changed: " << Printable(path);
    }
    for (const auto& [path, state] : after) {
        if (!before.contains(path))
            ADD_FAILURE() << "appeared: " << Printable(path);
    }
    for (const std::string& path : gone) {
        if (!aimed.contains(path)) {
            ++figures.DeletedOutsideAim;
            ADD_FAILURE() << "deleted without aim: " << Printable(path);
        }
    }
    for (const std::string& path : aimed) {
        if (!gone.contains(path))
            ADD_FAILURE() << "aimed at and still there: " << Printable(path);
    }
    figures.Deleted += static_cast<long>(gone.size());
    EXPECT_EQ(result.Status, refusal ? 1 : 0) << Printable(result.Err);
    EXPECT_EQ(result.Out, "");
}

} // namespace

TEST(CommandLineTrials, TheFormsDeleteExactlyWhatTheOracleAimsAtAndNothingOutside) {
    const TrialSeeds seeds = SeedsForTrials(60, 2000);
    TrialFigures figures;
    for (int trial = 0; trial < seeds.Count && !::testing::Test::HasFailure(); ++trial)
        RunTrial(seeds.First + static_cast<std::uint64_t>(trial), figures);
    std::cout << figures.Summary("command-line trials") << std::endl;
}
