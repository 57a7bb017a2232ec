#pragma once
// What a cleaning must do to a folder, worked out from the folder as the
// file system shows it and the reference rules for names (ReferenceNames.h,
// with a run of stars counting as one star, as the matcher documents),
// without any of the program's own code:
// - the list shows regular files and links to anything but a folder
//   (dangling ones too) whose names do not begin with "."; each ";" part of
//   the mask adds its matches, sorted, after those of the parts before;
// - mask "*.*" and nothing selected: every listed file that can go goes;
// - a file selected: that one file goes, or the cleaning reports code 5;
// - otherwise every entry that can go and that a ";" part of the mask
//   matches goes, hidden ones included; system entries (fifos, sockets,
//   devices) are never touched nor reported;
// and when any entry the way meets cannot go, the cleaning reports code 5.
// An entry that cannot go is a folder, a link to a folder, or a regular file
// without any write bit; any other link goes as a link.

#include <sys/types.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct ShownEntry {
    std::string Name;
    ino_t Inode = 0;
    bool Folder = false;
    bool LinkToFolder = false;
    bool ReadOnlyFile = false;
    bool System = false;   // a fifo, a socket or a device
    bool Listable = false; // a file kind the list shows, before the mask
    bool CanGo() const { return !Folder && !LinkToFolder && !ReadOnlyFile; }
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

// What a press of Clean fixes: with files highlighted, those (Chosen); with
// none, under "*.*" the listed files (Listed), under any other mask the
// entries it matches, hidden ones and folders included (Matching). Each by
// name, with the inode the name stood for and whether it can go then. From
// then on an entry goes only if its name still stands for that inode.
struct FixedEntry {
    ino_t Inode = 0;
    bool CanGo = false;
};
struct FixedSet {
    enum class TWay { Chosen, Listed, Matching };
    TWay Way = TWay::Matching;
    std::map<std::string, FixedEntry> Entries;
    // Whether some entry of it must be refused (a folder, a read-only file).
    bool HoldsARefusal() const;
};

FixedSet PredictFixedSet(const std::vector<ShownEntry>& entries,
                         const std::vector<std::string>& highlighted, std::string_view mask);
