#pragma once
// The ground of one trial: a real temporary folder holding
//   shown/     the folder the list shows and the cleaning works on, filled
//              with hostile names of every kind: files (some read-only, some
//              with odd modes), folders with entries inside, fifos, links to
//              files and folders outside, dangling links, hard links to
//              files outside;
//   sibling/   files named like those of shown/, which must all stay;
//   outside/   the targets of the links and hard links;
// and beside them, in the parent, more files named like those of shown/.
// Everything but the direct entries of shown/ is outside the cleaning.

#include "RandomNames.h"

#include <TempFolder.h>

#include <set>
#include <string>
#include <vector>

class TrialTree {
public:
    // A random tree of `entries` entries in shown/ (more or less, names
    // drawn twice are made once).
    TrialTree(RandomNames& random, int entries);
    // An empty tree: shown/, sibling/ and outside/ only.
    TrialTree();

    const std::string& Root() const { return root_.Path(); }
    std::string Shown() const { return root_.PathOf("shown"); }
    std::string Sibling() const { return root_.PathOf("sibling"); }
    std::string Outside() const { return root_.PathOf("outside"); }
    // The names made in shown/, in the order they were made.
    const std::vector<std::string>& ShownNames() const { return names_; }

    // Makes an entry in shown/; false when the name is taken.
    bool AddFile(const std::string& name, mode_t mode = 0644);
    bool AddFolder(const std::string& name);

private:
    void AddRandomEntry(RandomNames& random, const std::string& name);
    std::string OutsideFile(RandomNames& random, mode_t mode);
    bool Claim(const std::string& name);

    TempFolder root_;
    std::vector<std::string> names_;
    std::set<std::string> taken_;
    int outsideCount_ = 0;
};
