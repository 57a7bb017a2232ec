#pragma once
// A directory search over an open folder: the entries whose names match a
// pattern, one at a time, in the order the file system gives them, read
// lazily so that entries deleted meanwhile are handled like any directory
// stream handles them.

#include "Folder.h"
#include "RawName.h"

#include <base/InOutErrorCode.h>

#include <memory>

#include <sys/types.h>

// Attribute bits of a found entry.
inline constexpr int faReadOnly = 0x01;
inline constexpr int faHidden = 0x02;  // the name begins with "."
inline constexpr int faSysFile = 0x04; // neither file, folder nor link
inline constexpr int faVolumeID = 0x08;
inline constexpr int faDirectory = 0x10;
inline constexpr int faArchive = 0x20;
inline constexpr int faAnyFile = 0x3F;

// Returned by FindFirst and FindNext when no further entry is found.
inline constexpr int ERROR_NO_MORE_FILES = ioNoMoreFiles;

// How a search names its entries: a file list mask, matched exactly as the
// list matches it (every ";" part, see TMask in Wildcard.h), or one exact
// name, so that a selected file whose name holds "*" or "?" finds itself only.
struct TNamePattern {
    enum class Kind { Mask, Exact };
    Kind How = Kind::Mask;
    RawName Text;
    static TNamePattern Mask(RawName mask) { return {Kind::Mask, std::move(mask)}; }
    static TNamePattern Exact(RawName name) { return {Kind::Exact, std::move(name)}; }
};

struct TSearchState;

struct TSearchRec {
    RawName Name; // the bare name of the entry found
    int Attr = 0;
    // The type and permission bits of the entry as the search read them, for
    // a regular file or an entry of unknown kind; 0 where the directory entry
    // alone told the kind (folders, links, system entries).
    mode_t Mode = 0;
    // The errno behind a result that is neither 0 nor ERROR_NO_MORE_FILES,
    // when the folder could not be read; 0 otherwise.
    int Error = 0;
    std::unique_ptr<TSearchState> State; // set while a search is open
    TSearchRec();
    ~TSearchRec();
    TSearchRec(TSearchRec&&) noexcept;
    TSearchRec& operator=(TSearchRec&&) noexcept;
};

// Starts a search of `folder` (through its descriptor). Returns 0 and fills
// `search` with the first entry found whose attributes are within `attr`
// (faAnyFile excludes nothing), or ERROR_NO_MORE_FILES (or another error
// code) when there is none, in which case no search stays open.
int FindFirst(const TFolder& folder, const TNamePattern& pattern, int attr, TSearchRec& search);
int FindNext(TSearchRec& search);
// Ends an open search; does nothing otherwise.
void FindClose(TSearchRec& search);
