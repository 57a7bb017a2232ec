// Where the window opens: the current directory however deep it lies.

#include "WindowFixture.h"

#include <DeepFolder.h>
#include <filectrl/DirectoryListBox.h>
#include <filectrl/DriveComboBox.h>
#include <filectrl/Volumes.h>

#include <algorithm>
#include <climits>

namespace {

using Names = std::vector<std::string>;
using StartFolder = WindowTest;

const QString Yes = QStringLiteral("&Oui");
constexpr std::size_t kDeeperThanPathMax = PATH_MAX + 1000;

} // namespace

TEST_F(StartFolder, ADeepFolderShowsItsFilesLevelsAndVolumeAndCleans) {
    const DeepFolder deep(folder.Path(), kDeeperThanPathMax);
    deep.File("a.~pa");
    deep.File("keep.txt");
    deep.Folder("sub");
    deep.File("sub/b.~pa");
    deep.Enter();
    {
        const MessageBoxLog noBox({});
        OpenWindowHere();
    }
    TDirectoryListBox* tree = window->DirectoryListBox;
    EXPECT_EQ(tree->Directory(), deep.Path());
    EXPECT_EQ(window->FileListBox->Directory(), deep.Path());
    EXPECT_EQ(Listed(), (Names{"a.~pa"}));
    // "/", one level per name of the path, then the sub-folder.
    const auto levels = 1 + std::count(deep.Path().begin(), deep.Path().end(), '/');
    ASSERT_EQ(tree->Count(), levels + 1);
    EXPECT_EQ(tree->ItemText(static_cast<int>(levels) - 1), QString(200, QLatin1Char('d')));
    EXPECT_EQ(tree->ItemText(static_cast<int>(levels)), QStringLiteral("sub"));
    const TVolume* volume = VolumeOf(window->DriveComboBox->Volumes(), deep.Path());
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(window->DriveComboBox->Drive(), volume->MountPoint);

    ClickClean({Yes});
    EXPECT_FALSE(deep.Exists("a.~pa"));
    EXPECT_TRUE(deep.Exists("keep.txt"));
    EXPECT_TRUE(Listed().empty());

    // The tree goes down and up from there like anywhere else.
    const auto open = [tree](int row) {
        const QModelIndex index = tree->model()->index(row, 0);
        tree->scrollTo(index);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
    };
    open(static_cast<int>(levels));
    EXPECT_EQ(tree->Directory(), deep.PathOf("sub"));
    EXPECT_EQ(Listed(), (Names{"b.~pa"}));
    open(static_cast<int>(levels) - 1);
    EXPECT_EQ(tree->Directory(), deep.Path());
    EXPECT_EQ(window->FileListBox->Directory(), deep.Path());
}
