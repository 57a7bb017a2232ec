#pragma once
// Another program at work on a trial's tree between the press of Clean and
// its end, at moments the trial chooses (while the box is open, at a
// deletion), so that a seed replays it exactly. It keeps account of what
// it did: the tree as it must be at the end if the cleaning deleted nothing.
//
// On the entries of the shown folder it works through a descriptor of its
// own, wherever the folder went: it removes entries, creates new ones
// (named like the others, hidden ones too), and puts another file, a link,
// a hard link or a folder in an entry's place. Once per trial it may also
// do something to the shown folder itself: rename it (a look-alike holding
// the same names may take its place), remove it with all it holds, or
// cover it with a tmpfs holding the same names. And it may mount a tmpfs
// elsewhere in the tree. Mounts need root (TrialMounts.h); without it those
// changes are left out.
//
// The entry in the cleaning's hand (about to be removed) is never replaced:
// no program can tell a name's new file from its old one between the last
// check and the removal.

#include "RandomNames.h"
#include "TreeSnapshot.h"
#include "TrialMounts.h"
#include "TrialTree.h"

#include <set>
#include <string>

class TrialAdversary {
public:
    enum class Fate { Stays, Renamed, Removed, Covered };

    // `shown` is the snapshot of shown/ taken at the press, `outside` that
    // of the whole tree but shown/.
    TrialAdversary(const TrialTree& tree, TreeSnapshot shown, TreeSnapshot outside,
                   std::uint64_t seed, bool mayMount);
    ~TrialAdversary();
    TrialAdversary(const TrialAdversary&) = delete;
    TrialAdversary& operator=(const TrialAdversary&) = delete;

    // One change at random; `inHand` names the entry the cleaning is about
    // to remove, empty while the box is open.
    void Act(const std::string& inHand = {});

    // Checks that the tmpfs mounts hold what was put in them, then undoes
    // them; the tree can then be compared with what is expected.
    void CheckMountsAndUndo();

    // What happened to the shown folder, and when (true: before the answer).
    Fate FolderFate() const { return fate_; }
    bool FateBeforeTheAnswer() const { return fateEarly_; }
    // Where the shown folder is now, relative to the tree's root; empty once
    // removed.
    const std::string& ShownPlace() const { return shownPlace_; }
    // The shown folder's entries and the rest of the tree, as expected.
    const TreeSnapshot& Shown() const { return shown_; }
    const TreeSnapshot& Outside() const { return outside_; }
    // Entries of the shown folder removed or replaced, and whether before
    // the answer.
    bool Touched(const std::string& name) const { return touched_.count(name) != 0; }
    bool TouchedEarly(const std::string& name) const { return touchedEarly_.count(name) != 0; }

    long Mounts() const { return mounts_.Made(); }

private:
    void Remove(const std::string& name);
    void Replace(const std::string& name);
    void Create();
    void RenameFolder();
    void RemoveFolder();
    void CoverFolder();
    void MountElsewhere();
    void LookAlike(const std::string& place);
    void Fill(const std::string& folder, const char* content);
    void Touch(const std::string& name);
    // A direct entry of the shown folder, not a folder; empty when none.
    std::string SomeEntry();
    std::string Fresh(const char* stem);
    std::string Absolute(const std::string& place) const;

    const TrialTree& tree_;
    TreeSnapshot shown_;
    TreeSnapshot outside_;
    RandomNames random_;
    bool mayMount_;
    int folderFd_ = -1;
    Fate fate_ = Fate::Stays;
    bool fateEarly_ = false;
    bool answered_ = false; // a change came with an entry in hand
    std::string shownPlace_ = "shown";
    std::set<std::string> touched_;
    std::set<std::string> touchedEarly_;
    // tmpfs mounts: where, and what was put in each.
    std::vector<std::pair<std::string, TreeSnapshot>> filled_;
    TrialMounts mounts_;
    int elsewhere_ = 0; // mounts elsewhere
    int fresh_ = 0;
};
