/*
 * Writes small help files into a temporary folder, opens them in a real help window and drives
 * that window with simulated clicks and keys. The fixture prepares the files and a visible owner
 * window; its accessors find the parts of the viewer by object name, so those names must stay as
 * they are. Most tests start with OpenGuide, then compare the contents list, the index tree, the
 * shown text and the current topic id. The failure tests create a MessageBoxLog before the call
 * that fails and read from it the box that was raised.
 */
#include "ModalDialogs.h"
#include "TempFolder.h"

#include <help/HelpViewer.h>

#include <QApplication>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The index terms are written unsorted, and "Étoile" would come last in a plain code-point sort,
// after "nettoyage". "effacer" names clean before masks, the reverse of the order in which the
// topics stand.
const char* const Guide = "@title Guide de l'outil\n"
                          "@topic start Bienvenue\n"
                          "L'outil efface des fichiers.\n"
                          "@topic masks Masques\n"
                          "- * : n'importe quels caractères\n"
                          "@topic clean Nettoyer\n"
                          "Le nettoyage est définitif.\n"
                          "@index nettoyage = clean\n"
                          "@index effacer = clean, masks\n"
                          "@index Étoile = masks\n"
                          "@index accueil = start\n";

// With neither a title nor an index line, the window title is expected to be that of the topic,
// and the index to be empty.
const char* const Other = "@topic other Autre aide\nRien d'autre.\n";

QStringList Texts(QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Reads direct children only: the invisible root gives the terms, a term gives the topics listed
// under it.
QStringList Texts(QTreeWidgetItem* parent) {
    QStringList texts;
    for (int i = 0; i < parent->childCount(); ++i)
        texts << parent->child(i)->text(0);
    return texts;
}

// A help viewer owned by a window, with two help files to show.
class HelpViewerTest : public ::testing::Test {
protected:
    HelpViewerTest() {
        folder.File("Guide.HLP", Guide);
        folder.File("Other.HLP", Other);
        folder.File("Broken.HLP", "@topic a A\n@index x = nowhere\n");
        owner.resize(200, 100);
        owner.show();
    }

    QString PathOf(const std::string& name) const {
        return QString::fromStdString(folder.PathOf(name));
    }
    QListWidget* Contents() {
        return viewer.findChild<QListWidget*>(QStringLiteral("HelpContents"));
    }
    QTreeWidget* Index() { return viewer.findChild<QTreeWidget*>(QStringLiteral("HelpIndex")); }
    QTabWidget* Tabs() { return viewer.findChild<QTabWidget*>(QStringLiteral("HelpTabs")); }
    QString ShownText() {
        return viewer.findChild<QTextBrowser*>(QStringLiteral("HelpText"))->toPlainText();
    }

    // The ASSERT_ macros need a function that returns void, and a failure leaves this helper only,
    // not the test that called it.
    void OpenGuide() {
        ASSERT_TRUE(viewer.ShowFinder(PathOf("Guide.HLP")));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    }
    void Click(QListWidget* list, int row) {
        // visualItemRect() is in viewport coordinates, so the click must go to the viewport and
        // not to the list around it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    void Click(QTreeWidget* tree, QTreeWidgetItem* item) {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(item).center());
    }
    // The index must be the page in front before its items can be clicked.
    void ClickIndexTab() {
        QTabBar* bar = Tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    }

    // Members are destroyed in reverse order, so viewer goes first and leaves the children of
    // owner. Declared the other way round, owner would delete a child that is a member and not on
    // the heap.
    TempFolder folder;
    QWidget owner;
    THelpViewer viewer{&owner};
};

} // namespace

TEST_F(HelpViewerTest, OpensOnItsContentsWithTheFirstTopicAndTheIndexBeside) {
    OpenGuide();
    EXPECT_TRUE(viewer.isVisible());
    // Having a parent does not make the viewer a part of it: it must still be a window of its own.
    EXPECT_TRUE(viewer.isWindow());
    EXPECT_EQ(viewer.parentWidget(), &owner);
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Guide de l'outil"));
    EXPECT_EQ(viewer.FileName(), PathOf("Guide.HLP"));

    EXPECT_EQ(Tabs()->currentWidget(), Contents());
    EXPECT_EQ(Tabs()->tabText(0), QStringLiteral("Sommaire"));
    EXPECT_EQ(Tabs()->tabText(1), QStringLiteral("Index"));
    EXPECT_EQ(Texts(Contents()),
              (QStringList{QStringLiteral("Bienvenue"), QStringLiteral("Masques"),
                           QStringLiteral("Nettoyer")}));
    EXPECT_EQ(Contents()->currentRow(), 0);
    EXPECT_EQ(viewer.CurrentTopicId(), QStringLiteral("start"));
    // The title of the topic is the first line of the shown text.
    EXPECT_EQ(ShownText(), QStringLiteral("Bienvenue\nL'outil efface des fichiers."));

    // Alphabetical, accents aside; a term naming two topics lists both.
    EXPECT_EQ(Texts(Index()->invisibleRootItem()),
              (QStringList{QStringLiteral("accueil"), QStringLiteral("effacer"),
                           QStringLiteral("Étoile"), QStringLiteral("nettoyage")}));
    // The topics keep the order of the index line, not that of the contents or the alphabet.
    EXPECT_EQ(Texts(Index()->topLevelItem(1)),
              (QStringList{QStringLiteral("Nettoyer"), QStringLiteral("Masques")}));
    EXPECT_EQ(Index()->topLevelItem(0)->childCount(), 0);
}

TEST_F(HelpViewerTest, ChoosingAContentsEntryShowsItsTopic) {
    OpenGuide();
    Click(Contents(), 2);
    EXPECT_EQ(viewer.CurrentTopicId(), QStringLiteral("clean"));
    EXPECT_EQ(ShownText(), QStringLiteral("Nettoyer\nLe nettoyage est définitif."));

    // Moving by key from row 2 to row 1 must change the topic just as a click does.
    QTest::keyClick(Contents(), Qt::Key_Up);
    EXPECT_EQ(viewer.CurrentTopicId(), QStringLiteral("masks"));
    EXPECT_TRUE(ShownText().contains(QStringLiteral("n'importe quels caractères")));
}

TEST_F(HelpViewerTest, ChoosingAnIndexTermShowsItsTopic) {
    OpenGuide();
    ClickIndexTab();
    ASSERT_EQ(Tabs()->currentWidget(), Index());

    Click(Index(), Index()->topLevelItem(3)); // nettoyage
    EXPECT_EQ(viewer.CurrentTopicId(), QStringLiteral("clean"));
    EXPECT_TRUE(ShownText().startsWith(QStringLiteral("Nettoyer\n")));

    // A term naming two topics shows the first and unfolds onto both.
    QTreeWidgetItem* effacer = Index()->topLevelItem(1);
    // Moves away from clean, already shown by the first click; otherwise the check after clicking
    // effacer would pass even if that click did nothing.
    Click(Index(), Index()->topLevelItem(0)); // accueil
    EXPECT_EQ(viewer.CurrentTopicId(), QStringLiteral("start"));
    Click(Index(), effacer);
    EXPECT_EQ(viewer.CurrentTopicId(), QStringLiteral("clean"));
    EXPECT_TRUE(effacer->isExpanded());
    Click(Index(), effacer->child(1));
    EXPECT_EQ(viewer.CurrentTopicId(), QStringLiteral("masks"));
}

TEST_F(HelpViewerTest, ASecondRequestReloadsTheSameWindowAtItsContents) {
    OpenGuide();
    ClickIndexTab();
    Click(Index(), Index()->topLevelItem(3));
    // Closed with the index in front and clean shown, so the next request has to reset both the
    // tab and the topic.
    viewer.close();
    ASSERT_FALSE(viewer.isVisible());

    ASSERT_TRUE(viewer.ShowFinder(PathOf("Other.HLP")));
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Autre aide"));
    EXPECT_EQ(Tabs()->currentWidget(), Contents());
    EXPECT_EQ(Texts(Contents()), QStringList{QStringLiteral("Autre aide")});
    EXPECT_EQ(Index()->topLevelItemCount(), 0);
    EXPECT_EQ(viewer.CurrentTopicId(), QStringLiteral("other"));

    // The same file again: read afresh and shown at its first topic.
    Click(Contents(), 0);
    // The first call goes back from the other file, the second reloads the file already open. A
    // count of 3 afterwards shows that the list was refilled and not added to.
    ASSERT_TRUE(viewer.ShowFinder(PathOf("Guide.HLP")));
    ASSERT_TRUE(viewer.ShowFinder(PathOf("Guide.HLP")));
    EXPECT_EQ(viewer.CurrentTopicId(), QStringLiteral("start"));
    EXPECT_EQ(Contents()->count(), 3);
    EXPECT_EQ(owner.findChildren<THelpViewer*>().size(), 1);
}

TEST_F(HelpViewerTest, EscapeClosesTheWindow) {
    OpenGuide();
    // The key is sent to the list, so it has to take effect from a child widget and not just from
    // the window itself.
    QTest::keyClick(Contents(), Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible());
}

TEST_F(HelpViewerTest, AMissingFileIsReportedAndNoWindowAppears) {
    const QString missing = PathOf("Missing.HLP");
    MessageBoxLog boxes({QStringLiteral("OK")});
    EXPECT_FALSE(viewer.ShowFinder(missing));
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].caption, QStringLiteral("Brivane"));
    // The no-break spaces are written as escapes because they look like plain spaces in the
    // source.
    EXPECT_EQ(boxes.Seen()[0].text,
              QStringLiteral(u"Impossible d'ouvrir le fichier d'aide «\u00A0%1\u00A0»\u00A0: "
                             u"fichier introuvable.")
                  .arg(missing));
    EXPECT_EQ(boxes.Seen()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes.Seen()[0].buttons, QStringList{QStringLiteral("OK")});
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_TRUE(viewer.FileName().isEmpty());
}

TEST_F(HelpViewerTest, AFileThatCannotBeReadLeavesTheShownFileInPlace) {
    OpenGuide();
    // Row 1 is chosen because a reload would land on row 0: masks still being current proves that
    // the failed request left the view alone.
    Click(Contents(), 1);
    MessageBoxLog boxes({QStringLiteral("OK")});
    EXPECT_FALSE(viewer.ShowFinder(PathOf("Broken.HLP")));
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_TRUE(boxes.Seen()[0].text.contains(PathOf("Broken.HLP")));
    EXPECT_TRUE(boxes.Seen()[0].text.contains(QStringLiteral(u"ligne 2\u00A0: ")));
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.FileName(), PathOf("Guide.HLP"));
    EXPECT_EQ(Contents()->count(), 3);
    EXPECT_EQ(viewer.CurrentTopicId(), QStringLiteral("masks"));
}
