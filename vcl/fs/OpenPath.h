#pragma once
// Opening a path of any length. The kernel refuses a path of PATH_MAX (4,096)
// bytes or more with ENAMETOOLONG, yet folders nest deeper than that: such a
// path is opened a chunk at a time, each chunk shorter than PATH_MAX and cut
// at a "/", each relative to the folder the one before it opened.

#include <string_view>

// Opens `path` as open(2) would with `flags` (O_CLOEXEC included by the
// caller); returns the descriptor, or -1 with errno set.
// - Links along the way are followed as open follows them; `flags`
//   (O_NOFOLLOW, O_DIRECTORY) apply to the last chunk, and so, as with open,
//   to the last component only.
// - A folder passed through needs search permission only, as with open.
// - A relative path starts at the current directory. An empty path fails with
//   ENOENT, one holding a NUL byte with EINVAL, one holding a name longer
//   than PATH_MAX with ENAMETOOLONG.
int OpenPath(std::string_view path, int flags);
