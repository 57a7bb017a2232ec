#pragma once
// A folder's entries gathered in one vector, for tests and benchmarks that
// look at them all at once.

#include <fs/Folder.h>

#include <vector>

struct TDirEntry {
    RawName Name;
    TEntryKind Kind = TEntryKind::File;
};

// Every entry TFolder::VisitEntries hands over. Returns false (and leaves
// `entries` empty) when the folder cannot be read to its end.
bool ReadEntries(const TFolder& folder, std::vector<TDirEntry>& entries);
