#pragma once
// The cleaning of the folder a file list shows, once the user has confirmed it.
//
// The file list's mask and selected file choose one of three ways:
// - mask exactly "*.*" and no file selected: the listed files, in the list's
//   order;
// - a file selected: that one file, by its exact name;
// - otherwise: every entry of the folder that matches the mask as the list
//   matches it (each ";" part), hidden and system ones included, in the order
//   the directory search finds them.
// Every way deletes all it can. An entry that refuses to go (a folder, a link
// to a folder, a read-only file, an entry the user may not remove) is left in
// place and the cleaning goes on; one that vanished meanwhile is passed over
// in silence. A folder that can no longer be read or no longer exists deletes
// nothing. At the end the list is read again, then the first refusal, if any,
// leaves as EInOutError. Everything goes through the folder the list holds
// open, never through a path.
//
// A cleaning that lasts opens a progress box showing `progressText` of the
// number of entries deleted so far (see TTaskProgress); a short one looks
// just as if there were none.

#include <controls/TaskProgress.h>

class TFileListBox;

void CleanShownFolder(TFileListBox& fileList, const TTaskProgress::TStepsText& progressText);
