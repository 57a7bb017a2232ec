#pragma once
// The folder handed to the program: `brivane FOLDER`, from a shell or from a
// file manager through the desktop entry. The window opens on the process's
// current directory (StartFolder.h), so the folder handed in is entered
// before the window is built.

#include <string>

// Reads the arguments left once QApplication has taken its own options out of
// them (`argv[0]` being the program). With no argument, nothing changes. With
// one, enters the folder it names (relative to the current directory; a link
// to a folder enters the folder it leads to, as a double click on it would);
// a folder that is missing, not a folder, or cannot be read or entered is not
// entered. Returns the line to print on standard error when the argument was
// not taken, saying why, on one line (control characters in the folder's name
// escaped); empty otherwise.
std::string EnterFolderArgument(int argc, char** argv);
