#pragma once
// Cleaning through a file list without a window, the way the Clean button
// does once the user has said yes, with what it reported.

#include <ListItems.h>

#include <QString>

#include <string>
#include <vector>

class TFileListBox;

struct CleaningOutcome {
    int Code = 0; // of the EInOutError that left the cleaning, 0 for none
    QString Message;
};

CleaningOutcome CleanCatching(TFileListBox& list);
// Makes `row` the current item, selected, as a click would.
void SelectRow(TFileListBox& list, int row);
