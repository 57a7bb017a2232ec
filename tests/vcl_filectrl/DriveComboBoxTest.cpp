/*
 * Checks the drive selector against the machine's mounted volumes and against lists made by the
 * tests. The selector and a linked directory tree steer each other: choosing a volume moves the
 * tree and the process's current directory, and moving the tree changes the selected volume. The
 * selector also remembers the folder in which the tree left a volume and goes back to it later.
 * Volumes can be given as a fixed list or as a function that is called again when the list drops
 * down or the selector takes the focus.
 */
#include "ModalDialogs.h"
#include "Paths.h"
#include "TempFolder.h"

#include <filectrl/DirectoryListBox.h>
#include <filectrl/DriveComboBox.h>
#include <filectrl/VolumeGlyphs.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {

// Without a label the display name of the mount point stands in, so the entry shows the path
// alone.
TVolume VolumeAt(const std::string& mountPoint, TVolumeKind kind = TVolumeKind::Fixed,
                 const char* label = nullptr) {
    return {mountPoint, label ? QString::fromUtf8(label) : DisplayName(mountPoint), kind, 0};
}

// A label equal to the mount point's display name is not repeated. The byte 0xFF is not valid
// UTF-8, so the last row shows the replacement character U+FFFD, whose UTF-8 bytes are EF BF BD.
TEST(DriveComboBoxEntry, ShowsTheLabelBeforeTheMountPointOrTheMountPointAlone) {
    const struct {
        TVolume volume;
        const char* text;
    } rows[] = {
        {VolumeAt("/", TVolumeKind::Fixed), "/"},
        {VolumeAt("/media/usb", TVolumeKind::Removable, "My Stick"), "My Stick (/media/usb)"},
        {VolumeAt("/mnt/nas", TVolumeKind::Network, "/mnt/nas"), "/mnt/nas"},
        {VolumeAt("/mnt/caf\xC3\xA9", TVolumeKind::Fixed, "Caf\xC3\xA9"),
         "Caf\xC3\xA9 (/mnt/caf\xC3\xA9)"},
        {VolumeAt("/mnt/bad\xFF", TVolumeKind::Fixed), "/mnt/bad\xEF\xBF\xBD"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(TDriveComboBox::EntryText(row.volume), QString::fromUtf8(row.text));
    }
}

TEST(VolumeGlyph, EachKindHasAPictureOfItsOwn) {
    const TVolumeKind kinds[] = {TVolumeKind::Fixed, TVolumeKind::Removable, TVolumeKind::Network,
                                 TVolumeKind::Optical, TVolumeKind::Ram};
    std::vector<QImage> seen;
    for (const TVolumeKind kind : kinds) {
        const QImage image = VolumeGlyph(kind).toImage();
        ASSERT_EQ(image.size(), QSize(16, 16));
        // Compares with the pictures already seen, so five kinds give 0+1+2+3+4 = 10 comparisons,
        // one for each pair.
        for (const QImage& other : seen)
            EXPECT_NE(image, other) << static_cast<int>(kind);
        seen.push_back(image);
    }
}

// Keeps the process's current directory as a test found it.
class CurrentDirectoryKept : public ::testing::Test {
protected:
    // As a member of the base class it is destroyed after the members of DriveSelector, so the
    // directory is restored once the window and the temporary folders are gone.
    const WorkingDirectoryKept workingDirectory_;
};

using RealVolumes = CurrentDirectoryKept;

TEST_F(RealVolumes, ListsTheMountedVolumesAndSelectsTheOneOfTheCurrentDirectory) {
    TDriveComboBox box;
    // Read separately from the box's own reading, so the comparison by index relies on the mounts
    // staying the same in between.
    const std::vector<TVolume> volumes = MountedVolumes();
    ASSERT_EQ(box.count(), static_cast<int>(volumes.size()));
    for (int i = 0; i < box.count(); ++i) {
        SCOPED_TRACE(volumes[i].MountPoint);
        EXPECT_EQ(box.itemText(i), TDriveComboBox::EntryText(volumes[i]));
        EXPECT_FALSE(box.itemIcon(i).isNull());
    }
    const TVolume* current = VolumeOf(volumes, WorkingDirectory());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(box.Drive(), current->MountPoint);
    EXPECT_EQ(box.currentText(), TDriveComboBox::EntryText(*current));
    EXPECT_FALSE(box.isEditable());

    // Screen readers hear the selected entry and can reach every entry.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::ComboBox);
    EXPECT_EQ(accessible->text(QAccessible::Value), box.currentText());
    // The first child is the list, which has one child for each entry.
    QAccessibleInterface* list = accessible->child(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->childCount(), box.count());
}

TEST_F(RealVolumes, ChoosingAnotherVolumeInThePopupMovesTheTreeToItsMountPoint) {
    TempFolder home;
    ASSERT_EQ(::chdir(home.Path().c_str()), 0);
    QWidget window;
    auto* tree = new TDirectoryListBox(&window);
    auto* box = new TDriveComboBox(&window);
    box->SetDirList(tree);
    tree->SetDirectory(RealPath(home.Path()));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const std::vector<TVolume> volumes = box->Volumes();
    // VolumeOf returns a pointer into the vector it is given, so this copy must stay alive and
    // unchanged while homeVolume and other are used.
    const TVolume* homeVolume = VolumeOf(volumes, tree->Directory());
    ASSERT_NE(homeVolume, nullptr);
    const TVolume* other = nullptr;
    for (const char* candidate : {"/dev/shm", "/run/shm", "/var/tmp", "/tmp", "/run"}) {
        const TVolume* volume = VolumeOf(volumes, candidate);
        // A candidate that is not a mount point gives the volume that holds it, so "/var/tmp" may
        // stand for "/". The volume must differ from the starting one, and X_OK on a folder asks
        // whether it can be entered.
        if (volume && volume != homeVolume && ::access(volume->MountPoint.c_str(), X_OK) == 0) {
            other = volume;
            break;
        }
    }
    if (!other)
        GTEST_SKIP() << "no second volume to go to";
    // The pointer's distance from the start of the vector is the entry's index, as the box lists
    // the volumes in the same order.
    const int otherIndex = static_cast<int>(other - volumes.data());

    // F4 opens the list; the arrows move in it; Enter chooses.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F4);
    ASSERT_TRUE(box->view()->isVisible());
    // The sign gives the direction: from entry 3 to entry 1 it is -2, which makes two presses of
    // Up.
    const int steps = otherIndex - box->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(box->view(), steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(box->view(), Qt::Key_Return);

    EXPECT_EQ(tree->Directory(), other->MountPoint);
    EXPECT_EQ(box->Drive(), other->MountPoint);
    EXPECT_EQ(box->currentIndex(), otherIndex);
}

// A selector over volumes of our own: "/" and two real folders standing for
// the mount points of a stick and of a network share, with a tree linked to it.
class DriveSelector : public CurrentDirectoryKept {
protected:
    void SetUp() override {
        stickPath = RealPath(stick.Path());
        sharePath = RealPath(share.Path());
        stick.Folder("start");
        share.Folder("deep");
        share.Folder("deep/er");
        // Puts the process on the stick, so a selector created afterwards starts there.
        ASSERT_EQ(::chdir((stickPath + "/start").c_str()), 0);
    }

    // Builds the window the way the form does: link, then open the tree on
    // the current directory.
    void Build(std::vector<TVolume> extra = {}) {
        // The tests rely on these positions: "/" is 0, the stick 1, the share 2, and extra volumes
        // start at 3. Both folders also lie under "/", so the deeper mount point has to win.
        std::vector<TVolume> volumes = {VolumeAt("/"),
                                        VolumeAt(stickPath, TVolumeKind::Removable, "STICK"),
                                        VolumeAt(sharePath, TVolumeKind::Network)};
        volumes.insert(volumes.end(), extra.begin(), extra.end());
        tree = new TDirectoryListBox(&window);
        box = new TDriveComboBox(&window, volumes);
        box->SetDirList(tree);
        tree->SetDirectory(WorkingDirectory());
        window.show();
        // A failed ASSERT here ends only Build, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        box->setFocus();
    }

    // With the list closed, an arrow key chooses the neighbouring entry at once, without Enter.
    void ChooseWithKeyboard(Qt::Key key) { QTest::keyClick(box, key); }

    void ChooseWithMouse(int index) {
        // Opening the list can read the volumes again, so the index refers to the list as it is
        // after this call.
        box->showPopup();
        QAbstractItemView* view = box->view();
        ASSERT_TRUE(view->isVisible());
        const QRect item = view->visualRect(view->model()->index(index, 0));
        ASSERT_FALSE(item.isEmpty());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        EXPECT_FALSE(view->isVisible());
    }

    TempFolder stick;
    TempFolder share;
    std::string stickPath;
    std::string sharePath;
    QWidget window;
    // The window owns both widgets as their parent and deletes them with itself.
    TDirectoryListBox* tree = nullptr;
    TDriveComboBox* box = nullptr;
};

TEST_F(DriveSelector, StartsOnTheVolumeOfTheCurrentDirectory) {
    Build();
    EXPECT_EQ(box->Drive(), stickPath);
    EXPECT_EQ(box->currentText(), QString::fromStdString("STICK (" + stickPath + ")"));
    EXPECT_EQ(tree->Directory(), stickPath + "/start");
}

TEST_F(DriveSelector, ChoosingAVolumeMovesTheTreeToItsMountPointTheFirstTime) {
    Build();
    // From the stick at 1 to the share at 2. No folder is remembered there yet, so the tree goes
    // to the mount point.
    ChooseWithKeyboard(Qt::Key_Down);
    EXPECT_EQ(tree->Directory(), sharePath);
    EXPECT_EQ(WorkingDirectory(), sharePath);
    EXPECT_EQ(box->Drive(), sharePath);

    ChooseWithMouse(0);
    EXPECT_EQ(tree->Directory(), "/");
    EXPECT_EQ(box->Drive(), "/");
    EXPECT_EQ(box->currentIndex(), 0);
}

TEST_F(DriveSelector, EachVolumeTakesTheTreeBackToTheFolderItWasLeftIn) {
    Build();
    tree->SetDirectory(sharePath + "/deep/er");
    EXPECT_EQ(box->Drive(), sharePath); // the selector follows the tree
    EXPECT_EQ(box->currentIndex(), 2);

    // Back on the stick the tree returns to "start", the folder it was in before the jump to the
    // share. The next line replaces that memory with the stick's mount point, which the last
    // choice must give.
    ChooseWithKeyboard(Qt::Key_Up);
    EXPECT_EQ(tree->Directory(), stickPath + "/start");
    tree->SetDirectory(stickPath);
    ChooseWithMouse(2);
    EXPECT_EQ(tree->Directory(), sharePath + "/deep/er");
    ChooseWithMouse(1);
    EXPECT_EQ(tree->Directory(), stickPath);
}

TEST_F(DriveSelector, ChoosingTheVolumeTheTreeIsOnLeavesTheTreeWhereItIs) {
    Build();
    // Moves off "start", so that choosing the stick again would show if the tree were sent back to
    // an earlier folder.
    tree->SetDirectory(stickPath);
    ChooseWithMouse(1);
    EXPECT_EQ(tree->Directory(), stickPath);
}

TEST_F(DriveSelector, AVolumeWhoseFolderHasGoneOpensAtItsMountPoint) {
    Build();
    share.Folder("gone");
    tree->SetDirectory(sharePath + "/gone");
    ChooseWithKeyboard(Qt::Key_Up);
    // Removed only after the tree has left it, so the selector still remembers a folder that no
    // longer exists. Choosing the share must then fall back to its mount point.
    ASSERT_EQ(::rmdir((sharePath + "/gone").c_str()), 0);

    ChooseWithKeyboard(Qt::Key_Down);
    EXPECT_EQ(tree->Directory(), sharePath);
    EXPECT_EQ(box->Drive(), sharePath);
}

TEST_F(DriveSelector, AVolumeThatCannotBeEnteredShowsTheErrorAndTheSelectorStaysWithTheTree) {
    // No such folder is created, so the mount point itself cannot be entered and there is nothing
    // to fall back to.
    Build({VolumeAt(sharePath + "/unplugged", TVolumeKind::Removable)});
    ChooseWithKeyboard(Qt::Key_Down);
    ASSERT_EQ(tree->Directory(), sharePath);

    MessageBoxAnswer answer(QStringLiteral("OK"));
    // Tries to go from entry 2 to entry 3. The move fails, and the selection has to return to 2 to
    // match the tree.
    ChooseWithKeyboard(Qt::Key_Down);
    ASSERT_TRUE(answer.Seen().has_value());
    EXPECT_EQ(answer.Seen()->caption, QStringLiteral("Brivane"));
    EXPECT_EQ(answer.Seen()->text, QString::fromUtf8("Fichier introuvable."));
    EXPECT_EQ(answer.Seen()->icon, QMessageBox::Critical);
    EXPECT_EQ(tree->Directory(), sharePath);
    EXPECT_EQ(box->Drive(), sharePath);
    EXPECT_EQ(box->currentIndex(), 2);
}

TEST_F(DriveSelector, ATreeLinkedLaterIsFollowedAtOnce) {
    // Built without Build(), because here the tree has to be linked after it has already opened a
    // folder.
    box = new TDriveComboBox(&window, {VolumeAt("/"), VolumeAt(stickPath), VolumeAt(sharePath)});
    EXPECT_EQ(box->Drive(), stickPath); // the current directory's volume when created...
    tree = new TDirectoryListBox(&window);
    tree->SetDirectory(sharePath + "/deep");
    box->SetDirList(tree);
    EXPECT_EQ(box->Drive(), sharePath); // ...then the tree's
    EXPECT_EQ(box->DirList(), tree);
}

TEST_F(DriveSelector, WithoutATreeChoosingOnlyChangesTheDrive) {
    TDriveComboBox alone(nullptr, {VolumeAt("/"), VolumeAt(stickPath), VolumeAt(sharePath)});
    QTest::keyClick(&alone, Qt::Key_Down);
    EXPECT_EQ(alone.Drive(), sharePath);
    // The tree is what moves the process, so without one the current directory stays the same.
    EXPECT_EQ(WorkingDirectory(), stickPath + "/start");
}

TEST_F(DriveSelector, ATreeDestroyedFirstIsNoLongerMoved) {
    Build();
    // Deleting a child also removes it from its parent, so the window does not delete it again.
    // The selector must drop its own pointer too, or the next choice would use a destroyed tree.
    delete tree;
    tree = nullptr;
    EXPECT_EQ(box->DirList(), nullptr);
    ChooseWithKeyboard(Qt::Key_Down);
    EXPECT_EQ(box->Drive(), sharePath);
    EXPECT_EQ(WorkingDirectory(), stickPath + "/start");
}

// The volumes are read again as the list drops down: one mounted meanwhile
// appears and can be chosen, one unmounted goes, and the others keep the
// folders they remember.
TEST_F(DriveSelector, TheListIsReadAgainWhenItDropsDown) {
    std::vector<TVolume> mounted = {VolumeAt("/"),
                                    VolumeAt(stickPath, TVolumeKind::Removable, "STICK")};
    tree = new TDirectoryListBox(&window);
    // The function returns the vector as it is at the time of the call, so changing the vector
    // stands for mounting and unmounting.
    box = new TDriveComboBox(&window, [&mounted] { return mounted; });
    box->SetDirList(tree);
    tree->SetDirectory(WorkingDirectory());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(box->count(), 2);

    mounted.push_back(VolumeAt(sharePath, TVolumeKind::Network));
    // Entry 2 does not exist until the list opens and the volumes are read again.
    ChooseWithMouse(2);
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(2), QString::fromStdString(sharePath));
    EXPECT_EQ(tree->Directory(), sharePath);
    tree->SetDirectory(sharePath + "/deep");

    // The stick goes, a disk comes before the share: the share keeps its
    // folder, and the selector stays on the volume the tree is on.
    mounted = {VolumeAt("/"), VolumeAt(sharePath + "/deep/er", TVolumeKind::Optical),
               VolumeAt(sharePath, TVolumeKind::Network)};
    // A path sorts before the paths below it, which gives "/", the share, then "deep/er". The
    // share moves from entry 2 to entry 1, and the tree in "deep" is still above the new mount
    // point.
    std::sort(mounted.begin(), mounted.end(),
              [](const TVolume& a, const TVolume& b) { return a.MountPoint < b.MountPoint; });
    box->showPopup();
    // Closed without a choice, so what follows shows the effect of the new reading alone.
    box->hidePopup();
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->Drive(), sharePath);
    EXPECT_EQ(box->currentText(), QString::fromStdString(sharePath));
    ChooseWithMouse(0);
    EXPECT_EQ(tree->Directory(), "/");
    // Looked up by text because the share's position has changed; without a label its entry is the
    // path alone.
    const int shareIndex = box->findText(QString::fromStdString(sharePath));
    ChooseWithMouse(shareIndex);
    EXPECT_EQ(tree->Directory(), sharePath + "/deep");
}

// Entering the selector with Tab reads the volumes too, so that the arrow
// keys reach one mounted meanwhile without opening the list.
TEST_F(DriveSelector, TheListIsReadAgainWhenTheSelectorTakesTheFocus) {
    std::vector<TVolume> mounted = {VolumeAt("/"), VolumeAt(stickPath)};
    tree = new TDirectoryListBox(&window);
    box = new TDriveComboBox(&window, [&mounted] { return mounted; });
    box->SetDirList(tree);
    tree->SetDirectory(WorkingDirectory());
    // The focus starts on the tree, so that Tab brings it into the selector.
    tree->setFocus();
    window.show();
    // Waits for the window to be active, not merely visible, because keyboard focus needs an
    // active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    mounted.push_back(VolumeAt(sharePath, TVolumeKind::Ram));
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_TRUE(box->hasFocus());
    // Goes from the stick at 1 to the share at 2, which the selector can know of only from the
    // reading made when it took the focus.
    ChooseWithKeyboard(Qt::Key_Down);
    EXPECT_EQ(tree->Directory(), sharePath);
}

} // namespace
