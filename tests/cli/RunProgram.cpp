/*
 * Runs a program in a child process and gathers its output and its end for the tests. RunProgram
 * reads two pipes and RunOnTerminal one pseudo-terminal, but both fork, let the child go through
 * StartInChild, which does not return, and read in the parent until the output ends or the
 * deadline passes. A child that is late is killed first, so that Wait, which blocks, can collect
 * it.
 */
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The pointers borrow the strings' own buffers, so `strings` must outlive the result and stay
// unchanged. The closing null is how execvp finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// In the child: the environment and folder asked for, then the program.
[[noreturn]] void StartInChild(const std::vector<std::string>& arguments,
                               const RunOptions& options) {
    // Removal comes before assignment, so a name given in both lists ends up set.
    for (const std::string& name : options.Unset)
        ::unsetenv(name.c_str());
    // putenv keeps the pointer itself instead of a copy; the strings belong to `options`, which
    // lives until the exec replaces the process.
    for (const std::string& assignment : options.Environment)
        ::putenv(const_cast<char*>(assignment.c_str()));
    if (!options.Folder.empty() && ::chdir(options.Folder.c_str()) != 0)
        ::_exit(127);
    // With a prefix of {"setpriv", "--x"} the command is setpriv --x <program> <arguments>, and
    // execvp looks for setpriv on the PATH.
    std::vector<std::string> command = options.Prefix;
    command.push_back(ProgramPath());
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = Pointers(command);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

// Status and Signal exclude each other: a killed child leaves Status at -1, and one that exited
// leaves Signal at 0.
void Wait(pid_t child, RunResult& result) {
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status))
        result.Status = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        result.Signal = WTERMSIG(status);
}

} // namespace

std::string ProgramPath() {
    char self[4096] = {};
    // readlink writes no terminating null, so its returned length bounds the string. A path of
    // /b/tests yields /b/Brivane; on failure the name stands alone.
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path(self, length > 0 ? static_cast<std::size_t>(length) : 0);
    return path.substr(0, path.rfind('/') + 1) + "Brivane";
}

RunResult RunProgram(const std::vector<std::string>& arguments, const RunOptions& options) {
    int out[2], err[2];
    // Close-on-exec drops the child's original pipe ends when the program starts, while the copies
    // dup2 makes on 1 and 2 stay open.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        const int input = ::open("/dev/null", O_RDONLY);
        ::dup2(input, 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        StartInChild(arguments, options);
    }
    ::close(out[1]);
    ::close(err[1]);
    RunResult result;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(options.TimeoutSeconds);
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.Out, &result.Err};
    int open = 2;
    while (open > 0 && std::chrono::steady_clock::now() < deadline) {
        // Waking every 200 ms lets the loop check the deadline even when the program prints
        // nothing.
        if (::poll(fds, 2, 200) <= 0)
            continue;
        for (int index = 0; index < 2; ++index) {
            if (fds[index].fd < 0 || fds[index].revents == 0)
                continue;
            char buffer[65536];
            const ssize_t got = ::read(fds[index].fd, buffer, sizeof buffer);
            // A read of 0 comes once no process holds the write end, which is why the parent
            // closed its own copies above.
            if (got > 0) {
                sinks[index]->append(buffer, static_cast<std::size_t>(got));
            } else {
                ::close(fds[index].fd);
                // poll skips negative descriptors, so the finished pipe no longer wakes the loop
                // while the other is still read.
                fds[index].fd = -1;
                --open;
            }
        }
    }
    if (open > 0) {
        ADD_FAILURE() << "the program did not end in time";
        ::kill(child, SIGKILL);
        for (const pollfd& fd : fds) {
            if (fd.fd >= 0)
                ::close(fd.fd);
        }
    }
    Wait(child, result);
    return result;
}

RunResult RunOnTerminal(const std::vector<std::string>& arguments, const std::string& prompt,
                        const std::string& input, const RunOptions& options) {
    int terminal = -1;
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0)
        return {};
    if (child == 0)
        StartInChild(arguments, options);
    RunResult result;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(options.TimeoutSeconds);
    // `Err` keeps the prompt once it has arrived, so without this flag the input would be typed
    // again after each later read.
    bool typed = false;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd fd = {terminal, POLLIN, 0};
        if (::poll(&fd, 1, 200) <= 0)
            continue;
        char buffer[4096];
        const ssize_t got = ::read(terminal, buffer, sizeof buffer);
        // On Linux, reading a terminal whose other side is closed fails with an error instead of
        // returning 0, so both count as the end.
        if (got <= 0)
            break; // the program ended: the terminal is hung up
        result.Err.append(buffer, static_cast<std::size_t>(got));
        // The search covers all the text so far, because a prompt may arrive split over two reads.
        if (!typed && result.Err.find(prompt) != std::string::npos) {
            typed = true;
            // End of input is the terminal's EOF character at a line's start.
            const std::string typing = input.empty() ? std::string(1, '\x04') : input;
            (void)::write(terminal, typing.data(), typing.size());
        }
    }
    if (std::chrono::steady_clock::now() >= deadline) {
        ADD_FAILURE() << "the program did not end in time";
        ::kill(child, SIGKILL);
    }
    ::close(terminal);
    Wait(child, result);
    return result;
}
