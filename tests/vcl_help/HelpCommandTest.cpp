/*
 * Sends help commands through the global Application and looks at the viewer window that results.
 * A test sets the help file, calls HelpCommand, then searches the main form's children for the
 * viewer, which is created on the first successful request and reused by later ones. Since the
 * viewer belongs to the main form, it goes when the form goes. The help files are real ones in a
 * temporary folder, so reading and error reporting take part too.
 */
#include "ModalDialogs.h"
#include "TempFolder.h"

#include <core/Application.h>
#include <core/Form.h>
#include <help/HelpViewer.h>

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A shown main form and two help files; the application's main form and help
// file are put back afterwards.
class HelpCommandTest : public ::testing::Test {
protected:
    HelpCommandTest() : savedHelpFile(Application->HelpFile()) {
        folder.File("Brivane.HLP", "@topic fr Aide en français\nTexte.\n");
        folder.File("Tolvise.HLP", "@topic en Help in English\nText.\n");
        form = std::make_unique<TForm>();
        form->SetClientSize(456, 346);
        form->show();
        Application->SetMainForm(form.get());
    }
    ~HelpCommandTest() override {
        // The destructor body runs before the members are destroyed, so the Application lets go of
        // the form while it still exists.
        Application->SetMainForm(nullptr);
        Application->SetHelpFile(savedHelpFile);
    }

    QString PathOf(const std::string& name) const {
        return QString::fromStdString(folder.PathOf(name));
    }
    // Null until a request has created the viewer. The pointer is valid only as long as the form.
    THelpViewer* Viewer() const { return form->findChild<THelpViewer*>(); }
    // Looks through all top-level windows of the process, so it also finds a viewer that does not
    // belong to the current form.
    static int VisibleViewers() {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            count += qobject_cast<THelpViewer*>(window) && window->isVisible() ? 1 : 0;
        return count;
    }

    QString savedHelpFile;
    TempFolder folder;
    std::unique_ptr<TForm> form;
};

} // namespace

TEST_F(HelpCommandTest, FinderOpensTheCurrentHelpFileInOneViewerOfTheMainForm) {
    Application->SetHelpFile(PathOf("Brivane.HLP"));
    EXPECT_TRUE(Application->HelpCommand(HELP_FINDER, 0));
    THelpViewer* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->parentWidget(), form.get());
    // The viewer has a parent and is still a window of its own, not a widget drawn inside the
    // form.
    EXPECT_TRUE(viewer->isWindow());
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->FileName(), PathOf("Brivane.HLP"));
    // The file has no @title line, so the title of its first topic is shown.
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Aide en français"));

    // The file is taken at each request; the window is the same.
    Application->SetHelpFile(PathOf("Tolvise.HLP"));
    EXPECT_TRUE(Application->HelpCommand(HELP_FINDER, 0));
    EXPECT_EQ(Viewer(), viewer);
    EXPECT_EQ(form->findChildren<THelpViewer*>().size(), 1);
    EXPECT_EQ(viewer->FileName(), PathOf("Tolvise.HLP"));
    EXPECT_EQ(viewer->CurrentTopicId(), QStringLiteral("en"));
    EXPECT_EQ(VisibleViewers(), 1);
}

TEST_F(HelpCommandTest, OtherCommandsDoNothing) {
    Application->SetHelpFile(PathOf("Brivane.HLP"));
    // The help file is a good one, so a refusal can come only from the command. The empty log
    // shows that the refusal is silent.
    MessageBoxLog boxes({});
    for (int command : {0, 1, 3, 10, 12, -11})
        EXPECT_FALSE(Application->HelpCommand(command, 0)) << command;
    EXPECT_EQ(Viewer(), nullptr);
    EXPECT_TRUE(boxes.Seen().empty());
}

TEST_F(HelpCommandTest, AMissingHelpFileIsReportedAndTheMainFormStaysAsItWas) {
    const QString missing = PathOf("Tolvise.HLP") + QStringLiteral(".gone");
    Application->SetHelpFile(missing);
    const QRect geometry = form->geometry();
    // The error box is modal, so it needs an answer before HelpCommand can return.
    MessageBoxLog boxes({QStringLiteral("OK")});
    EXPECT_FALSE(Application->HelpCommand(HELP_FINDER, 0));
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_TRUE(boxes.Seen()[0].text.contains(missing));
    EXPECT_EQ(boxes.Seen()[0].caption, Application->Title());
    EXPECT_EQ(VisibleViewers(), 0);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->geometry(), geometry);
}

TEST_F(HelpCommandTest, ANewMainFormGetsANewViewer) {
    Application->SetHelpFile(PathOf("Brivane.HLP"));
    ASSERT_TRUE(Application->HelpCommand(HELP_FINDER, 0));
    form.reset(); // takes its viewer with it
    EXPECT_EQ(VisibleViewers(), 0);

    form = std::make_unique<TForm>();
    form->show();
    Application->SetMainForm(form.get());
    EXPECT_TRUE(Application->HelpCommand(HELP_FINDER, 0));
    // Viewer() searches the new form, so this fails if the viewer was not made as its child.
    ASSERT_NE(Viewer(), nullptr);
    EXPECT_TRUE(Viewer()->isVisible());
}

TEST_F(HelpCommandTest, F1OpensNoHelp) {
    Application->SetHelpFile(PathOf("Brivane.HLP"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTest::keyClick(form.get(), Qt::Key_F1);
    // Null means that no viewer was even created, not just that none is visible.
    EXPECT_EQ(Viewer(), nullptr);
}
