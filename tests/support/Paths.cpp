/*
 * Asks the system for the working directory and for resolved paths, with buffers that fit a path
 * of any length.
 */
#include "Paths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <unistd.h>

std::string WorkingDirectory() {
    std::string buffer(4096, '\0');
    // A path too long for the buffer gives ERANGE, so the size doubles, 4096 to 8192 and so on;
    // another error ends the search.
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE)
            return {};
        buffer.resize(buffer.size() * 2);
    }
    // Going through c_str() cuts the string at the terminator and drops the unused rest of the
    // buffer.
    return buffer.c_str();
}

WorkingDirectoryKept::WorkingDirectoryKept() : path_(WorkingDirectory()) {}

WorkingDirectoryKept::~WorkingDirectoryKept() {
    if (::chdir(path_.c_str()) != 0)
        ADD_FAILURE() << "cannot go back to " << path_;
}

std::string RealPath(const std::string& path) {
    // With a null buffer realpath allocates the result itself, so it must be released with free,
    // not delete.
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                               &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}
