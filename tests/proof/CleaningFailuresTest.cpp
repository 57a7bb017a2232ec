// What the user reads when a deletion fails, through the real window: a
// file gone between the search and its deletion, the errno values no file
// system here produces (injected right below the deletion), and a folder the
// user may not write to or read (in a child process run as an unprivileged
// user, since the tests may run as root). Every way deletes all it can, then
// reports the first failure in French with a full stop; a file that vanished
// meanwhile is passed over in silence.

#include "WindowDriver.h"

#include <AsNobody.h>
#include <core/Screen.h>
#include <fs/DeleteFile.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <optional>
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
    int error;         // 0: the file is gone when its deletion comes
    const char* shown; // empty: nothing to report
};

const ErrnoRow kErrnoRows[] = {
    {0, ""},
    {ENOENT, ""},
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

// Both ways, in both languages: the failing file stays (unless it vanished),
// every other one goes, and the failure is reported once at the end.
TEST_F(CleaningFailures, EveryWayGoesPastTheFailureAndShowsItsFrenchMessage) {
    for (const bool english : {false, true}) {
        if (english)
            window->LangBtn->SetCaption(QStringLiteral("&Français"));
        for (const bool listsWay : {false, true}) {
            for (const ErrnoRow& row : kErrnoRows) {
                SCOPED_TRACE(std::string(row.shown) + " errno " + std::to_string(row.error) +
                             (listsWay ? ", list's way" : ", search's way") +
                             (english ? ", English window" : ""));
                const std::string path = ShowFiveFiles();
                PickEntry(listsWay ? kAllFilesEntry : 0);
                const std::string failingName = listsWay ? "a.~pa" : InDirectoryOrder(path)[2];
                const FailingDeletion failing(path, failingName, row.error);
                const bool reported = *row.shown != '\0';

                const auto boxes = ClickClean(reported ? QStringList{Yes, Ok} : QStringList{Yes});

                if (reported)
                    ExpectFailureBox(boxes, QString::fromUtf8(row.shown));
                else
                    EXPECT_EQ(boxes.size(), 1u) << "a vanished file is no failure";
                // An injected errno leaves the file in place, even ENOENT.
                EXPECT_EQ(NamesIn(path), row.error != 0 ? Names{failingName} : Names{});
                EXPECT_EQ(Screen->Cursor(), TCursor::crDefault);
            }
        }
    }
}

TEST_F(CleaningFailures, ASelectedFileThatFailsShowsTheMessage) {
    for (const ErrnoRow& row : {kErrnoRows[11], kErrnoRows[2]}) {
        SCOPED_TRACE(row.shown);
        const std::string path = ShowFiveFiles();
        ClickItem("c.~pa");
        const FailingDeletion failing(path, "c.~pa", row.error);

        ExpectFailureBox(ClickClean({Yes, Ok}), QString::fromUtf8(row.shown));
        EXPECT_EQ(NamesIn(path), (Names{"a.~pa", "b.~pa", "c.~pa", "d.~pa", "e.~pa"}));
    }
}

// The user picked that file and no other: when it is gone by the time it
// is deleted, nothing else goes in its place, and the user is told.
TEST_F(CleaningFailures, ASelectedFileGoneBeforeOrDuringTheCleaningIsReportedNotFound) {
    for (const bool duringTheCleaning : {false, true}) {
        SCOPED_TRACE(duringTheCleaning ? "gone during the cleaning" : "gone before");
        const std::string path = ShowFiveFiles();
        ClickItem("c.~pa");
        std::optional<FailingDeletion> vanishing;
        if (duringTheCleaning)
            vanishing.emplace(path, "c.~pa", 0);
        else
            ASSERT_EQ(::unlink((path + "/c.~pa").c_str()), 0);

        ExpectFailureBox(ClickClean({Yes, Ok}), QStringLiteral("Fichier introuvable."));
        EXPECT_EQ(NamesIn(path), (Names{"a.~pa", "b.~pa", "d.~pa", "e.~pa"}));
        EXPECT_EQ(Screen->Cursor(), TCursor::crDefault);
    }
}

namespace {

constexpr const char* kLockedFolderVariable = "BRIVANE_PROOF_LOCKED_FOLDER";

} // namespace

// Root may delete anywhere and read any folder, so as root these cleanings
// are run by this test program started again as "nobody": in a folder nobody
// may write to, each file is refused; a folder that became unreadable while
// shown is refused as a whole. Both ways report it.
TEST_F(CleaningFailures, AFolderWithoutPermissionIsRefusedWithAccessDenied) {
    if (const char* locked = std::getenv(kLockedFolderVariable)) {
        const std::string unreadable = std::string(locked) + "/../unreadable";
        for (const std::string& path : {std::string(locked), unreadable}) {
            for (const bool listsWay : {false, true}) {
                SCOPED_TRACE(path + (listsWay ? ", list's way" : ", search's way"));
                ComeBackToTheWindow();
                window->DirectoryListBox->SetDirectory(path);
                PickEntry(listsWay ? kAllFilesEntry : 0);
                ASSERT_EQ(Listed(), (Names{"kept.~pa"}));
                if (path == unreadable) {
                    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
                }

                ExpectFailureBox(ClickClean({Yes, Ok}), QStringLiteral("Accès au fichier refusé."));

                ::chmod(path.c_str(), 0755);
                ComeBackToTheWindow();
                window->DirectoryListBox->SetDirectory(locked + std::string("/.."));
            }
        }
        return;
    }
    if (::geteuid() != 0)
        GTEST_SKIP() << "covered by the run as root, which starts this test as nobody";
    if (const std::string why = WhyNotAsNobody(); !why.empty())
        GTEST_SKIP() << why;
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
    folder.Folder("locked");
    folder.File("locked/kept.~pa");
    ASSERT_EQ(::chmod(folder.PathOf("locked").c_str(), 0555), 0);
    folder.Folder("unreadable");
    folder.File("unreadable/kept.~pa");
    ASSERT_EQ(::chown(folder.PathOf("unreadable").c_str(), 65534, 65534), 0);

    ExpectPassesAsNobody(
        QStringLiteral("CleaningFailures.AFolderWithout*"),
        {{kLockedFolderVariable, QString::fromStdString(folder.PathOf("locked"))}});
    EXPECT_TRUE(folder.Exists("locked/kept.~pa"));
    EXPECT_TRUE(folder.Exists("unreadable/kept.~pa"));
}
