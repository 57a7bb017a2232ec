#pragma once
// The process's working directory and real paths, as the tests compare them
// with what the file-system controls show.

#include <string>

// What getcwd gives, however long; empty when it has nothing to give.
std::string WorkingDirectory();

// Puts the process back in the working directory it found once it goes: a
// directory tree enters every folder it shows.
class WorkingDirectoryKept {
public:
    WorkingDirectoryKept();
    ~WorkingDirectoryKept();
    WorkingDirectoryKept(const WorkingDirectoryKept&) = delete;
    WorkingDirectoryKept& operator=(const WorkingDirectoryKept&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// `path` with every link, "." and ".." resolved; empty when it cannot be.
std::string RealPath(const std::string& path);
