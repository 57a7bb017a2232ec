#pragma once
// Starts the program built beside the tests with arguments as bytes, and
// collects what it printed and how it ended: on pipes, or on a terminal of
// its own (a pseudo-terminal) that answers its questions.

#include <string>
#include <vector>

struct RunResult {
    std::string Out;
    std::string Err; // on a terminal, everything the terminal showed
    int Status = -1; // the exit status; -1 when it did not exit
    int Signal = 0;  // the signal that ended it, if any
};

// The program's path: "Brivane" beside this test program.
std::string ProgramPath();

struct RunOptions {
    std::vector<std::string> Environment = {}; // "NAME=value" added or replaced
    std::vector<std::string> Unset = {};       // names removed
    std::string Folder = {};                   // working directory; the test's when empty
    std::vector<std::string> Prefix = {};      // a command put before the program (setpriv ...)
    int TimeoutSeconds = 60;
};

// Standard input is /dev/null (not a terminal).
RunResult RunProgram(const std::vector<std::string>& arguments, const RunOptions& options = {});

// On a pseudo-terminal: standard input, output and error are the terminal;
// `input` is typed once the program has written `prompt` (an empty input
// closes the terminal's input: end of input).
RunResult RunOnTerminal(const std::vector<std::string>& arguments, const std::string& prompt,
                        const std::string& input, const RunOptions& options = {});
