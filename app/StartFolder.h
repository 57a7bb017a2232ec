#pragma once
// Where the window opens: the process's current directory, its file list
// showing editor backups.

#include <QString>

class TDirectoryListBox;

// The mask the file list opens with.
inline QString StartMask() {
    return QStringLiteral("*.~??");
}

// Opens `tree`, and so the file list and the drive selector that follow it,
// on the process's current directory. When that folder cannot be shown
// (removed while we were in it, or out of reach), the error box says why
// first; then the tree opens on the nearest folder above it that it can
// enter, "/" at worst. Above a removed folder, that is the path the kernel
// still keeps for it. The user is never moved elsewhere without a word.
void OpenStartFolder(TDirectoryListBox& tree);
