#pragma once
// The small pictures in front of the file list's names: one for programs,
// another for every other file, 16 x 16 each.

#include <QPixmap>

#include <string_view>

QPixmap ProgramGlyph();
QPixmap FileGlyph();

// A name that is a program by its extension alone: ".exe", ".com", ".bat" or
// ".pif", in any case.
bool HasProgramExtension(std::string_view name);

// A regular file (or a link to one) in the folder `folderFd` with an execute
// bit. One stat, so asked only for the items being displayed.
bool HasExecuteBit(int folderFd, std::string_view name);
