// `brivane FOLDER`: the window opens on the folder handed in, or, when it
// cannot be, on the current directory with a line on standard error saying
// why.

#include "Paths.h"
#include "WindowFixture.h"

#include <app/FolderArgument.h>
#include <filectrl/DirectoryListBox.h>

#include <sys/stat.h>
#include <sys/wait.h>

namespace {

using Names = std::vector<std::string>;
using FolderArgument = WindowTest;

// Opens the window as main() does, with `arguments` after the program's name.
std::string Start(std::vector<std::string> arguments) {
    // The name goes in before any pointer is taken: `argv` points into these strings, and a later
    // insertion could move them.
    arguments.insert(arguments.begin(), "brivane");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // Besides the returned note, empty when there is nothing to report, the call changes the
    // working directory, which is where the window then opens.
    return EnterFolderArgument(static_cast<int>(argv.size()), argv.data());
}

TEST_F(FolderArgument, TheFolderHandedInOpensOrTheCurrentOneWithTheReasonWhy) {
    folder.Folder("here");
    folder.File("here/h.~pa");
    folder.Folder("there");
    folder.File("there/t.~pa");
    folder.Link("link", "there");
    folder.File("file.txt");
    const std::string here = folder.PathOf("here");
    const std::string there = folder.PathOf("there");
    const std::string why = "; opening the current folder instead";
    // An empty argument is not the same as none: it is tried as a folder and fails with a note.
    // Two arguments are refused even though both name a good folder. Control characters come out
    // as escapes, a line break as a backslash and an n, so the note keeps to one line.
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        std::string shown;
        std::string note;
    } rows[] = {
        {"none", {}, here, ""},
        {"a folder", {there}, there, ""},
        {"a relative path", {"../there"}, there, ""},
        {"a link to a folder opens the folder", {folder.PathOf("link")}, there, ""},
        {"missing",
         {folder.PathOf("missing")},
         here,
         "brivane: " + folder.PathOf("missing") + ": No such file or directory" + why},
        {"a file",
         {folder.PathOf("file.txt")},
         here,
         "brivane: " + folder.PathOf("file.txt") + ": Not a directory" + why},
        {"empty", {""}, here, "brivane: : No such file or directory" + why},
        {"missing, its name holding control characters, on one line",
         {folder.PathOf("two\nlines\tand\x1b")},
         here,
         "brivane: " + folder.PathOf("two\\nlines\\tand\\x1b") + ": No such file or directory" +
             why},
        {"two",
         {there, there},
         here,
         "brivane: one folder at most (usage: brivane [FOLDER])" + why},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A row that succeeds leaves the process in `there`, so each one first goes back. The
        // relative row "../there" also counts on starting from `here`.
        ASSERT_EQ(::chdir(here.c_str()), 0);
        EXPECT_EQ(Start(row.arguments), row.note);
        {
            const MessageBoxLog noBox({});
            OpenWindowHere();
        }
        EXPECT_EQ(window->DirectoryListBox->Directory(), row.shown);
        EXPECT_EQ(window->FileListBox->Directory(), row.shown);
        // Each folder holds one file of its own, so the list proves which folder was read, not
        // just which path is shown.
        EXPECT_EQ(Listed(), (Names{row.shown == here ? "h.~pa" : "t.~pa"}));
        CloseWindow();
    }
}

// Root reads every folder: the unreadable one is tried by "nobody", in a child.
TEST_F(FolderArgument, AFolderThatCannotBeReadIsNotEntered) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "run as root, which tries it as nobody";
    // The folder above must let "nobody" through, or the refusal could come from there instead of
    // from `locked`.
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
    folder.Folder("locked");
    // With search permission alone a plain chdir would succeed, so the refusal shows that reading
    // is checked as well.
    ASSERT_EQ(::chmod(folder.PathOf("locked").c_str(), 0311), 0); // searched, not read
    ASSERT_EQ(::chdir(folder.Path().c_str()), 0);
    // Giving up root cannot be undone, so it happens in a child and the test process keeps its
    // rights.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: once the user is no longer root, setgid would be refused.
        const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        const std::string note = Start({"locked"});
        // A failed expectation in the child would not reach the parent's test result, so its
        // findings are folded into the exit code.
        const bool stayed = WorkingDirectory() == folder.Path();
        ::_exit(dropped && stayed &&
                        note == "brivane: locked: Permission denied; opening the current folder "
                                "instead"
                    ? 0
                    : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code means something only after a normal exit, so a child killed by a signal fails
    // here too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
