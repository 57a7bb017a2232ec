#pragma once
// The error codes that failed file operations report, from errno:
// ENOENT -> 2; ENOTDIR, ENAMETOOLONG -> 3; EMFILE, ENFILE -> 4;
// EACCES, EPERM, EISDIR, EROFS -> 5; ENOSPC -> 101.

// The code for `error`, or 0 when that errno has no code of its own.
int ErrorCodeForErrno(int error);
