// The command-line forms through the real program, on real folders: what
// they print, what they delete and how they end, against the window's rule as
// the oracle states it.

#include "CleaningOracle.h"
#include "DeepFolder.h"
#include "RunProgram.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Names = std::vector<std::string>;
using NameSet = std::set<std::string>;

// Expects every part to be ended by the character, the last one too. "a\nb\n" gives "a" and "b",
// and an empty text gives no parts. "a\nb" gives "a" alone and fails the check, since from stops
// at 2 and the size is 3.
Names Split(const std::string& text, char end = '\n') {
    Names parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(end, from)) != std::string::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    EXPECT_EQ(from, text.size()) << "the last part is not ended";
    return parts;
}

// Drops the order and the duplicates, for the checks where only the names count.
NameSet SetOf(const Names& names) {
    return {names.begin(), names.end()};
}

// Compared byte for byte with what the program prints, so this source has to stay in UTF-8.
const std::string kRefused = "Accès au fichier refusé";

// A folder holding every kind of entry the rule tells apart.
void FillWithEveryKind(const TempFolder& folder) {
    // Beside plain names, these hold upper case, a leading dot, no extension, characters of two
    // bytes, bytes that are not UTF-8, a newline, the mask's own signs and a leading dash that
    // could pass for an option.
    for (const char* name :
         {"a.~pa", "B.~PA", ".hidden.~xy", "c.txt", "C.TXT.bak", "noext", "é.~éé", "\xff\xfe.~ab",
          "new\nline.~nl", "star*.~st", "[x].txt", "-rf.~pa"})
        folder.File(name);
    folder.File("ro.~ro", "x", true);
    folder.Folder("d.~zz");
    folder.Link("link.~ln", "d.~zz");
    folder.Link("dangling.~dl", "nowhere");
    folder.Link("filelink.txt", "c.txt");
    ASSERT_EQ(::mkfifo(folder.PathOf("fifo.~ff").c_str(), 0644), 0);
}

} // namespace

TEST(CommandLine, ListsAndCleansWhatTheWindowsRuleSays) {
    // The masks go from the usual ones to empty ones, a slash, a repeated pattern and brackets.
    // "-rf*" is the value of -m although it begins with a dash.
    for (const char* mask : {"*.~??", "*.*", "*", "*.TXT;*.~pa", "a/b;*.txt", "", "?.~??", ";;",
                             "*.~p?", "[x]*", "*.~*;*.txt;*.~*", ".*", "*~??", "-rf*"}) {
        SCOPED_TRACE(std::string("mask \"") + mask + "\"");
        // The last run of each turn deletes files, so every mask gets a folder of its own.
        const TempFolder folder;
        FillWithEveryKind(folder);
        // Read before the program runs: both predictions have to rest on the folder as it was
        // filled. "*.*" is predicted by a way of its own, the other masks by the search way.
        const std::vector<ShownEntry> entries = ReadShownEntries(folder.Path());
        const Names listed = PredictListed(entries, mask);
        const Prediction prediction = std::string_view(mask) == "*.*"
                                          ? PredictListWay(entries)
                                          : PredictSearchWay(entries, mask);

        // One of the names holds a newline, so the output can only be cut up again with NUL as the
        // end. The list is compared in order, the preview below as a set.
        const RunResult list = RunProgram({"--list", "-0", "-m", mask, folder.Path()});
        EXPECT_EQ(list.Status, 0) << list.Err;
        EXPECT_EQ(Split(list.Out, '\0'), listed);

        // The preview: what the cleaning aims at, the read-only file too.
        NameSet aimed(prediction.Deleted);
        if (std::find(listed.begin(), listed.end(), "ro.~ro") != listed.end())
            aimed.insert("ro.~ro");
        const RunResult preview =
            RunProgram({"--clean", "--dry-run", "--null", "--mask", mask, folder.Path()});
        EXPECT_EQ(preview.Status, 0) << preview.Err;
        EXPECT_EQ(SetOf(Split(preview.Out, '\0')), aimed);

        // std::set_difference needs both ranges sorted, which a set gives. What should remain is
        // what was there less what the oracle says is deleted.
        const NameSet before = SetOf(folder.Names());
        const RunResult clean = RunProgram({"-c", "-y", "-m", mask, "--", folder.Path()});
        NameSet expected;
        std::set_difference(before.begin(), before.end(), prediction.Deleted.begin(),
                            prediction.Deleted.end(), std::inserter(expected, expected.end()));
        EXPECT_EQ(SetOf(folder.Names()), expected);
        // A refusal gives status 1, not 2, which is kept for wrong use and for folders that cannot
        // be opened.
        EXPECT_EQ(clean.Status, prediction.ErrorCode == 0 ? 0 : 1) << clean.Err;
        EXPECT_EQ(clean.Out, "");
        // Splitting by lines holds even for the name with a newline, because messages write it as
        // a backslash and an "n".
        for (const std::string& line : Split(clean.Err))
            EXPECT_NE(line.find(": " + kRefused), std::string::npos) << line;
        EXPECT_EQ(clean.Err.empty(), prediction.ErrorCode == 0) << clean.Err;
    }
}

TEST(CommandLine, NamesArePrintedAsTheirBytesEndedByNulOrNewline) {
    const TempFolder one, two;
    for (const TempFolder* folder : {&one, &two}) {
        folder->File("new\nline.~aa");
        folder->File("\xff\xfe.~ab");
        folder->File("plain.~ac");
    }
    const Names names = {"\xff\xfe.~ab", "new\nline.~aa", "plain.~ac"};
    // The names come in byte order here: "n", "p", then 0xff. A single folder's names are printed
    // bare.
    EXPECT_EQ(Split(RunProgram({"--list", "-0", one.Path()}).Out, '\0'),
              (Names{"new\nline.~aa", "plain.~ac", "\xff\xfe.~ab"}));
    // With two folders the names get the folder in front, in the order the folders were given. The
    // slash ending the second argument must not be doubled: the expected paths are those of
    // PathOf.
    const RunResult both = RunProgram({"--clean", "-n", "--null", one.Path(), two.Path() + "/"});
    EXPECT_EQ(both.Status, 0);
    EXPECT_EQ(Split(both.Out, '\0'), (Names{one.PathOf("new\nline.~aa"), one.PathOf("plain.~ac"),
                                            one.PathOf("\xff\xfe.~ab"), two.PathOf("new\nline.~aa"),
                                            two.PathOf("plain.~ac"), two.PathOf("\xff\xfe.~ab")}));
    // A folder named by bytes that are not UTF-8 is the folder of those bytes.
    one.Folder("\xe9t\xe9");
    one.File("\xe9t\xe9/x.~pa");
    EXPECT_EQ(RunProgram({"--list", one.PathOf("\xe9t\xe9")}).Out, "x.~pa\n");
    EXPECT_EQ(RunProgram({"--clean", "-y", one.PathOf("\xe9t\xe9")}).Status, 0);
    EXPECT_FALSE(one.Exists("\xe9t\xe9/x.~pa"));
}

TEST(CommandLine, WrongUseAndFoldersThatCannotBeOpenedEndWithStatusTwo) {
    const TempFolder folder;
    folder.File("file.~pa");
    // Opening a fifo for reading can wait for a writer without end. The row that names it expects
    // "Not a directory" at once.
    ASSERT_EQ(::mkfifo(folder.PathOf("fifo").c_str(), 0644), 0);
    // A link to itself cannot be resolved, which gives the "Too many levels of symbolic links"
    // error.
    folder.Link("loop", "loop");
    folder.Folder("ok");
    // The file that must outlive all the rows. Three of them that ask for a cleaning name its
    // folder or could reach it, so the check after the loop covers them together.
    folder.File("ok/x.~pa");
    // Standard error is compared whole, so a changed wording has to be changed here too. In the
    // row of folders that cannot be opened, "ok" comes last and is still listed, and the newline
    // and the escape byte of the missing name appear as "\n" and "\x1b" in text. The long mask has
    // 105,003 bytes, which stays under the 128 KiB that Linux takes for one argument.
    const struct {
        const char* what;
        Names arguments;
        int status;
        std::string err; // the whole of standard error
        std::string out;
    } rows[] = {
        {"unknown short option",
         {"-x"},
         2,
         "brivane: unknown option: -x (see brivane --help)\n",
         ""},
        {"unknown long option",
         {"--list", "--nothing", "."},
         2,
         "brivane: unknown option: --nothing (see brivane --help)\n",
         ""},
        {"mask without a value",
         {"--list", "-m"},
         2,
         "brivane: -m needs a value (see brivane --help)\n",
         ""},
        {"an option of the forms without a form",
         {"-r", folder.Path()},
         2,
         "brivane: --recursive goes with --list or --clean (see brivane --help)\n",
         ""},
        {"an option of the cleaning alone without a form",
         {"-n", folder.Path()},
         2,
         "brivane: --dry-run goes with --clean (see brivane --help)\n",
         ""},
        {"list and clean",
         {"--list", "--clean"},
         2,
         "brivane: --list and --clean cannot go together (see brivane --help)\n",
         ""},
        {"dry run and yes",
         {"--clean", "-n", "-y"},
         2,
         "brivane: --dry-run and --yes cannot go together (see brivane --help)\n",
         ""},
        {"no terminal to ask",
         {"--clean", folder.PathOf("ok")},
         2,
         "brivane: no terminal to ask for confirmation: nothing deleted; add --yes to delete, "
         "or --dry-run to see what would be\n",
         ""},
        {"folders that cannot be opened, after the others",
         {"--list", folder.PathOf("file.~pa"), folder.PathOf("fifo"), folder.PathOf("loop"),
          folder.PathOf("missing\n\x1b"), folder.PathOf("ok")},
         2,
         "brivane: " + folder.PathOf("file.~pa") + ": Not a directory\nbrivane: " +
             folder.PathOf("fifo") + ": Not a directory\nbrivane: " + folder.PathOf("loop") +
             ": Too many levels of symbolic links\nbrivane: " + folder.PathOf("missing\\n\\x1b") +
             ": No such file or directory\n",
         folder.PathOf("ok/x.~pa") + "\n"},
        {"an empty folder name names no folder, never the root",
         {"--list", ""},
         2,
         "brivane: : No such file or directory\n",
         ""},
        {"a mask of any length and bytes",
         {"--clean", "-y", "-m", std::string(100'000, '*') + "\x01\xff?" + std::string(5000, 'a'),
          folder.PathOf("ok")},
         0,
         "",
         ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // LC_ALL outranks the other locale variables, so the program's messages and the system's
        // error texts come in English whatever the tests run under.
        const RunResult result = RunProgram(row.arguments, {.Environment = {"LC_ALL=C.UTF-8"}});
        EXPECT_EQ(result.Status, row.status);
        EXPECT_EQ(result.Err, row.err);
        EXPECT_EQ(result.Out, row.out);
    }
    EXPECT_TRUE(folder.Exists("ok/x.~pa")) << "nothing was deleted";
}

TEST(CommandLine, RefusalsAreOneLineEachAndTheRestGoes) {
    const TempFolder folder;
    folder.File("a.~pa");
    folder.File("ro.~pa", "x", true);
    // The newline in this name checks that a refusal stays on one line: three refusals must give
    // three lines.
    folder.Folder("dir\n.~pa");
    folder.Link("link.~pa", "dir\n.~pa");
    // Its name sorts after the refused ones, so its going shows that a refusal does not stop the
    // cleaning.
    folder.File("z.~pa");
    const RunResult result = RunProgram({"--clean", "--yes", "-m", "*.~pa", folder.Path()});
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(SetOf(Split(result.Err)),
              (NameSet{"dir\\n.~pa: " + kRefused, "link.~pa: " + kRefused, "ro.~pa: " + kRefused}));
    EXPECT_EQ(folder.Names(), (Names{"dir\n.~pa", "link.~pa", "ro.~pa"}));
}

TEST(CommandLine, APathLongerThanTheSystemTakesIsCleaned) {
    const TempFolder folder;
    // Linux takes at most 4096 bytes of path in one call. Opening this one whole would fail with
    // ENAMETOOLONG, so the folder has to be reached in steps.
    const DeepFolder deep(folder.Path(), 5000);
    deep.File("x.~pa");
    deep.File("keep.txt");
    const RunResult result = RunProgram({"--clean", "-y", deep.Path()});
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_FALSE(deep.Exists("x.~pa"));
    EXPECT_TRUE(deep.Exists("keep.txt"));
}

TEST(CommandLine, HelpAndVersionNeedNoDisplayAndSpeakTheUsersLanguage) {
    // LC_ALL and LC_MESSAGES outrank LANG, so they are removed for the LANG of each row to decide
    // the language. Without the display variables, an answer that needed a window would fail.
    const RunOptions noDisplay = {.Unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                            "DBUS_SESSION_BUS_ADDRESS", "LC_ALL", "LC_MESSAGES"}};
    const struct {
        std::string locale;
        Names arguments;
        std::string begins;
    } rows[] = {
        {"LANG=fr_CA.UTF-8", {"--help"}, "Utilisation :\n  brivane [DOSSIER]\n"},
        {"LANG=en_US.UTF-8", {"-h"}, "Usage:\n  brivane [FOLDER]\n"},
        {"LANG=C", {"--help", "--clean"}, "Usage:\n"},
        {"LANG=fr_FR.UTF-8", {"-v"}, "brivane 1.2.0.0\n"},
        {"LANG=en_GB.UTF-8", {"--version"}, "brivane 1.2.0.0\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale + " " + row.arguments.front());
        RunOptions options = noDisplay;
        options.Environment = {row.locale};
        const RunResult result = RunProgram(row.arguments, options);
        EXPECT_EQ(result.Status, 0);
        // Only the beginning is compared, so the help can grow without touching this test. An
        // output shorter than begins fails the comparison, as substr stops at the end.
        EXPECT_EQ(result.Out.substr(0, row.begins.size()), row.begins);
        EXPECT_EQ(result.Err, "");
    }
}

TEST(CommandLine, TheFormsRunWithoutADisplayAndTheWindowSaysItCannot) {
    const TempFolder folder;
    folder.File("a.~pa");
    // QT_QPA_PLATFORM goes too: a test environment that sets it to "offscreen" would let the
    // window open without a display.
    RunOptions noDisplay = {.Environment = {"LANG=en_US.UTF-8"},
                            .Unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                      "DBUS_SESSION_BUS_ADDRESS", "LC_ALL", "LC_MESSAGES"}};
    const RunResult listed = RunProgram({"--list", folder.Path()}, noDisplay);
    EXPECT_EQ(listed.Status, 0);
    EXPECT_EQ(listed.Out, "a.~pa\n");

    // No --list or --clean in any of these, so they ask for the window. "--" only ends the options
    // and must not change that.
    for (const Names& arguments : {Names{}, Names{folder.Path()}, Names{"--", folder.Path()}}) {
        const RunResult window = RunProgram(arguments, noDisplay);
        // Qt aborts the process when it finds no platform to start on. Signal 0 with status 1
        // shows that the program ended by itself, with its own message.
        EXPECT_EQ(window.Signal, 0);
        EXPECT_EQ(window.Status, 1);
        EXPECT_EQ(window.Err, "brivane: no display to open the window on (neither DISPLAY nor "
                              "WAYLAND_DISPLAY is set); see brivane --help to use it from the "
                              "command line\n");
    }
    EXPECT_TRUE(folder.Exists("a.~pa"));
}

// The prompt goes to standard error, and so does the folder's path. The count is 2 because
// keep.txt is not matched. A yes may have spaces around it and any case, while an empty line or
// the end of input means no. Saying no still ends with status 0.
TEST(CommandLine, TheCleaningAsksOnceOnATerminal) {
    const struct {
        const char* locale;
        const char* prompt;
        std::string answer;
        bool deleted;
    } rows[] = {
        {"LANG=en_US.UTF-8", "2 files to delete in ", "y\n", true},
        {"LANG=en_US.UTF-8", "Delete them? [y/N] ", " YES \n", true},
        {"LANG=en_US.UTF-8", "Delete them? [y/N] ", "n\n", false},
        {"LANG=en_US.UTF-8", "Delete them? [y/N] ", "\n", false},
        {"LANG=en_US.UTF-8", "Delete them? [y/N] ", "", false}, // end of input
        {"LANG=fr_FR.UTF-8", "2 fichiers à supprimer dans ", "o\n", true},
        {"LANG=fr_FR.UTF-8", "Les supprimer ? [o/N] ", "non\n", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + " answering \"" + row.answer + "\"");
        const TempFolder folder;
        folder.File("a.~pa");
        folder.File("b.~pa");
        folder.File("keep.txt");
        const RunResult result =
            RunOnTerminal({"--clean", folder.Path()}, row.prompt, row.answer,
                          {.Environment = {row.locale}, .Unset = {"LC_ALL", "LC_MESSAGES"}});
        EXPECT_EQ(result.Status, 0) << result.Err;
        EXPECT_NE(result.Err.find(row.prompt), std::string::npos) << result.Err;
        EXPECT_NE(result.Err.find(folder.Path()), std::string::npos) << result.Err;
        // keep.txt stays either way; a yes removes both counted files and a no removes neither.
        EXPECT_EQ(folder.Names(),
                  (row.deleted ? Names{"keep.txt"} : Names{"a.~pa", "b.~pa", "keep.txt"}));
    }
}

TEST(CommandLine, TheWholeTreeIsCleanedAndNothingOutsideIt) {
    const TempFolder tree, outside;
    outside.File("x.~pa");
    outside.Folder("sub");
    outside.File("sub/y.~pa");
    // "a.~pa" is a folder with a name the mask matches. It is entered and its file cleaned, but
    // the folder itself has to stay.
    for (const char* name : {"sub", "sub/deeper", ".hidden", "a.~pa"})
        tree.Folder(name);
    for (const char* name : {"top.~pa", "sub/s.~pa", "sub/deeper/d.~pa", ".hidden/h.~pa",
                             "a.~pa/in.~pa", "keep.txt", "sub/keep.txt"})
        tree.File(name);
    // Three links with three fates. "in.~pa" leads to a folder, so it is neither listed nor
    // deleted, and no refusal is printed for it. "sub/out" is not followed. "sub/outfile.~pa"
    // leads to a file: the link is deleted and its target stays.
    tree.Link("in.~pa", "sub");
    tree.Link("sub/out", outside.Path());
    tree.Link("sub/outfile.~pa", outside.PathOf("x.~pa"));

    const RunResult listed = RunProgram({"--list", "-r", tree.Path()});
    EXPECT_EQ(listed.Status, 0) << listed.Err;
    // A folder's own files come before those of its subfolders, so "top.~pa" is first and
    // "sub/s.~pa" precedes "sub/deeper/d.~pa". With -r the paths are printed in full even for one
    // folder.
    EXPECT_EQ(Split(listed.Out),
              (Names{tree.PathOf("top.~pa"), tree.PathOf(".hidden/h.~pa"),
                     tree.PathOf("a.~pa/in.~pa"), tree.PathOf("sub/outfile.~pa"),
                     tree.PathOf("sub/s.~pa"), tree.PathOf("sub/deeper/d.~pa")}));

    const RunResult cleaned = RunProgram({"--clean", "-r", "-y", tree.Path()});
    EXPECT_EQ(cleaned.Status, 0) << cleaned.Err;
    EXPECT_EQ(cleaned.Err, "");
    for (const char* gone : {"top.~pa", "sub/s.~pa", "sub/deeper/d.~pa", ".hidden/h.~pa",
                             "a.~pa/in.~pa", "sub/outfile.~pa"})
        EXPECT_FALSE(tree.Exists(gone)) << gone;
    for (const char* kept : {"keep.txt", "sub/keep.txt", "in.~pa", "a.~pa", "sub/out"})
        EXPECT_TRUE(tree.Exists(kept)) << kept;
    // Deleting through either link would show here: "x.~pa" is the target of one, and "sub/y.~pa"
    // lies behind the other.
    EXPECT_EQ(outside.Names(), (Names{"sub", "x.~pa"}));
    EXPECT_TRUE(outside.Exists("sub/y.~pa"));
}

TEST(CommandLine, ConfirmedTreeCleaningDeletesOnlyWhatWasCounted) {
    const TempFolder tree;
    tree.Folder("sub");
    tree.File("a.~pa");
    tree.File("sub/b.~pa");
    const RunResult result =
        RunOnTerminal({"--clean", "-r", tree.Path()}, "2 files to delete in " + tree.Path(), "y\n",
                      {.Environment = {"LANG=en_US.UTF-8"}, .Unset = {"LC_ALL", "LC_MESSAGES"}});
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(tree.Names(), (Names{"sub"}));
    EXPECT_FALSE(tree.Exists("sub/b.~pa"));
}

TEST(CommandLine, AnUnreadableSubFolderIsReportedAndTheRestCleaned) {
    // Root reads folders whatever their mode, so the locked one only refuses a program run as
    // another user.
    if (::geteuid() != 0 || ::access("/usr/bin/setpriv", X_OK) != 0)
        GTEST_SKIP() << "runs the program as nobody, which needs root and setpriv";
    const TempFolder tree;
    for (const char* name : {"locked", "open"})
        tree.Folder(name);
    for (const char* name : {"a.~pa", "locked/l.~pa", "open/o.~pa"})
        tree.File(name);
    // Deleting a file takes write permission on its folder, not on the file. Without this the
    // program, run as 65534, could not clean the top or "open".
    for (const char* name : {"", "/open"})
        ASSERT_EQ(::chmod((tree.Path() + name).c_str(), 0777), 0);
    ASSERT_EQ(::chmod(tree.PathOf("locked").c_str(), 0), 0);
    const RunResult result = RunProgram(
        {"--clean", "-r", "-y", tree.Path()},
        {.Prefix = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"}});
    // The top was opened, so a locked subfolder counts as a refusal, with status 1, and not as a
    // folder that cannot be opened.
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Err, tree.PathOf("locked") + ": " + kRefused + "\n");
    EXPECT_EQ(tree.Names(), (Names{"locked", "open"}));
    EXPECT_FALSE(tree.Exists("open/o.~pa"));
    ASSERT_EQ(::chmod(tree.PathOf("locked").c_str(), 0755), 0);
    EXPECT_TRUE(tree.Exists("locked/l.~pa"));
}

TEST(CommandLine, MountsInsideTheTreeAreNotEntered) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting needs root";
    const TempFolder tree;
    for (const char* name : {"bound", "tmp", "source"})
        tree.Folder(name);
    if (::mount("tmpfs", tree.PathOf("tmp").c_str(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "cannot mount here: " << std::strerror(errno);
    // A bind mount shows the files of "source" a second time under "bound", on the same device.
    ASSERT_EQ(::mount(tree.PathOf("source").c_str(), tree.PathOf("bound").c_str(), nullptr, MS_BIND,
                      nullptr),
              0);
    // Made after the mount, so the file lies on the tmpfs. Made before, it would be hidden
    // underneath.
    tree.File("tmp/t.~pa");
    tree.File("source/s.~pa");
    tree.File("a.~pa");
    const RunResult result =
        RunProgram({"--clean", "-r", "-y", tree.Path()}, {.Environment = {"LANG=en_US.UTF-8"}});
    // Looked up before the unmounting, because the content of a tmpfs goes with it.
    const bool tmpKept = tree.Exists("tmp/t.~pa");
    ::umount(tree.PathOf("bound").c_str());
    ::umount(tree.PathOf("tmp").c_str());
    // Leaving a mount alone is told on standard error but is no failure, so the status stays 0.
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Err, "brivane: " + tree.PathOf("bound") +
                              ": not entered: another file system\nbrivane: " + tree.PathOf("tmp") +
                              ": not entered: another file system\n");
    EXPECT_FALSE(tree.Exists("a.~pa"));
    EXPECT_TRUE(tmpKept);
    // The folder bound there is cleaned where it lies in the tree.
    EXPECT_FALSE(tree.Exists("source/s.~pa"));
}

TEST(CommandLine, ATenThousandLevelTreeIsCleanedWhole) {
    const TempFolder tree;
    constexpr int kDepth = 10'000;
    int fd = ::open(tree.Path().c_str(), O_RDONLY | O_DIRECTORY);
    for (int level = 0; level < kDepth; ++level) {
        ASSERT_EQ(::mkdirat(fd, "d", 0755), 0);
        // Files at levels 0, 100 and so on to 9,900 make 100. Level 9,999 adds one and the bottom
        // another, so 102 files are spread down to the last folder.
        if (level % 100 == 0 || level == kDepth - 1)
            ::close(::openat(fd, "f.~pa", O_WRONLY | O_CREAT, 0644));
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
    }
    ::close(::openat(fd, "last.~pa", O_WRONLY | O_CREAT, 0644));
    ::close(fd);
    const RunResult result =
        RunProgram({"--clean", "-r", "-y", tree.Path()}, {.TimeoutSeconds = 240});
    EXPECT_EQ(result.Status, 0) << result.Err.substr(0, 1000);
    // Only files are listed, so "*" over the whole tree gives nothing once they are gone, though
    // the 10,000 folders remain.
    EXPECT_EQ(RunProgram({"--list", "-r", "-m", "*", tree.Path()}, {.TimeoutSeconds = 240}).Out,
              "");
    ASSERT_EQ(std::system(("rm -rf '" + tree.PathOf("d") + "'").c_str()), 0);
}

TEST(CommandLine, ALongCleaningCountsOnTheTerminalAndErasesTheCount) {
    const TempFolder folder;
    const int fd = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY);
    // Enough files for the cleaning to last until the count appears. A much smaller number could
    // end before anything is written, and the checks on the count would fail.
    for (int index = 0; index < 60'000; ++index)
        ::close(
            ::openat(fd, ("f" + std::to_string(index) + ".~pa").c_str(), O_WRONLY | O_CREAT, 0644));
    ::close(fd);
    // With -y nothing is asked, so the prompt is a byte that no question holds and the answer is
    // empty.
    const RunResult result = RunOnTerminal({"--clean", "-y", folder.Path()}, "\x01", "",
                                           {.Environment = {"LANG=en_US.UTF-8"},
                                            .Unset = {"LC_ALL", "LC_MESSAGES"},
                                            .TimeoutSeconds = 120});
    EXPECT_EQ(result.Status, 0);
    EXPECT_TRUE(folder.Names().empty());
    // The count rewrites its line, and the last thing written erases it.
    EXPECT_EQ(result.Err.substr(0, 9), "\rErasing:") << result.Err.substr(0, 200);
    // "\x1b[K" clears the rest of the line, so a shorter count leaves no tail of a longer one.
    EXPECT_NE(result.Err.find(" file(s) erased\x1b[K"), std::string::npos);
    // These 4 bytes go back to the start of the line and clear it. With fewer than 4 bytes of
    // output the subtraction would wrap around and substr would throw, which fails the test as
    // well.
    EXPECT_EQ(result.Err.substr(result.Err.size() - 4), "\r\x1b[K");
}
