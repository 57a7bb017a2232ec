// Where the window opens: the current directory however deep it lies, and,
// when that folder was removed or is out of reach, a message first and then
// the nearest folder above it.

#include "WindowFixture.h"

#include <AsNobody.h>
#include <DeepFolder.h>
#include <filectrl/DirectoryListBox.h>
#include <filectrl/DriveComboBox.h>
#include <listing/Volumes.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace {

using Names = std::vector<std::string>;
using StartFolder = WindowTest;

const QString Yes = QStringLiteral("&Oui");
const QString Ok = QStringLiteral("OK");
constexpr std::size_t kDeeperThanPathMax = PATH_MAX + 1000;

void ExpectErrorBox(const std::vector<SeenMessageBox>& boxes, const QString& text) {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Brivane"));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].buttons, QStringList{Ok});
    EXPECT_EQ(boxes[0].text, text);
}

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
    const std::vector<TVolume> volumes = window->DriveComboBox->Volumes();
    const TVolume* volume = VolumeOf(volumes, deep.Path());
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

TEST_F(StartFolder, ARemovedFolderIsReportedThenTheNearestFolderAboveOpens) {
    const DeepFolder here(folder.Path(), 0);
    const DeepFolder deep(folder.Path(), kDeeperThanPathMax);
    here.File("a.~pa");
    deep.File("a.~pa");
    const struct {
        const char* what;
        const DeepFolder& above;
        Names made; // under `above`, the last one entered, all then removed
        bool shellKnowsThePath;
    } rows[] = {
        {"one folder removed", here, {"gone"}, false},
        {"two levels removed", here, {"a", "a/b"}, false},
        // The kernel names no path this long, the shell's PWD still does.
        {"a deep folder removed", deep, {"gone"}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        for (const std::string& name : row.made)
            row.above.Folder(name);
        row.above.Enter(row.made.back());
        if (row.shellKnowsThePath)
            ::setenv("PWD", row.above.PathOf(row.made.back()).c_str(), 1);
        else
            ::unsetenv("PWD");
        for (auto name = row.made.rbegin(); name != row.made.rend(); ++name)
            row.above.Remove(*name);

        MessageBoxLog boxes({Ok});
        OpenWindowHere();
        ExpectErrorBox(boxes.Seen(), QStringLiteral("Fichier introuvable."));
        EXPECT_EQ(window->DirectoryListBox->Directory(), row.above.Path());
        EXPECT_EQ(window->FileListBox->Directory(), row.above.Path());
        EXPECT_EQ(Listed(), (Names{"a.~pa"}));
        const std::vector<TVolume> volumes = window->DriveComboBox->Volumes();
        const TVolume* volume = VolumeOf(volumes, row.above.Path());
        ASSERT_NE(volume, nullptr);
        EXPECT_EQ(window->DriveComboBox->Drive(), volume->MountPoint);
        CloseWindow();
    }
}

namespace {

constexpr const char* kStartVariable = "BRIVANE_TEST_START_FOLDER_FD";
constexpr const char* kShownVariable = "BRIVANE_TEST_START_SHOWN";
constexpr const char* kMessageVariable = "BRIVANE_TEST_START_MESSAGE";

} // namespace

// Root reaches every folder, so the window is opened by this test program
// started again as "nobody", in a start folder that root opened for it: the
// test framework itself needs a current directory getcwd names, so the child
// moves into the folder through the descriptor it inherits, as late as it can.
TEST_F(StartFolder, AnUnprivilegedUserSeesTheFolderOrWhyNotAndTheNearestAbove) {
    if (const char* shown = std::getenv(kShownVariable)) {
        const int start = std::atoi(std::getenv(kStartVariable));
        ASSERT_EQ(::fchdir(start), 0);
        ::close(start);
        const QString message = QString::fromUtf8(std::getenv(kMessageVariable));
        MessageBoxLog boxes(message.isEmpty() ? QStringList{} : QStringList{Ok});
        OpenWindowHere();
        if (!message.isEmpty())
            ExpectErrorBox(boxes.Seen(), message);
        EXPECT_EQ(window->DirectoryListBox->Directory(), shown);
        EXPECT_EQ(Listed(), (Names{"a.~pa"}));
        // The tree moves on from there as from anywhere.
        const std::string above(shown, std::strrchr(shown, '/'));
        window->DirectoryListBox->SetDirectory(above);
        EXPECT_EQ(window->DirectoryListBox->Directory(), above);
        return;
    }
    if (::geteuid() != 0)
        GTEST_SKIP() << "covered by the run as root, which starts this test as nobody";
    if (const std::string why = WhyNotAsNobody(); !why.empty())
        GTEST_SKIP() << why;
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
    ASSERT_EQ(::chdir(folder.Path().c_str()), 0); // where the child starts
    const DeepFolder top(folder.Path(), 0);
    top.Folder("gate");
    top.Folder("gate/inside");
    const DeepFolder inside(top, "gate/inside", 0);
    const DeepFolder outer(folder.Path(), kDeeperThanPathMax);
    outer.Folder("gate");
    const DeepFolder inner(outer, "gate", 2 * kDeeperThanPathMax);
    for (const DeepFolder* each : {&top, &inside, &outer, &inner})
        each->File("a.~pa");

    const struct {
        const char* what;
        const DeepFolder& start;
        const DeepFolder& gateAbove;
        const char* gate;
        mode_t gateMode;
        const DeepFolder& shown;
        const char* message;
    } rows[] = {
        // getcwd cannot read its way up; the shell's path is checked and taken.
        {"deep, under a folder that may be searched, not read", inner, outer, "gate", 0711, inner,
         ""},
        {"deep, under a folder that may not be searched", inner, outer, "gate", 0700, outer,
         "Accès au fichier refusé."},
        {"under a folder that may not be searched", inside, top, "gate", 0700, top,
         "Accès au fichier refusé."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.gateAbove.SetMode(row.gate, row.gateMode);
        const int start = ::dup(row.start.Fd()); // without O_CLOEXEC: the child inherits it
        ASSERT_GE(start, 0);
        ExpectPassesAsNobody(QStringLiteral("StartFolder.AnUnprivilegedUser*"),
                             {{kStartVariable, QString::number(start)},
                              {QStringLiteral("PWD"), QString::fromStdString(row.start.Path())},
                              {kShownVariable, QString::fromStdString(row.shown.Path())},
                              {kMessageVariable, QString::fromUtf8(row.message)}});
        ::close(start);
        row.gateAbove.SetMode(row.gate, 0755);
    }
}
