// The window as built: controls, places, captions, links, start-up folder,
// tab order, closing, and what screen readers see.

#include "WindowFixture.h"

#include <controls/Label.h>
#include <controls/Panel.h>
#include <filectrl/DirectoryListBox.h>
#include <filectrl/DriveComboBox.h>
#include <filectrl/FilterComboBox.h>

#include <QAccessible>
#include <QApplication>
#include <QScreen>

using Names = std::vector<std::string>;
using MainWindow = WindowTest;

// Opens the real window in its start-up state, which is French, and checks it against fixed
// values: size, places, captions, filters and tab order. The later tests act as a user would, with
// keys and mouse clicks sent through QTest, and then read the file list, the tree or the window's
// visibility. The temporary folder is filled before OpenWindow, because the window lists the
// current folder as it opens. The last test reads the same controls through Qt's accessibility
// interfaces.
TEST_F(MainWindow, IsBorderlessFixedAndCentred) {
    OpenWindow();
    EXPECT_EQ(window->size(), QSize(456, 346));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brivane"));
    const QRect screen = window->screen()->geometry();
    // The whole screen counts, not the part left free by panels. On a screen 1920 wide the centre
    // is 959, and a window 456 wide starting at 732 ends at 1187, which gives 959 too.
    EXPECT_EQ(window->geometry().center(), screen.center());
}

TEST_F(MainWindow, ControlsStandWhereTheFormPutsThem) {
    OpenWindow();
    // Places are relative to the panel's client area, which starts at (2, 2), so a control at 19
    // stands at 21 in the window. The two selectors share the same bounds because one is shown at
    // a time.
    const struct {
        QWidget* control;
        QRect bounds;
    } rows[] = {
        {window->FileListBox, {251, 74, 185, 153}},
        {window->DirectoryListBox, {19, 74, 217, 153}},
        {window->FFilterComboBox, {251, 258, 185, 21}},
        {window->EFilterComboBox, {251, 258, 185, 21}},
        {window->NetBtn, {19, 290, 100, 30}},
        {window->DriveComboBox, {19, 258, 217, 19}},
        {window->FerBtn, {125, 290, 100, 30}},
        {window->AideBtn, {336, 290, 100, 30}},
        {window->LangBtn, {230, 290, 100, 30}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.control->geometry(), row.bounds) << row.control->metaObject()->className();
        EXPECT_EQ(row.control->parentWidget(), window->Panel1->ClientArea());
    }
    EXPECT_EQ(window->Panel1->geometry(), QRect(0, 0, 456, 346));
    // The panel has a border of 2 pixels on each side: 456 - 4 = 452 and 346 - 4 = 342.
    EXPECT_EQ(window->Panel1->ClientArea()->geometry(), QRect(2, 2, 452, 342));
}

TEST_F(MainWindow, CaptionsAndFonts) {
    OpenWindow();
    const struct {
        TLabel* label;
        QPoint place;
        const char* caption;
    } labels[] = {
        {window->RepLbl, {19, 50}, "Dans Quel Répertoire ?"},
        {window->FichLbl, {251, 50}, "Liste des Fichiers Trouvés"},
        {window->LecLbl, {19, 234}, "Sur quel lecteur ?"},
        {window->TypeLbl, {251, 234}, "Quel Type de Fichier ?"},
    };
    for (const auto& row : labels) {
        // The captions are plain char strings with accents, so they have to be read as UTF-8.
        EXPECT_EQ(row.label->Caption(), QString::fromUtf8(row.caption));
        EXPECT_EQ(row.label->pos(), row.place) << row.caption;
        EXPECT_TRUE(row.label->Font().Bold);
        EXPECT_EQ(row.label->Font().Height, -13);
        EXPECT_EQ(row.label->Font().Color, clMaroon);
        // No exact width is asked for, as it depends on the text and the font; a label must just
        // not be empty.
        EXPECT_GT(row.label->width(), 0);
    }
    const struct {
        TBitBtn* button;
        const char* caption;
    } buttons[] = {
        {window->NetBtn, "&Nettoyer"},
        {window->FerBtn, "&Fermer"},
        {window->AideBtn, "&Aide"},
        {window->LangBtn, "&English"},
    };
    for (const auto& row : buttons)
        EXPECT_EQ(row.button->Caption(), QString::fromUtf8(row.caption));
    EXPECT_TRUE(window->IsFrench());
}

TEST_F(MainWindow, OnlyTheFrenchSelectorShowsWithItsEntries) {
    OpenWindow();
    EXPECT_TRUE(window->FFilterComboBox->isVisible());
    EXPECT_FALSE(window->EFilterComboBox->isVisible());
    const QStringList expected = {QStringLiteral("Fichiers Delphi   *.~"),
                                  QStringLiteral("Fichiers de Sauvegarde   *.BAK"),
                                  QStringLiteral("Tous les Fichiers   *.*"),
                                  QStringLiteral("Programme Exécutable   *.EXE"),
                                  QStringLiteral("Fichier(s) Texte   *.TXT"),
                                  QStringLiteral("Autre Sélection")};
    QStringList shown;
    for (int index = 0; index < window->FFilterComboBox->count(); ++index)
        shown << window->FFilterComboBox->itemText(index);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(window->FFilterComboBox->currentIndex(), 0);
    EXPECT_EQ(window->SavedFFilter, window->FFilterComboBox->Filter());
    // The filter of the hidden English selector is saved at start-up as well, not just the French
    // one.
    EXPECT_EQ(window->SavedEFilter, window->EFilterComboBox->Filter());
}

TEST_F(MainWindow, OpensOnTheCurrentFolderWithTheBackupMask) {
    folder.File("unit.~pa");
    folder.File("Form.~DF");
    folder.File("unit.pas");
    folder.File("notes.~txt");
    folder.Folder("sub");
    OpenWindow();
    // The mask wants a tilde and two more characters after the dot. "unit.~pa" and "Form.~DF" fit;
    // "unit.pas" has no tilde and "notes.~txt" has one character too many.
    EXPECT_EQ(window->FileListBox->Mask(), QStringLiteral("*.~??"));
    EXPECT_EQ(window->DirectoryListBox->Directory(), folder.Path());
    EXPECT_EQ(window->FileListBox->Directory(), folder.Path());
    EXPECT_EQ(Listed(), (Names{"Form.~DF", "unit.~pa"}));
}

TEST_F(MainWindow, PickingAFileTypeChangesTheList) {
    folder.File("a.bak");
    folder.File("b.~pa");
    OpenWindow();
    window->FFilterComboBox->setFocus();
    QTest::keyClick(window->FFilterComboBox, Qt::Key_Down);
    EXPECT_EQ(window->FileListBox->Mask(), QStringLiteral("*.BAK"));
    // The mask is *.BAK and the file a.bak, so case does not count in the match.
    EXPECT_EQ(Listed(), (Names{"a.bak"}));
}

TEST_F(MainWindow, TheTreeOpensAFolderOnDoubleClickOnly) {
    folder.Folder("sub");
    folder.File("sub/inner.~pa");
    OpenWindow();
    TDirectoryListBox* tree = window->DirectoryListBox;
    QModelIndex sub;
    // The rows above "sub" depend on where the temporary folder lies, so the row is found by its
    // text.
    for (int row = 0; row < tree->model()->rowCount(); ++row)
        if (tree->model()->index(row, 0).data().toString() == QStringLiteral("sub"))
            sub = tree->model()->index(row, 0);
    ASSERT_TRUE(sub.isValid());
    const QPoint at = tree->visualRect(sub).center();
    // Item views take mouse events on their viewport, and visualRect gives the place in the
    // viewport's coordinates. The single click must leave the file list where it was.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(window->FileListBox->Directory(), folder.Path());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(window->FileListBox->Directory(), folder.PathOf("sub"));
    EXPECT_EQ(Listed(), (Names{"inner.~pa"}));
}

TEST_F(MainWindow, TabOrderSkipsTheHiddenSelector) {
    OpenWindow();
    // The French selector is the third stop and the hidden English one is missing.
    // LanguageTest.cpp expects another order in English, with the selector last.
    const std::vector<QWidget*> expected = {
        window->FileListBox,   window->DirectoryListBox, window->FFilterComboBox, window->NetBtn,
        window->DriveComboBox, window->FerBtn,           window->AideBtn,         window->LangBtn,
    };
    window->FileListBox->setFocus();
    std::vector<QWidget*> visited = {QApplication::focusWidget()};
    for (std::size_t step = 1; step < expected.size(); ++step) {
        // The key goes to whichever control has the focus, so each press starts from where the
        // last one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(MainWindow, CloseEndsTheWindowWithoutAQuestion) {
    // A file that matches the mask is listed, so closing is tested with something left to clean.
    folder.File("a.~pa");
    OpenWindow();
    QTest::mouseClick(window->FerBtn, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(folder.Exists("a.~pa"));
}

TEST_F(MainWindow, AltFClosesInFrench) {
    OpenWindow();
    // F comes from "&Fermer". In English the same key belongs to the language button.
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindow, ScreenReadersReadCaptionsItemsAndEntries) {
    folder.File("a.~pa");
    OpenWindow();
    auto textOf = [](QObject* object) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
        // Without an accessible interface the result is an empty text, so the comparison fails
        // instead of the test crashing.
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(textOf(window->RepLbl), QStringLiteral("Dans Quel Répertoire ?"));
    // The caption is "&Nettoyer"; a screen reader must get it without the "&".
    EXPECT_EQ(textOf(window->NetBtn), QStringLiteral("Nettoyer"));
    EXPECT_EQ(textOf(window->FerBtn), QStringLiteral("Fermer"));

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window->FileListBox);
    ASSERT_NE(list, nullptr);
    bool found = false;
    // Files are exposed as children of the list, so each child is asked for its name.
    for (int child = 0; child < list->childCount(); ++child)
        found = found || list->child(child)->text(QAccessible::Name) == QStringLiteral("a.~pa");
    EXPECT_TRUE(found) << "the file list's item is not exposed";

    QAccessibleInterface* selector = QAccessible::queryAccessibleInterface(window->FFilterComboBox);
    ASSERT_NE(selector, nullptr);
    // A selector gives its chosen entry as its value, not as its name.
    EXPECT_EQ(selector->text(QAccessible::Value), QStringLiteral("Fichiers Delphi   *.~"));
}
