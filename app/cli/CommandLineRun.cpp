/*
 * Carries out a parsed command line and returns the exit status. RunCommandLine answers help,
 * version and wrong use itself and gives listing and cleaning to a TRun made for that one run.
 * TRun opens each named folder, has WalkFolders call back through a TVisit for the folders
 * entered, and prints, cleans or stores a target there. When it must ask, it walks twice: the
 * first walk fills fixed_, the second cleans from it after the answer. Messages find their folder
 * through currentRoot_, so it has to be set before each walk, and failures go through Worse into
 * one status.
 */
#include "CommandLineRun.h"

#include "Confirmation.h"
#include "TerminalProgress.h"

#include <cleaning/CleanTarget.h>
#include <cleaning/CleaningTarget.h>
#include <cleaning/FolderWalk.h>
#include <language/CommandLineTexts.h>
#include <listing/FileListContents.h>
#include <listing/FolderScan.h>
#include <listing/Listable.h>
#include <listing/NameOrder.h>

#include <fs/DeleteFile.h>
#include <fs/ErrorCodes.h>
#include <fs/RawName.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string_view>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Ordered by gravity: Worse keeps the greater, so a folder that would not open (2) is not hidden
// by a file that stayed (1).
constexpr int kAllGone = 0;
constexpr int kSomeStayed = 1;
constexpr int kWrongUse = 2;

// A name or path as a message shows it: on one line, decoded for the eye.
QString Shown(std::string_view path) {
    return DisplayName(OneLineName(path));
}

void PrintLine(const QString& line, FILE* stream) {
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fputc('\n', stream);
}

// One FOLDER of the command line, opened as given: a link to a folder leads
// to it ("/." after it), the folder itself is never a link met on the way.
// An empty name names no folder (and never "/").
TFolder OpenNamedFolder(const RawName& path) {
    if (path.empty())
        return TFolder::Open(path);
    // Both "dir" and "dir/" become "dir/."; back() needs the test above, being undefined on an
    // empty string.
    return TFolder::Open(path.back() != '/' ? path + "/." : path + ".");
}

// Hands each folder the walk enters to a function; says why a folder was not
// entered, unless told to keep quiet (a second walk of the same tree).
class TVisit : public TFolderWalkListener {
public:
    using TEnter = std::function<void(const TFolder& folder, std::string_view path,
                                      const TFolderEntries& entries)>;
    using TSay = std::function<void(std::string_view path, TNotEntered why, int error)>;
    // enter must hold a function, as Entered calls it untested; say may be nullptr, which is how
    // CleanConfirmed keeps quiet.
    TVisit(TEnter enter, TSay say) : enter_(std::move(enter)), say_(std::move(say)) {}
    void Entered(const TFolder& folder, std::string_view path,
                 const TFolderEntries& entries) override {
        enter_(folder, path, entries);
    }
    void NotEntered(std::string_view path, TNotEntered why, int error) override {
        if (say_)
            say_(path, why, error);
    }

private:
    TEnter enter_;
    TSay say_;
};

// A target fixed before the question, to be cleaned once confirmed.
struct TFixedTarget {
    RawName Path; // below the FOLDER
    TCleaningTarget Target;
    bool Cleaned = false;
};

// Runs one List or one Clean: status_, deleted_ and fixed_ build up over all the folders and are
// not reset. It keeps a reference to the command, which must outlive it.
class TRun : public TCleaningListener {
public:
    TRun(const TCommandLine& command, TLanguage language)
        : command_(command), texts_(CommandLineTextsOf(language)), windowTexts_(TextsOf(language)),
          progress_(windowTexts_.DeletedCount, windowTexts_.NumberLocale) {
        if (command_.Folders.empty())
            folders_.push_back(".");
        else
            folders_ = command_.Folders;
        // Names are printed bare only for a single folder without -r, where they cannot come from
        // two places.
        prefixed_ = folders_.size() > 1 || command_.Recursive;
    }

    int List() {
        for (std::size_t root = 0; root < folders_.size(); ++root) {
            const TFolder top = OpenTop(root);
            if (!top.IsOpen())
                continue;
            TVisit visit(
                [&](const TFolder& folder, std::string_view path, const TFolderEntries& entries) {
                    if (const int error = entries.Error())
                        return FolderRefused(path, InOutErrorForErrno(error));
                    const TFileListNames names = ListedIn(folder, entries);
                    for (std::size_t index = 0; index < names.Size(); ++index)
                        PrintPath(path, names[index]);
                },
                NotEnteredSaid());
            WalkFolders(top, command_.Recursive, visit);
        }
        return Finish();
    }

    int Clean() {
        // Three ways from here: --dry-run prints each target, --yes cleans it during the walk, and
        // neither stores it for the question.
        const bool ask = !command_.Yes && !command_.DryRun;
        // Checked before a folder is opened, so a run that cannot ask ends with nothing read or
        // deleted.
        if (ask && ::isatty(STDIN_FILENO) != 1) {
            PrintLine(texts_.NoTerminalToAsk, stderr);
            return kWrongUse;
        }
        // Starts as zeros; an inode still 0 tells CleanConfirmed that the folder did not open.
        std::vector<std::pair<dev_t, ino_t>> tops(folders_.size());
        std::int64_t aimedAt = 0;
        for (std::size_t root = 0; root < folders_.size(); ++root) {
            const TFolder top = OpenTop(root);
            if (!top.IsOpen())
                continue;
            tops[root] = {top.Device(), top.Inode()};
            TVisit visit(
                [&](const TFolder& folder, std::string_view path, const TFolderEntries& entries) {
                    TCleaningTarget target = FixTarget(folder, entries);
                    if (command_.DryRun)
                        return PrintTarget(path, target);
                    if (!ask)
                        return CleanFixed(path, target);
                    // Counted before the move into fixed_ empties target. The CloseFolder below is
                    // matched by Reopen in the second walk.
                    aimedAt += FilesIn(target);
                    target.CloseFolder();
                    // The key is the folder's identity, not its path, so the second walk finds it
                    // again even under another name; root keeps apart a folder reached from two of
                    // the arguments. path is copied, as the entry outlives the callback.
                    fixed_.emplace(std::make_tuple(root, folder.Device(), folder.Inode()),
                                   TFixedTarget{RawName(path), std::move(target)});
                },
                NotEnteredSaid());
            WalkFolders(top, command_.Recursive, visit);
        }
        if (ask && !fixed_.empty()) {
            // With no file aimed at there is no question, yet the targets still go to CleanTarget,
            // so that what it refuses is reported.
            if (aimedAt > 0 && !Confirmed(Question(aimedAt), texts_.YesAnswers))
                return Finish();
            CleanConfirmed(tops);
        }
        return Finish();
    }

private:
    // TCleaningListener
    void Deleted(std::string_view /*name*/) override { progress_.Show(++deleted_); }
    // An empty name stands for the folder as a whole. cleaningPath_, set by CleanFixed, gives the
    // path either way.
    void Refused(std::string_view name, const EInOutError& failure) override {
        if (name.empty())
            return FolderRefused(cleaningPath_, failure);
        Say(Shown(OutputPath(cleaningPath_, name)) + QStringLiteral(": ") + failure.Message());
        Worse(kSomeStayed);
    }
    bool StopAsked() override { return false; }

    // Sets currentRoot_ for the walk that follows. A folder that fails is reported and costs
    // status 2, and callers go on with the next one.
    TFolder OpenTop(std::size_t root) {
        currentRoot_ = root;
        TFolder top = OpenNamedFolder(folders_[root]);
        if (!top.IsOpen()) {
            // One arg() call fills both marks at once; with two calls a folder named "%2" would
            // take in the error text.
            Say(texts_.CannotOpen.arg(Shown(folders_[root]),
                                      QString::fromLocal8Bit(std::strerror(top.Error()))));
            Worse(kWrongUse);
        }
        return top;
    }

    // What the window's file list shows of the folder, from the walk's reading.
    TFileListNames ListedIn(const TFolder& folder, const TFolderEntries& entries) const {
        return ListFiles(TFolderScan::Of(folder, entries, TFolderScan::TContents::FilesOnly),
                         command_.Mask);
    }

    // The window's rule: "*.*" takes the list as it is; any other mask every
    // file it matches, hidden ones too (what the list shows of them is all
    // the files it matches that are not hidden).
    TCleaningTarget FixTarget(const TFolder& folder, const TFolderEntries& entries) const {
        if (command_.Mask == QStringLiteral("*.*"))
            return TCleaningTarget::Listed(folder, ListedIn(folder, entries));
        return TCleaningTarget::Matching(folder, entries, command_.Mask,
                                         command_.Recursive ? TCleaningTarget::TFolders::LeftOut
                                                            : TCleaningTarget::TFolders::Kept);
    }

    // Two files and a folder give 2: the question and the final report in CleanConfirmed count
    // files alone.
    static std::int64_t FilesIn(const TCleaningTarget& target) {
        std::int64_t files = 0;
        for (std::size_t index = 0; index < target.Size(); ++index)
            files += IsFolderKind(target.Kind(index)) ? 0 : 1;
        return files;
    }

    void PrintTarget(std::string_view path, const TCleaningTarget& target) {
        if (const int error = target.ReadError())
            return FolderRefused(path, InOutErrorForErrno(error));
        std::vector<std::string_view> names;
        for (std::size_t index = 0; index < target.Size(); ++index) {
            if (!IsFolderKind(target.Kind(index)))
                names.push_back(target.Name(index));
        }
        SortNames(names);
        for (const std::string_view name : names)
            PrintPath(path, name);
    }

    void CleanFixed(std::string_view path, const TCleaningTarget& target) {
        // Set before CleanTarget, whose calls to Refused read it.
        cleaningPath_ = path;
        CleanTarget(target, *this);
    }

    QString Question(std::int64_t files) const {
        QStringList folders;
        for (const RawName& folder : folders_)
            folders.append(Shown(folder));
        return texts_.Confirmation.arg(windowTexts_.NumberLocale.toString(files),
                                       folders.join(QStringLiteral(", ")));
    }

    // Walks each tree again and cleans, in each folder met, what was fixed in
    // it: a folder that appeared since is not touched, and one that can no
    // longer be reached is said so.
    void CleanConfirmed(const std::vector<std::pair<dev_t, ino_t>>& tops) {
        for (std::size_t root = 0; root < folders_.size(); ++root) {
            if (tops[root].second == 0)
                continue; // not opened the first time: already said
            currentRoot_ = root;
            // OpenTop is not used here: it would report a failed opening at once with status 2,
            // whereas the loop at the end reports each target left.
            const TFolder top = OpenNamedFolder(folders_[root]);
            // Device and inode must match the first opening, so a folder swapped in under the same
            // name while the question waited is not cleaned.
            if (!top.IsOpen() || top.Device() != tops[root].first ||
                top.Inode() != tops[root].second)
                continue; // its targets stay unclean, and are said so below
            TVisit visit(
                [&](const TFolder& folder, std::string_view /*path*/,
                    const TFolderEntries& /*entries*/) {
                    const auto found =
                        fixed_.find(std::make_tuple(root, folder.Device(), folder.Inode()));
                    if (found == fixed_.end() || found->second.Cleaned)
                        return;
                    TFixedTarget& fixed = found->second;
                    // Marked first, so that a folder met twice is cleaned once and is not reported
                    // below.
                    fixed.Cleaned = true;
                    fixed.Target.Reopen(folder);
                    CleanFixed(fixed.Path, fixed.Target);
                },
                nullptr);
            WalkFolders(top, command_.Recursive, visit);
        }
        for (const auto& [where, fixed] : fixed_) {
            if (fixed.Cleaned || FilesIn(fixed.Target) == 0)
                continue;
            currentRoot_ = std::get<0>(where);
            Say(texts_.NoLongerTheFolderRead.arg(Shown(FolderPath(fixed.Path))));
            Worse(kSomeStayed);
        }
    }

    TVisit::TSay NotEnteredSaid() {
        return [this](std::string_view path, TFolderWalkListener::TNotEntered why, int error) {
            switch (why) {
            case TFolderWalkListener::TNotEntered::OtherFileSystem:
                Say(texts_.OtherFileSystem.arg(Shown(FolderPath(path))));
                // Returns past Worse: staying on one file system is no failure, so the status is
                // unchanged.
                return;
            case TFolderWalkListener::TNotEntered::Changed:
                Say(texts_.NoLongerTheFolderRead.arg(Shown(FolderPath(path))));
                break;
            case TFolderWalkListener::TNotEntered::Unreadable:
                Say(Shown(FolderPath(path)) + QStringLiteral(": ") +
                    InOutErrorForErrno(error).Message());
                break;
            }
            Worse(kSomeStayed);
        };
    }

    void FolderRefused(std::string_view path, const EInOutError& failure) {
        Say(Shown(FolderPath(path)) + QStringLiteral(": ") + failure.Message());
        Worse(kSomeStayed);
    }

    // The FOLDER as given, then the path below it.
    RawName FolderPath(std::string_view path) const {
        return path.empty() ? folders_[currentRoot_] : JoinPath(folders_[currentRoot_], path);
    }

    // What is printed of the entry `name` of the folder at `path`.
    RawName OutputPath(std::string_view path, std::string_view name) const {
        // Folder src, path sub and name a.~ab give src/sub/a.~ab. Unprefixed, there is one folder
        // and no walk below it, so the name is enough.
        if (!prefixed_)
            return RawName(name);
        return JoinPath(FolderPath(path), name);
    }

    void PrintPath(std::string_view path, std::string_view name) {
        const RawName printed = OutputPath(path, name);
        // The bytes go out undecoded, by length, so a name that is not UTF-8 comes out as it is on
        // disk.
        std::fwrite(printed.data(), 1, printed.size(), stdout);
        std::fputc(command_.NullEnded ? '\0' : '\n', stdout);
    }

    void Say(const QString& line) {
        // The count is cleared and standard output flushed first, so that on a shared terminal the
        // message gets its own line, after the paths already printed.
        progress_.Erase();
        std::fflush(stdout);
        PrintLine(line, stderr);
    }

    void Worse(int status) { status_ = std::max(status_, status); }

    int Finish() {
        progress_.Erase();
        // The last buffered output can fail to be written, on a full disk for instance; a run that
        // looked fine then ends with 1.
        if (std::fflush(stdout) != 0)
            Worse(kSomeStayed);
        return status_;
    }

    const TCommandLine& command_;
    const TCommandLineTexts& texts_;
    // Declared before progress_, whose constructor arguments come from it: members are initialised
    // in this order.
    const TWindowTexts& windowTexts_;
    TTerminalProgress progress_;
    std::vector<RawName> folders_;
    bool prefixed_ = false;
    std::size_t currentRoot_ = 0;
    RawName cleaningPath_;
    std::int64_t deleted_ = 0;
    int status_ = kAllGone;
    std::map<std::tuple<std::size_t, dev_t, ino_t>, TFixedTarget> fixed_;
};

} // namespace

int RunCommandLine(const TCommandLine& command, TLanguage language, const char* version) {
    const TCommandLineTexts& texts = CommandLineTextsOf(language);
    switch (command.Form) {
    case TCommandLine::TForm::Help:
        // HelpText ends with a newline and PrintLine adds one, so one is cut.
        PrintLine(HelpText(texts).chopped(1), stdout);
        return kAllGone;
    case TCommandLine::TForm::Version:
        std::printf("brivane %s\n", version);
        return kAllGone;
    case TCommandLine::TForm::WrongUse:
        PrintLine(command.WrongUseLine, stderr);
        return kWrongUse;
    case TCommandLine::TForm::List:
        return TRun(command, language).List();
    case TCommandLine::TForm::Clean:
        return TRun(command, language).Clean();
    case TCommandLine::TForm::Window:
        break;
    }
    return kWrongUse;
}
