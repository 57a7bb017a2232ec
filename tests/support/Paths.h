#pragma once
// The process's working directory and real paths, as the tests compare them
// with what the file-system controls show.

#include <string>

// What getcwd gives, however long; empty when it has nothing to give.
std::string WorkingDirectory();

// `path` with every link, "." and ".." resolved; empty when it cannot be.
std::string RealPath(const std::string& path);
