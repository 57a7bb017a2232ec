// What the user reads when a deletion fails, through the real window: a
// file gone between the search and its deletion, the errno values no file
// system here produces (injected right below the deletion), and a folder the
// user may not write to (in a child process run as an unprivileged user,
// since the tests may run as root). The search's way reports the failure in
// French with a full stop and stops there; the list's way stops silently.

#include "WindowDriver.h"

#include <Screen.h>
#include <fs/DeleteFile.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

using Names = std::vector<std::string>;

namespace {

const QString Yes = QStringLiteral("&Oui");
const QString Ok = QStringLiteral("OK");

Names InDirectoryOrder(const std::string& path) {
    Names names;
    DIR* dir = ::opendir(path.c_str());
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

Names NamesIn(const std::string& path) {
    return Sorted(InDirectoryOrder(path));
}

// Fails the deletion of one name with `error`, or, with error 0, removes
// that entry just before the deletion, as another program might.
class FailingDeletion {
public:
    FailingDeletion(std::string folder, std::string name, int error) {
        SetDeletionFaultForTesting([=](const RawName& asked) {
            if (asked != name)
                return 0;
            if (error == 0)
                ::unlink((folder + "/" + name).c_str());
            return error;
        });
    }
    ~FailingDeletion() { SetDeletionFaultForTesting(nullptr); }
};

class CleaningFailures : public WindowDriver {
protected:
    // A fresh folder of five files matching "*.~??", shown by the window.
    std::string ShowFiveFiles() {
        const std::string name = "case" + std::to_string(cases_++);
        folder.Folder(name);
        const std::string path = folder.PathOf(name);
        for (const char* file : {"a.~pa", "b.~pa", "c.~pa", "d.~pa", "e.~pa"})
            folder.File(name + "/" + file);
        ComeBackToTheWindow();
        window->DirectoryListBox->SetDirectory(path);
        return path;
    }

    void ExpectFailureBox(const std::vector<SeenMessageBox>& boxes, const QString& text) {
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].caption, QStringLiteral("Brivane"));
        EXPECT_EQ(boxes[1].icon, QMessageBox::Critical);
        EXPECT_EQ(boxes[1].buttons, QStringList{Ok});
        EXPECT_EQ(boxes[1].text, text);
        EXPECT_EQ(Screen->Cursor(), TCursor::crDefault);
    }

private:
    int cases_ = 0;
};

struct ErrnoRow {
    int error; // 0: the file is gone when its deletion comes
    const char* shown;
};

const ErrnoRow kErrnoRows[] = {
    {0, "Fichier introuvable."},
    {ENOENT, "Fichier introuvable."},
    {ENOTDIR, "Nom de fichier incorrect."},
    {ENAMETOOLONG, "Nom de fichier incorrect."},
    {EMFILE, "Trop de fichiers ouverts."},
    {ENFILE, "Trop de fichiers ouverts."},
    {EACCES, "Accès au fichier refusé."},
    {EPERM, "Accès au fichier refusé."},
    {EROFS, "Accès au fichier refusé."},
    {EISDIR, "Accès au fichier refusé."},
    {ENOSPC, "Disque plein."},
    {EIO, "Erreur E/S 5."}, // the errno itself, not the message of code 5
    {EBUSY, "Erreur E/S 16."},
    {ETXTBSY, "Erreur E/S 26."},
    {EXDEV, "Erreur E/S 18."},
};

} // namespace

TEST_F(CleaningFailures, TheSearchStopsAtTheFailureAndShowsItsFrenchMessage) {
    for (const bool english : {false, true}) {
        if (english)
            window->LangBtn->SetCaption(QStringLiteral("&Français"));
        for (const ErrnoRow& row : kErrnoRows) {
            SCOPED_TRACE(std::string(row.shown) + (english ? " (English window)" : ""));
            const std::string path = ShowFiveFiles();
            const Names order = InDirectoryOrder(path);
            const FailingDeletion failing(path, order[2], row.error);

            const auto boxes = ClickClean({Yes, Ok});

            ExpectFailureBox(boxes, QString::fromUtf8(row.shown));
            // The two found before it are gone; it (unless it vanished) and
            // those after it stay.
            Names left(order.begin() + (row.error == 0 ? 3 : 2), order.end());
            EXPECT_EQ(NamesIn(path), Sorted(left));
        }
    }
}

TEST_F(CleaningFailures, ASelectedFileThatFailsShowsTheMessage) {
    for (const ErrnoRow& row : {kErrnoRows[0], kErrnoRows[11], kErrnoRows[2]}) {
        SCOPED_TRACE(row.shown);
        const std::string path = ShowFiveFiles();
        ClickItem("c.~pa");
        const FailingDeletion failing(path, "c.~pa", row.error);

        ExpectFailureBox(ClickClean({Yes, Ok}), QString::fromUtf8(row.shown));
        const Names all = {"a.~pa", "b.~pa", "c.~pa", "d.~pa", "e.~pa"};
        const Names withoutIt = {"a.~pa", "b.~pa", "d.~pa", "e.~pa"};
        EXPECT_EQ(NamesIn(path), row.error == 0 ? withoutIt : all);
    }
}

TEST_F(CleaningFailures, ASelectedFileGoneBeforeTheCleaningIsNotFoundAndNothingIsShown) {
    const std::string path = ShowFiveFiles();
    ClickItem("c.~pa");
    ASSERT_EQ(::unlink((path + "/c.~pa").c_str()), 0);

    EXPECT_EQ(ClickClean({Yes}).size(), 1u);
    EXPECT_EQ(NamesIn(path), (Names{"a.~pa", "b.~pa", "d.~pa", "e.~pa"}));
    EXPECT_EQ(Screen->Cursor(), TCursor::crDefault);
}

TEST_F(CleaningFailures, TheListsWayStopsSilentlyOrGoesPastAFileGoneMeanwhile) {
    const struct {
        const char* failing;
        int error;
        Names left;
    } rows[] = {
        {"c.~pa", EIO, {"c.~pa", "d.~pa", "e.~pa"}},
        {"c.~pa", ENOSPC, {"c.~pa", "d.~pa", "e.~pa"}},
        {"a.~pa", EIO, {"a.~pa", "b.~pa", "c.~pa", "d.~pa", "e.~pa"}},
        // A later file gone meanwhile would not be listed by a fresh
        // reading: the list goes on without it.
        {"c.~pa", 0, {}},
        // The first one gone ends the cleaning, as with any failure.
        {"a.~pa", 0, {"b.~pa", "c.~pa", "d.~pa", "e.~pa"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.failing) + " errno " + std::to_string(row.error));
        const std::string path = ShowFiveFiles();
        PickEntry(kAllFilesEntry);
        const FailingDeletion failing(path, row.failing, row.error);

        EXPECT_EQ(ClickClean({Yes}).size(), 1u) << "no message on the list's way";
        EXPECT_EQ(NamesIn(path), row.left);
        EXPECT_EQ(Screen->Cursor(), TCursor::crDefault);
    }
}

namespace {

constexpr const char* kLockedFolderVariable = "BRIVANE_PROOF_LOCKED_FOLDER";

} // namespace

// Root may delete anywhere, so as root the cleaning is run by this test
// program started again as "nobody", on a folder nobody may write to.
TEST_F(CleaningFailures, AFolderWithoutWritePermissionIsRefusedWithAccessDenied) {
    if (const char* locked = std::getenv(kLockedFolderVariable)) {
        ComeBackToTheWindow();
        window->DirectoryListBox->SetDirectory(locked);
        ASSERT_EQ(Listed(), (Names{"kept.~pa"}));
        ExpectFailureBox(ClickClean({Yes, Ok}), QStringLiteral("Accès au fichier refusé."));
        PickEntry(kAllFilesEntry);
        EXPECT_EQ(ClickClean({Yes}).size(), 1u) << "no message on the list's way";
        EXPECT_EQ(Listed(), (Names{"kept.~pa"}));
        return;
    }
    if (::geteuid() != 0)
        GTEST_SKIP() << "covered by the run as root, which starts this test as nobody";
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        GTEST_SKIP() << "setpriv is needed to run as an unprivileged user";
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
    folder.Folder("locked");
    folder.File("locked/kept.~pa");
    ASSERT_EQ(::chmod(folder.PathOf("locked").c_str(), 0555), 0);

    QProcess child;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kLockedFolderVariable, QString::fromStdString(folder.PathOf("locked")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                          QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                          QStringLiteral("--gtest_filter=CleaningFailures.AFolderWithoutWrite*")});
    ASSERT_TRUE(child.waitForFinished(90000));
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    EXPECT_TRUE(folder.Exists("locked/kept.~pa"));
}
