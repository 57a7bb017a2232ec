#pragma once
// The cleaning of the folder the file list shows: what a press of Clean
// fixes before the user is asked, and the deleting of it once confirmed.
//
// The press fixes the target (cleaning/CleaningTarget.h) in the folder the
// list holds open, never through a path:
// - the highlighted files, all of them, whatever the mask and whichever item
//   has the focus;
// - with none highlighted and the mask exactly "*.*": the files the list
//   shows, in its order;
// - otherwise: the entries the mask matches (each ";" part, as the list
//   matches) that the list shows, the hidden ones the same patterns match,
//   and the folders and links to folders they match, which are refused.
// The cleaning deletes what can go of it (cleaning/CleanTarget.h), reads the
// list again, then reports the first refusal, if any, as EInOutError. A
// highlighted file gone or replaced by then is such a refusal (not found);
// any other entry gone is passed over.
//
// A cleaning that lasts opens a progress box showing `progressText` of the
// number of entries deleted so far, with a button captioned `stopCaption`
// (see TTaskProgress); a short one looks just as if there were none. Stopped
// there, the cleaning ends after the entry in hand: what is deleted stays
// deleted, the list is read again, and the refusal met before, if any, is
// still reported; the stop itself shows nothing.

#include <cleaning/CleaningTarget.h>
#include <controls/TaskProgress.h>

class TFileListBox;

TCleaningTarget FixCleaningTarget(const TFileListBox& fileList);

void CleanShownFolder(TFileListBox& fileList, const TCleaningTarget& target,
                      const TTaskProgress::TStepsText& progressText, const QString& stopCaption);
