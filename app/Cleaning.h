#pragma once
// The cleaning of the folder a file list shows, once the user has confirmed it.
//
// The file list's mask and selected file choose one of three ways:
// - mask exactly "*.*" and no file selected: the listed files are deleted in
//   the list's order until one fails; that failure ends the cleaning silently;
// - a file selected: that one file, by its exact name;
// - otherwise: every entry of the folder that matches the mask, hidden and
//   system ones included, in the order the directory search finds them; a
//   failed deletion ends the cleaning and leaves as EInOutError once the
//   search is closed.
// The list shows the folder as it is afterwards. Everything goes through the
// folder the list holds open, never through a path.
//
// A cleaning that lasts opens a progress box showing `progressText` of the
// number of entries deleted so far (see TTaskProgress); a short one looks
// just as if there were none.

#include <controls/TaskProgress.h>

class TFileListBox;

void CleanShownFolder(TFileListBox& fileList, const TTaskProgress::TStepsText& progressText);
