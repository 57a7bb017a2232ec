#pragma once
// Deleting one entry of an open folder, for good (no trash).
//
// The entry is removed with unlinkat relative to the folder's descriptor and
// never through a link: a link is removed as a link. Just before, the entry is
// checked: a folder is refused, and so is a link to a folder, which the
// directory tree shows as a folder (the link and its target both stay); so is
// a read-only file (no write bit in its mode, also when running as root).
// Failures raise EInOutError with the code of the failure:
//   ENOENT -> 2; ENOTDIR, ENAMETOOLONG and a name that cannot stand for an
//   entry -> 3; EMFILE, ENFILE -> 4; EACCES, EPERM, EISDIR, EROFS, a folder
//   and a read-only file -> 5; ENOSPC -> 101; any other errno raises
//   EInOutError::Generic(errno), "Erreur E/S <errno>" (EIO reads "Erreur E/S 5",
//   never the message of code 5).

#include "DirectorySearch.h"
#include "Folder.h"
#include "RawName.h"

#include <base/Exception.h>

#include <functional>

void DeleteEntry(const TFolder& folder, const RawName& name);

// Deletes the entry a search of `folder` has just found, as DeleteEntry
// does. A regular file is checked on the mode the search read a moment ago
// rather than on a second stat of its own: a cleaning of 100,000 files then
// asks the file system once per file before removing it, not twice.
void DeleteFoundEntry(const TFolder& folder, const TSearchRec& found);

// The EInOutError that an errno of a file operation stands for.
EInOutError InOutErrorForErrno(int error);
[[noreturn]] void RaiseForErrno(int error);

// Tests reach errno values no file system here produces: while set, the hook
// is asked before each unlinkat and a non-zero result is taken as its errno.
void SetDeletionFaultForTesting(std::function<int(const RawName& name)> fault);
