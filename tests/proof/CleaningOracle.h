#pragma once
// What a cleaning must do to a folder, worked out from the folder as the
// file system shows it and the reference rules for names (ReferenceNames.h,
// with a run of stars counting as one star, as the matcher documents),
// without any of the program's own code:
// - the list shows regular files and links to anything but a folder
//   (dangling ones too) whose names do not begin with "."; each ";" part of
//   the mask adds its matches, sorted, after those of the parts before;
// - mask "*.*" and nothing selected: the listed files go in the list's order
//   until the first one that cannot go; nothing is reported;
// - a file selected: that one file goes, or the cleaning reports code 5;
// - otherwise every entry matching the whole mask goes, in the order the
//   folder is read, until the first that cannot go, which is reported with
//   code 5.
// An entry that cannot go is a folder or a regular file without any write
// bit; a link goes as a link, whatever it leads to.

#include <set>
#include <string>
#include <string_view>
#include <vector>

struct ShownEntry {
    std::string Name;
    bool Folder = false;
    bool ReadOnlyFile = false;
    bool Listable = false; // a file kind the list shows, before the mask
    bool CanGo() const { return !Folder && !ReadOnlyFile; }
};

// The entries of `folder` in the order the file system gives them.
std::vector<ShownEntry> ReadShownEntries(const std::string& folder);

struct Prediction {
    std::set<std::string> Deleted;
    int ErrorCode = 0; // the code of the failure reported, 0 for none
};

std::vector<std::string> PredictListed(const std::vector<ShownEntry>& entries,
                                       std::string_view mask);
Prediction PredictListWay(const std::vector<ShownEntry>& entries);
Prediction PredictSelectedWay(const std::vector<ShownEntry>& entries, const std::string& selected);
Prediction PredictSearchWay(const std::vector<ShownEntry>& entries, std::string_view mask);
