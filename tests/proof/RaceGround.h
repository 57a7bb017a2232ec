#pragma once
// A shown folder for races, and the changes another program could make to
// it while a cleaning runs.
//
// shown/ holds entries the cleaning may delete with the mask "*.~pa" or
// "*.*": files with hostile names, links to files outside, hard links to
// files outside, dangling links, a hidden file; its folders (with matching
// files inside) and its links to a folder outside do not match "*.~pa", and
// there is no read-only file, so that a cleaning runs through every entry
// unless a change stops it. sibling/ holds a file of every name of shown/,
// and the parent more of them.
//
// The changes work by path, as another program would, and ignore their own
// failures: the cleaning may have taken an entry first.

#include "RandomNames.h"
#include "TrialTree.h"

#include <string>
#include <vector>

class RaceGround {
public:
    RaceGround(RandomNames& random, int entries);

    const TrialTree& Tree() const { return tree_; }
    // Where the shown folder is now: shown/, or its new name once moved.
    std::string Current() const;
    const std::vector<std::string>& Names() const { return names_; }

    // Renames shown/ and puts a link to sibling/ in its place.
    void MoveAwayAndLinkSibling();
    // Takes the link away and gives shown/ its name back, if it still exists.
    void MoveBack();
    bool Moved() const { return moved_; }

    // Puts a link to sibling/<name>, a link to sibling/, or a hard link to a
    // file outside in the place of `name`, in one rename.
    void SwapForLinkToSiblingFile(const std::string& name);
    void SwapForLinkToSiblingFolder(const std::string& name);
    void SwapForHardLinkOutside(const std::string& name);
    // Removes `name` and makes a folder of that name.
    void SwapForFolder(const std::string& name);
    void Remove(const std::string& name);
    // A new entry matching "*.~pa": a file, a folder or a read-only file.
    void CreateFile();
    void CreateFolder();
    void CreateReadOnlyFile();
    // Removes every entry of shown/ and shown/ itself.
    void RemoveFolder();

    // One of the changes above, at random.
    void RandomChange(RandomNames& random);

private:
    std::string In(const std::string& name) const { return Current() + "/" + name; }
    std::string FreshName(const char* stem);
    void SwapFor(const std::string& name, int (*make)(const char*, const char*),
                 const std::string& target);

    TrialTree tree_;
    std::vector<std::string> names_;
    bool moved_ = false;
    bool removed_ = false;
    int fresh_ = 0;
};
