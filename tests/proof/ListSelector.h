#pragma once
// The file list's selection made the way a user makes it: clicks with and
// without Shift and Ctrl, the arrow keys, Home, End and Page Down with and
// without Shift and Ctrl, and Ctrl+Space, each a real input event on the
// list. After each step what the list highlights is checked against what
// that step must do (a plain click highlights one file, Ctrl+click and
// Ctrl+Space turn one file over, Ctrl with a move leaves the highlight be).

#include "RandomNames.h"

#include <fs/RawName.h>

#include <Qt>

#include <string>
#include <vector>

class TFileListBox;

class ListSelector {
public:
    explicit ListSelector(TFileListBox& list) : list_(list) {}

    // One step at random, checked.
    void RandomStep(RandomNames& random);
    // One key at random, unchecked: for a list that may not follow (a box
    // open, a cleaning running).
    void RandomKey(RandomNames& random);

    long Clicks() const { return clicks_; }
    long Keys() const { return keys_; }

private:
    void Click(int row, Qt::KeyboardModifiers modifiers);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers);
    std::vector<RawName> Highlighted() const;
    std::string CurrentName() const;
    bool AnyBeginsWithASpace() const;

    TFileListBox& list_;
    long clicks_ = 0;
    long keys_ = 0;
};
