#pragma once
// The failures that failed file operations report, from errno:
// ENOENT -> 2; ENOTDIR, ENAMETOOLONG -> 3; EMFILE, ENFILE -> 4;
// EACCES, EPERM, EISDIR, EROFS -> 5; ENOSPC -> 101. Any other errno gives
// EInOutError::Generic(errno), "Erreur E/S <errno>" (EIO reads
// "Erreur E/S 5", never the message of code 5).

#include <base/Exception.h>

// The code for `error`, or 0 when that errno has no code of its own.
int ErrorCodeForErrno(int error);

// The EInOutError that an errno of a file operation stands for.
EInOutError InOutErrorForErrno(int error);
[[noreturn]] void RaiseForErrno(int error);
