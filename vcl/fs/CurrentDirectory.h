#pragma once
// The process's current directory.
//
// getcwd names it. A path longer than the kernel names (PATH_MAX) glibc
// works out by walking up through "..", reading each folder above; where one
// of them may be searched but not read, that walk fails with EACCES although
// the folder is still reached by its path. A path said to lead there is then
// taken, once checked to name this very folder canonically.

#include "RawName.h"

#include <string_view>

// Its absolute, canonical path (no links, no "." or ".."). Where getcwd
// cannot name it, `known` is taken if it names it canonically, else the
// shell's PWD on the same terms. Empty, with getcwd's errno, when nothing
// names it: ENOENT when it was removed while we were in it, EACCES when a
// folder above it cannot be read or searched.
RawName CurrentDirectory(std::string_view known = {});

// Where the current directory was last known to be, for one that
// CurrentDirectory() cannot name: the path /proc/self/cwd gives, without the
// " (deleted)" that the kernel appends once the folder is removed; else PWD.
// Unchecked, so a place to look near, never a folder to show as it is; empty
// when neither is an absolute path.
RawName LastKnownCurrentDirectory();
