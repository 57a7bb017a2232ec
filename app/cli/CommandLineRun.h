#pragma once
// The command-line forms at work: --help, --version, --list and --clean
// (CommandLine.h), in the user's language (Language.h).
//
// Each FOLDER is opened as given (a link to a folder leads to it); with -r,
// every folder below it is walked as FolderWalk.h says. In each folder:
// - --list prints the files the window's list shows under the mask, in its
//   order;
// - --clean fixes the target the window's Clean fixes with no file
//   highlighted (CleaningTarget.h), except that with -r folders and links to
//   folders are left out of it rather than refused, and deletes it
//   (CleanTarget.h); with --dry-run it prints the files of the target, in
//   the list's order, instead.
// A path printed is the name as its bytes on disk, after the FOLDER as given
// and the sub-folders when there are several folders or -r, ended by a
// newline, or a NUL with -0. Lines on standard error keep to one line:
// control characters in names are escaped (OneLineName in RawName.h).
//
// Without --yes, --clean fixes every target first, then asks once on the
// terminal (Confirmation.h) and deletes only what it fixed; with no terminal
// to ask, it deletes nothing. Exit status: 2 for wrong use, a FOLDER that
// cannot be opened or no terminal to ask; otherwise 1 when an entry aimed at
// stayed or a sub-folder could not be read; 0 when all went.

#include "CommandLine.h"

#include <language/Language.h>

int RunCommandLine(const TCommandLine& command, TLanguage language, const char* version);
