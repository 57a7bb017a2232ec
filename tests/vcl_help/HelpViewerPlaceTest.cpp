// Where the help viewer opens beside the main form, that it keeps the place
// the user gives it, and that it stays usable while a box waits for an
// answer. Places are read on frames, as the platform draws them.

#include "ModalDialogs.h"
#include "TempFolder.h"

#include <controls/Dialogs.h>
#include <core/Application.h>
#include <core/Form.h>
#include <help/HelpViewer.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The free pixels expected between the two window frames.
constexpr int kGap = 8;

// The available geometry leaves out panels and task bars, which the viewer must not cover.
QRect FreeArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A main form shown at a given place, and a viewer it owns.
class HelpViewerPlaceTest : public ::testing::Test {
protected:
    HelpViewerPlaceTest() {
        folder.File("Guide.HLP", "@topic start Bienvenue\nTexte.\n@index accueil = start\n");
        Application->SetMainForm(&form);
    }
    // Runs before the form member is destroyed, so the Application is not left with a pointer to
    // it.
    ~HelpViewerPlaceTest() override { Application->SetMainForm(nullptr); }

    // setGeometry places the area inside the frame, which is why the tests compare frameGeometry.
    // The wait gives the window system time to show the window.
    void ShowForm(const QRect& geometry) {
        form.setGeometry(geometry);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void Open() {
        ASSERT_TRUE(viewer->ShowFinder(QString::fromStdString(folder.PathOf("Guide.HLP"))));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.get()));
    }
    QTabWidget* Tabs() { return viewer->findChild<QTabWidget*>(QStringLiteral("HelpTabs")); }
    // Through the window, as the window system delivers a click, so that a
    // modal box blocks it where it blocks the user.
    void ClickIndexTab() {
        QTabBar* bar = Tabs()->tabBar();
        // The click goes to the native window, so the middle of tab 1 is converted from tab bar to
        // viewer coordinates.
        QTest::mouseClick(viewer->windowHandle(), Qt::LeftButton, {},
                          bar->mapTo(viewer.get(), bar->tabRect(1).center()));
    }
    // Does not return until the box is closed, so whatever answers the box must be set up before
    // this call.
    static void AskAQuestion() {
        MessageDlg(QStringLiteral("Question"), TMsgDlgType::mtConfirmation,
                   {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0);
    }

    TempFolder folder;
    TForm form;
    // Declared after the form, so it is destroyed first. The viewer is also a child of the form,
    // and deleting it first takes it off the form's list, so it is not deleted twice.
    std::unique_ptr<THelpViewer> viewer = std::make_unique<THelpViewer>(&form);
};

} // namespace

TEST_F(HelpViewerPlaceTest, OpensBesideTheFormWhenTheScreenHasRoomElseOverIt) {
    const QRect screen = FreeArea();
    ASSERT_GE(screen.width(), 800);
    enum class Where { Right, Left, Over };
    const struct {
        const char* name;
        // The second form leaves about 11 pixels to its right, too few for the viewer. The third
        // is 456 by 346, and taking off half of each, 228 and 173, centres it.
        QRect form;
        Where where;
    } rows[] = {
        {"room on the right", {screen.x() + 10, screen.y() + 10, 100, 100}, Where::Right},
        {"room on the left", {screen.right() - 110, screen.y() + 10, 100, 100}, Where::Left},
        {"no room on either side: over the form",
         {screen.center().x() - 228, screen.center().y() - 173, 456, 346},
         Where::Over},
    };
    for (const auto& row : rows) {
        // A viewer keeps its place once opened, so each row needs a new one.
        viewer = std::make_unique<THelpViewer>(&form);
        ShowForm(row.form);
        Open();
        const QRect mine = viewer->frameGeometry();
        const QRect owner = form.frameGeometry();
        EXPECT_TRUE(screen.contains(mine)) << row.name;
        switch (row.where) {
        case Where::Right:
            // QRect::right() is the last column inside. A frame from x 10 with width 100 has
            // right() 109, so the viewer starts at 109 + 1 + 8 = 118.
            EXPECT_EQ(mine.left(), owner.right() + 1 + kGap) << row.name;
            EXPECT_EQ(mine.top(), owner.top()) << row.name;
            break;
        case Where::Left:
            EXPECT_EQ(mine.right() + 1 + kGap, owner.left()) << row.name;
            EXPECT_EQ(mine.top(), owner.top()) << row.name;
            break;
        case Where::Over:
            // Halving sizes rounds to whole pixels, so the centres may differ by 2 in all, x and y
            // added together.
            EXPECT_LE((mine.center() - owner.center()).manhattanLength(), 2) << row.name;
            EXPECT_EQ(viewer->size(), QSize(780, 500)) << row.name;
            break;
        }
    }
}

TEST_F(HelpViewerPlaceTest, KeepsThePlaceTheUserGaveIt) {
    ShowForm({FreeArea().x() + 10, FreeArea().y() + 10, 100, 100});
    Open();
    const QPoint userPlace = FreeArea().topLeft() + QPoint(30, 40);
    viewer->move(userPlace);
    viewer->close();
    // The second opening must not place the viewer beside the form again.
    Open();
    EXPECT_EQ(viewer->pos(), userPlace);
}

TEST_F(HelpViewerPlaceTest, WithoutAShownFormItStandsInTheMiddleOfTheScreen) {
    // The form exists but has not been shown, so there is no visible window to stand beside.
    Open();
    EXPECT_LE((viewer->frameGeometry().center() - FreeArea().center()).manhattanLength(), 2);
}

TEST_F(HelpViewerPlaceTest, TakesClicksWhileABoxOfTheFormWaitsForItsAnswer) {
    ShowForm({FreeArea().x() + 10, FreeArea().y() + 10, 100, 100});
    Open();
    ASSERT_EQ(Tabs()->currentIndex(), 0);
    // No tab has index -1, so this value would show that the callback did not get as far as
    // reading the tab.
    int tabWhileTheBoxWasOpen = -1;
    // The callback runs while AskAQuestion is waiting inside the box. It has to close the box, or
    // that call would not return, and it reads the tab first, while the box still blocks the form.
    ModalAnswer answer([&](QWidget* box) {
        ClickIndexTab();
        tabWhileTheBoxWasOpen = Tabs()->currentIndex();
        box->close();
    });
    AskAQuestion();
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(tabWhileTheBoxWasOpen, 1);
}

TEST_F(HelpViewerPlaceTest, AskedForWhileABoxIsOpenItOpensUsable) {
    ShowForm({FreeArea().x() + 10, FreeArea().y() + 10, 100, 100});
    bool shown = false;
    int tab = -1;
    // Here the viewer is first shown when the box is already open, so the window is new to a modal
    // state that is in force.
    ModalAnswer answer([&](QWidget* box) {
        Open();
        shown = viewer->isVisible();
        ClickIndexTab();
        tab = Tabs()->currentIndex();
        box->close();
    });
    AskAQuestion();
    EXPECT_TRUE(shown);
    EXPECT_EQ(tab, 1);
}
