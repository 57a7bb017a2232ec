#pragma once
// Everything under a folder as the file system shows it without following
// links: for each path, the kind, inode, permission bits and what it holds
// (a file's bytes, a link's target). Two snapshots that compare equal mean
// nothing under the folder was removed, replaced or rewritten.

#include <sys/types.h>

#include <map>
#include <string>

struct EntryState {
    mode_t Type = 0; // S_IFREG, S_IFDIR, S_IFLNK, ...
    ino_t Inode = 0;
    mode_t Permissions = 0;
    std::string Content; // a file's bytes or a link's target
    bool operator==(const EntryState&) const = default;
};

// By path relative to the folder, "a/b" for b inside a.
using TreeSnapshot = std::map<std::string, EntryState>;

TreeSnapshot Snapshot(const std::string& folder);

// One line per path whose entry differs between the two, empty when none.
std::string Differences(const TreeSnapshot& before, const TreeSnapshot& after);
