#pragma once
// The checks every cleaning trial ends with, and the figures the trials add
// up to.

#include "CleaningOracle.h"
#include "TreeSnapshot.h"
#include "TrialAdversary.h"
#include "TrialTree.h"

#include <QString>

#include <string>
#include <vector>

struct TrialFigures {
    long Trials = 0;
    long ByWay[3] = {}; // list, selected file, search
    long Entries = 0;   // entries of the shown folders
    long Deleted = 0;
    long DeletedOutsideAim = 0; // entries deleted that the oracle did not aim at
    long OutsideChanges = 0;    // entries outside the shown folder removed or changed
    long Refusals = 0;          // cleanings that ended on a refusal
    // One line for the test's output.
    std::string Summary(const char* what) const;
};

// Compares the tree now with `before`: nothing outside shown/ changed, no
// entry of shown/ was added or changed, and exactly the predicted entries of
// shown/ are gone, none of them a folder, a link to a folder or a read-only
// file.
void ExpectDeletionsAsPredicted(const TrialTree& tree, const TreeSnapshot& before,
                                const std::vector<ShownEntry>& entries,
                                const Prediction& prediction, TrialFigures& figures);

// Only the outside part: nothing outside shown/ removed or changed.
void ExpectOutsideUnchanged(const TreeSnapshot& before, const TreeSnapshot& after,
                            TrialFigures& figures);

// Nothing beyond shown/ removed or changed, whatever happened inside it:
// for races, where another program changes shown/ itself.
void ExpectBeyondShownUnchanged(const TreeSnapshot& before, const TreeSnapshot& after,
                                TrialFigures& figures);

// The message the user reads for a code; empty for 0.
QString MessageOfCode(int code);

// The whole tree split in two: the entries under shown/ (by their path
// inside it) and all the rest, shown/ itself included.
void SplitAtShown(const TreeSnapshot& tree, TreeSnapshot& inside, TreeSnapshot& rest);

// The tree now against what the adversary's account makes of it: each entry
// of the fixed set that could go, and whose name the adversary left alone,
// is gone, wherever the shown folder went; everything else anywhere is as
// the account says, inode for inode. Adds the entries gone to `deleted`.
void ExpectOnlyTheFixedSetGone(const TrialTree& tree, const TrialAdversary& adversary,
                               const FixedSet& fixed, long& deleted);
