// The file-system controls on a screen of twice the density: the pictures
// before their entries drawn with each picture pixel a 2 x 2 block.

#include "Blocks.h"
#include "TempFolder.h"

#include <filectrl/DirectoryListBox.h>
#include <filectrl/DirectoryListGlyphs.h>
#include <filectrl/DriveComboBox.h>
#include <filectrl/FileListBox.h>
#include <filectrl/FileListGlyphs.h>
#include <filectrl/VolumeGlyphs.h>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A folder with a sub-folder, a plain file and a program.
class ListPicturesAtDoubleDensity : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Folder("sub");
        folder.File("notes.txt");
        folder.File("run.sh");
        ASSERT_EQ(::chmod(folder.PathOf("run.sh").c_str(), 0755), 0);
    }

    // The control as it shows on screen, laid out and painted.
    static QImage Shown(QWidget& control, int width, int height) {
        control.resize(width, height);
        control.show();
        QCoreApplication::processEvents();
        return Shot(control);
    }

    static QImage Picture(const QPixmap& glyph) { return glyph.toImage(); }

    TempFolder folder;
};

TEST_F(ListPicturesAtDoubleDensity, FileListShowsPlainFilesAndPrograms) {
    TFileListBox list;
    list.SetMask(QStringLiteral("*.*"));
    list.SetShowGlyphs(true);
    list.SetDirectory(folder.Path());
    const QImage shot = Shown(list, 185, 153);
    EXPECT_TRUE(ShowsInBlocks(shot, Picture(FileGlyph()), 2));
    EXPECT_TRUE(ShowsInBlocks(shot, Picture(ProgramGlyph()), 2));
}

TEST_F(ListPicturesAtDoubleDensity, TreeShowsOpenAndClosedFolders) {
    TDirectoryListBox tree;
    tree.SetDirectory(folder.Path());
    const QImage shot = Shown(tree, 217, 400);
    EXPECT_TRUE(ShowsInBlocks(shot, Picture(OpenFolderGlyph()), 2));
    EXPECT_TRUE(ShowsInBlocks(shot, Picture(ClosedFolderGlyph()), 2));
}

TEST_F(ListPicturesAtDoubleDensity, DriveSelectorShowsTheVolumeKind) {
    TDriveComboBox drives(
        nullptr, {TVolume{folder.Path(), QStringLiteral("Stick"), TVolumeKind::Removable, 0}});
    // The current folder lies elsewhere, so nothing is selected at first.
    drives.setCurrentIndex(0);
    const QImage shot = Shown(drives, 217, 19);
    EXPECT_TRUE(ShowsInBlocks(shot, Picture(VolumeGlyph(TVolumeKind::Removable)), 2));
}

} // namespace
