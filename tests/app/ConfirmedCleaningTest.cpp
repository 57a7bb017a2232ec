// What the user confirmed is what is cleaned. Another program changes the
// shown folder, its files or the mounts while the confirmation box is open,
// or while the cleaning runs; the real window is driven with real input.
// Whatever it does, the cleaning deletes what was fixed at the press and can
// still go, in the folder the user saw, and nothing else anywhere; and the
// window does not move under the box.

#include "WindowFixture.h"

#include <filectrl/DirectoryListBox.h>
#include <fs/DeleteFile.h>
#include <fs/FolderWatch.h>
#include <fs/OpenPath.h>

#include <QTest>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>

namespace {

using Names = std::vector<std::string>;

const QString Yes = QStringLiteral("&Oui");
const QString Ok = QStringLiteral("OK");

// The names a folder holds, through a descriptor of it, sorted by bytes.
Names NamesIn(int folderFd) {
    Names names;
    const int fd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = ::fdopendir(fd);
    while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    if (dir)
        ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

void Touch(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr) << path;
    std::fclose(file);
}

bool Mount(const char* source, const std::string& target, const char* type, unsigned long flags) {
    return ::mount(source, target.c_str(), type, flags, nullptr) == 0;
}

// The folder above holding the shown folder X, each with the same files.
class ConfirmedCleaning : public WindowTest {
protected:
    void SetUp() override {
        parent = folder.Path();
        shown = folder.PathOf("X");
        for (const char* name : Files)
            folder.File(name);
        MakeShown();
    }

    void TearDown() override {
        CloseWindow();
        SetDeletionFaultForTesting(nullptr);
        SetFolderWatchFaultForTesting(0, 0);
        for (const std::string& mount : mounts_)
            ::umount2(mount.c_str(), MNT_DETACH);
        mounts_.clear();
    }

    // The shown folder X afresh, holding the same files as the folder above.
    void MakeShown() {
        ASSERT_EQ(::chdir(parent.c_str()), 0);
        for (const std::string& gone : {shown, parent + "/Y"})
            ASSERT_EQ(std::system(("rm -rf '" + gone + "'").c_str()), 0);
        folder.Folder("X");
        for (const char* name : Files)
            folder.File(std::string("X/") + name);
    }

    // The window, opened in X the way it opens on the folder it starts in.
    void OpenOnShown() {
        ASSERT_EQ(::chdir(shown.c_str()), 0);
        OpenWindowHere();
        shownFd_.Reset(::open(shown.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }

    // The folder above holds all it held.
    void ExpectTheFolderAboveWhole() const {
        for (const char* name : Files)
            EXPECT_EQ(::access((parent + "/" + name).c_str(), F_OK), 0) << name << " above";
    }

    // Mounts for the test, undone at its end; false where mounting is not
    // allowed (not root).
    bool MountForTest(const char* source, const std::string& target, const char* type,
                      unsigned long flags = 0) {
        if (!Mount(source, target, type, flags))
            return false;
        mounts_.push_back(target);
        return true;
    }

    // Presses Clean, makes `meanwhile` happen from another thread while the
    // box is open, gives the window the time any live update would take,
    // checks that it did not move, then answers Oui, and OK to any report.
    std::vector<SeenMessageBox> CleanWhileTheBoxIsOpen(const std::function<void()>& meanwhile) {
        const RawName directory = window->DirectoryListBox->Directory();
        const Names listed = Listed();
        MessageBoxLog boxes({Yes, Ok});
        boxes.WhileOpen([&](std::size_t box) {
            if (box != 0)
                return;
            std::thread(meanwhile).join();
            QTest::qWait(3 * TFolderWatch::kDeliveryDelayMs);
            EXPECT_EQ(window->DirectoryListBox->Directory(), directory)
                << "the tree moved under the box";
            EXPECT_EQ(Listed(), listed) << "the list changed under the box";
        });
        QTest::mouseClick(window->NetBtn, Qt::LeftButton);
        Settle();
        return boxes.Seen();
    }

    std::vector<SeenMessageBox> CleanConfirmed() {
        return CleanWhileTheBoxIsOpen([] {});
    }

    // What the shown folder holds now, wherever it went.
    Names ShownNames() const { return NamesIn(shownFd_.Get()); }

    static std::vector<QString> Reports(const std::vector<SeenMessageBox>& boxes) {
        std::vector<QString> texts;
        for (std::size_t box = 1; box < boxes.size(); ++box)
            texts.push_back(boxes[box].text);
        return texts;
    }

    static constexpr const char* Files[] = {"a.~ab", "b.~ab", "c.~ab", "keep.txt"};

    std::string parent;
    std::string shown;

private:
    TFileDescriptor shownFd_{-1};
    std::vector<std::string> mounts_;
};

const QString NotFound = QStringLiteral("Fichier introuvable.");

} // namespace

// The highlighted file gone by the time of the answer: nothing else goes in
// its place, under any mask, and the user is told.
TEST_F(ConfirmedCleaning, AHighlightedFileLostMeanwhileTakesNothingElse) {
    const struct {
        const char* what;
        const char* mask;
        std::function<void(const std::string& b)> change;
        Names left;
    } rows[] = {
        {"removed",
         "*.~??",
         [](const std::string& b) { ::unlink(b.c_str()); },
         {"a.~ab", "c.~ab", "keep.txt"}},
        {"removed, every file shown",
         "*.*",
         [](const std::string& b) { ::unlink(b.c_str()); },
         {"a.~ab", "c.~ab", "keep.txt"}},
        {"renamed",
         "*.~??",
         [](const std::string& b) { ::rename(b.c_str(), (b + ".old").c_str()); },
         {"a.~ab", "b.~ab.old", "c.~ab", "keep.txt"}},
        {"replaced by a folder",
         "*.*",
         [](const std::string& b) {
             ::unlink(b.c_str());
             ::mkdir(b.c_str(), 0755);
         },
         {"a.~ab", "b.~ab", "c.~ab", "keep.txt"}},
        {"replaced by another file",
         "*.~??",
         [](const std::string& b) {
             Touch(b + ".new");
             ::rename((b + ".new").c_str(), b.c_str());
         },
         {"a.~ab", "b.~ab", "c.~ab", "keep.txt"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        MakeShown();
        OpenOnShown();
        window->FileListBox->SetMask(QString::fromUtf8(row.mask));
        ClickItem("b.~ab");

        const auto boxes = CleanWhileTheBoxIsOpen([&] { row.change(shown + "/b.~ab"); });

        EXPECT_EQ(Reports(boxes), std::vector<QString>{NotFound});
        EXPECT_EQ(ShownNames(), row.left);
        ExpectTheFolderAboveWhole();
        CloseWindow();
    }
}

// The shown folder renamed, removed, replaced or covered while the box is
// open: the cleaning acts on the folder the user saw, or on nothing; the
// folder above, and whatever took the shown folder's place, stay whole.
TEST_F(ConfirmedCleaning, TheShownFolderMovedMeanwhileIsTheOneCleanedOrNoneIs) {
    const std::string moved = parent + "/Y";
    const struct {
        const char* what;
        bool needsRoot;
        std::function<bool()> change; // false: cannot be made here
        Names shownLeft;
        std::vector<QString> reports;
        Names mustStay; // what took the shown folder's place
    } rows[] = {
        {"renamed",
         false,
         [&] { return ::rename(shown.c_str(), moved.c_str()) == 0; },
         {"keep.txt"},
         {},
         {}},
        {"renamed, a look-alike in its place",
         false,
         [&] {
             ::rename(shown.c_str(), moved.c_str());
             ::mkdir(shown.c_str(), 0755);
             Touch(shown + "/a.~ab");
             return true;
         },
         {"keep.txt"},
         {},
         {"X/a.~ab"}},
        {"swapped for a link to the folder above",
         false,
         [&] {
             ::rename(shown.c_str(), moved.c_str());
             return ::symlink(parent.c_str(), shown.c_str()) == 0;
         },
         {"keep.txt"},
         {},
         {}},
        {"removed",
         false,
         [&] { return std::system(("rm -rf '" + shown + "'").c_str()) == 0; },
         {},
         {NotFound},
         {}},
        {"mounted over",
         true,
         [&] {
             if (!MountForTest("none", shown, "tmpfs"))
                 return false;
             Touch(shown + "/a.~ab");
             return true;
         },
         {"keep.txt"},
         {},
         {"X/a.~ab"}},
        {"bind-mounted over by the folder above",
         true,
         [&] { return MountForTest(parent.c_str(), shown, nullptr, MS_BIND); },
         {"keep.txt"},
         {},
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        MakeShown();
        OpenOnShown();
        bool made = true;

        const auto boxes = CleanWhileTheBoxIsOpen([&] { made = row.change(); });

        if (made) {
            EXPECT_EQ(Reports(boxes), row.reports);
            EXPECT_EQ(ShownNames(), row.shownLeft);
            ExpectTheFolderAboveWhole();
            for (const std::string& path : row.mustStay)
                EXPECT_EQ(::access((parent + "/" + path).c_str(), F_OK), 0) << path;
        } else {
            ASSERT_TRUE(row.needsRoot) << "the change could not be made";
            std::cout << "not tried, mounting needs root: " << row.what << std::endl;
        }
        TearDown();
        ::unlink(shown.c_str()); // the link, if any
    }
}

// Entries that were not there at the press are never deleted: neither
// created while the box is open (hidden ones too), nor during the cleaning,
// nor before the press when the list could not follow the folder.
TEST_F(ConfirmedCleaning, WhatAppearsAfterThePressStays) {
    OpenOnShown();
    const auto boxes = CleanWhileTheBoxIsOpen([&] {
        Touch(shown + "/new.~ab");
        Touch(shown + "/.hidden.~ab");
    });
    EXPECT_EQ(Reports(boxes), std::vector<QString>{});
    EXPECT_EQ(ShownNames(), (Names{".hidden.~ab", "keep.txt", "new.~ab"}));
    CloseWindow();

    // During a cleaning of three thousand files, a program creates one more
    // at each deletion: the cleaning ends, and those files stay.
    MakeShown();
    for (int index = 0; index < 3000; ++index)
        Touch(shown + "/many" + std::to_string(index) + ".~ab");
    OpenOnShown();
    int created = 0;
    SetDeletionFaultForTesting([&](const RawName&) {
        Touch(shown + "/late" + std::to_string(created++) + ".~ab");
        return 0;
    });
    EXPECT_EQ(Reports(CleanConfirmed()), std::vector<QString>{});
    SetDeletionFaultForTesting(nullptr);
    EXPECT_EQ(created, 3003);
    EXPECT_EQ(ShownNames().size(), 1u + static_cast<std::size_t>(created))
        << "late ones and keep.txt";
    CloseWindow();

    // With no live updates, a file created after the list was read is not
    // shown, and so not cleaned.
    MakeShown();
    SetFolderWatchFaultForTesting(0, ENOSPC);
    OpenOnShown();
    Touch(shown + "/unseen.~ab");
    ASSERT_EQ(Listed(), (Names{"a.~ab", "b.~ab", "c.~ab"}));
    CleanConfirmed();
    EXPECT_EQ(ShownNames(), (Names{"keep.txt", "unseen.~ab"}));
}

// Another program renames the shown folder and mounts something elsewhere
// while a long cleaning runs: the cleaning goes on to its end in the folder
// the user saw, and the folder above is not touched.
TEST_F(ConfirmedCleaning, AMountTableChangeDuringALongCleaningLeadsItNowhereElse) {
    for (int index = 0; index < 3000; ++index)
        Touch(shown + "/many" + std::to_string(index) + ".~ab");
    folder.Folder("elsewhere");
    OpenOnShown();
    ASSERT_EQ(window->FileListBox->Count(), 3003);
    bool mounted = false;
    int deletions = 0;
    SetDeletionFaultForTesting([&](const RawName&) {
        if (++deletions == 100) {
            ::rename(shown.c_str(), (parent + "/Y").c_str());
            mounted = MountForTest("none", parent + "/elsewhere", "tmpfs");
            QTest::qWait(3 * TFolderWatch::kDeliveryDelayMs);
        }
        return 0;
    });

    EXPECT_EQ(Reports(CleanConfirmed()), std::vector<QString>{});

    EXPECT_EQ(ShownNames(), (Names{"keep.txt"}));
    ExpectTheFolderAboveWhole();
    if (!mounted)
        std::cout << "the mount elsewhere needs root: only the rename was made" << std::endl;
}

// A fifo or a socket named like a match is not listed, not deleted, and not
// reported.
TEST_F(ConfirmedCleaning, SpecialFilesStayInSilence) {
    ASSERT_EQ(::mkfifo((shown + "/fifo.~ab").c_str(), 0644), 0);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = shown + "/socket.~ab";
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    for (const char* mask : {"*.~??", "*.*", "*"}) {
        SCOPED_TRACE(mask);
        OpenOnShown();
        window->FileListBox->SetMask(QString::fromUtf8(mask));

        EXPECT_EQ(Reports(CleanConfirmed()), std::vector<QString>{});

        const Names left = ShownNames();
        EXPECT_EQ(std::count(left.begin(), left.end(), "fifo.~ab"), 1);
        EXPECT_EQ(std::count(left.begin(), left.end(), "socket.~ab"), 1);
        CloseWindow();
        for (const char* name : Files)
            Touch(shown + "/" + name);
    }
}
