// Cleanings through the real window on real folders, the question answered
// through the real confirmation box.

#include "WindowFixture.h"

#include <core/Screen.h>
#include <filectrl/DirectoryListBox.h>

#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <sys/stat.h>

using Names = std::vector<std::string>;

namespace {

// The captions serve both as the answers fed to the boxes and as the button texts expected in
// them, "&" accelerator mark included. They stay French even when the question is asked in
// English.
const QString Yes = QStringLiteral("&Oui");
const QString No = QStringLiteral("&Non");
const QString Ok = QStringLiteral("OK");

} // namespace

using Cleaning = WindowTest;

TEST_F(Cleaning, AsksInFrenchAndNoDeletesNothing) {
    folder.File("a.~pa");
    folder.File("b.~pa");
    OpenWindow();
    const Names before = folder.Names();

    // The answers are used up in the order the boxes appear, and the returned records keep that
    // order: boxes[0] is the question, boxes[1] the error box where there is one.
    const auto boxes = ClickClean({No});

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Confirmation"));
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("Voulez-vous effacer définitivement ce ou ces fichier(s) ?"));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Question);
    EXPECT_EQ(boxes[0].buttons, (QStringList{Yes, No}));
    EXPECT_EQ(boxes[0].defaultButton, Yes);
    EXPECT_EQ(boxes[0].escapeButton, No);
    EXPECT_EQ(folder.Names(), before);
    EXPECT_EQ(Listed(), (Names{"a.~pa", "b.~pa"}));
    // Declining must leave the pointer as it was, just as a finished cleaning does.
    EXPECT_EQ(Screen->Cursor(), TCursor::crDefault);
}

TEST_F(Cleaning, AsksInEnglishWithTheSameBox) {
    folder.File("a.~pa");
    OpenWindow();
    // The caption of the language button alone decides the language of the question: offering
    // "&Français" means the window is now in English. Setting it directly spares a real switch,
    // and shows that the buttons keep their French captions.
    window->LangBtn->SetCaption(QStringLiteral("&Français"));

    const auto boxes = ClickClean({No});

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("Do you want to erase permanently this or these file(s) ?"));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Confirmation"));
    EXPECT_EQ(boxes[0].buttons, (QStringList{Yes, No}));
    EXPECT_TRUE(folder.Exists("a.~pa"));
}

// The window's own mask wants exactly two characters after ".~" and ignores case: "a.~pa" and
// "B.~PA" match, "a.~pas" has three and stays. ".hidden.~pa" matches too but is missing from the
// list, so it shows that this cleaning searches the folder instead of reading the list.
TEST_F(Cleaning, DeletesEveryMatchingEntryHiddenOnesIncludedAndShowsTheWaitCursor) {
    folder.File("a.~pa");
    folder.File("B.~PA");
    folder.File(".hidden.~pa");
    folder.File("keep.pas");
    folder.File("a.~pas");
    OpenWindow();
    ASSERT_EQ(Listed(), (Names{"a.~pa", "B.~PA"}));

    std::vector<bool> cursorDuring;
    {
        // The log has to exist before the click, because the modal question is opened and answered
        // inside mouseClick.
        MessageBoxLog boxes({Yes});
        QTest::mouseClick(window->NetBtn, Qt::LeftButton);
        ASSERT_EQ(boxes.Seen().size(), 1u);
    }

    EXPECT_EQ(folder.Names(), (Names{"a.~pas", "keep.pas"}));
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Screen->Cursor(), TCursor::crDefault);
    // A null override cursor means that nothing is left on Qt's cursor stack; a wait cursor set
    // without its matching restore would show up here.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Cleaning, EmptyListStillAsksThenDeletesNothingSilently) {
    folder.File("keep.txt");
    OpenWindow();

    const auto boxes = ClickClean({Yes});

    // One box means that finding nothing to delete is not reported as a failure.
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(folder.Names(), (Names{"keep.txt"}));
}

// "c.txt" sits in the middle so that "d.txt" proves the cleaning went on after the refusal.
// ".e.txt" and the folder "f" also stay, but because the list does not show them, not because they
// were refused.
TEST_F(Cleaning, AllFilesGoesPastAReadOnlyFileAndReportsIt) {
    folder.File("a.txt");
    folder.File("b.txt");
    folder.File("c.txt", "x", /*readOnly=*/true);
    folder.File("d.txt");
    folder.File(".e.txt");
    folder.Folder("f");
    OpenWindow();
    window->FileListBox->SetMask(QStringLiteral("*.*"));
    ASSERT_EQ(Listed(), (Names{"a.txt", "b.txt", "c.txt", "d.txt"}));

    // The second press starts with "c.txt" alone in the list and must still ask, fail and report
    // in the same way.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        const auto boxes = ClickClean({Yes, Ok});

        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].text, QStringLiteral("Accès au fichier refusé."));
        EXPECT_EQ(folder.Names(), (Names{".e.txt", "c.txt", "f"}));
        EXPECT_EQ(Listed(), (Names{"c.txt"}));
        EXPECT_EQ(Screen->Cursor(), TCursor::crDefault);
    }
}

// "*.*" also takes names without a dot, such as "a" and "link". The link points at "a", so it may
// already be dangling when its turn comes, and must go all the same.
TEST_F(Cleaning, AllFilesDeletesOnlyWhatTheListShows) {
    folder.File("a");
    folder.File("b.c");
    folder.File(".hidden");
    folder.Folder("sub");
    folder.Link("link", "a");
    OpenWindow();
    window->FileListBox->SetMask(QStringLiteral("*.*"));

    ClickClean({Yes});

    EXPECT_EQ(folder.Names(), (Names{".hidden", "sub"}));
}

TEST_F(Cleaning, ASelectedFileIsTheOnlyOneDeletedWhateverTheMask) {
    folder.File("a.txt");
    folder.File("b.txt");
    folder.File("c.txt");
    OpenWindow();
    window->FileListBox->SetMask(QStringLiteral("*.*"));
    // Without the click the mask "*.*" would take all three files; the selection overrides it.
    ClickItem("b.txt");

    ClickClean({Yes});

    EXPECT_EQ(folder.Names(), (Names{"a.txt", "c.txt"}));
    EXPECT_EQ(Listed(), (Names{"a.txt", "c.txt"}));
}

// Read as patterns, these names would take others along: "*.~pa" matches all five files, "?.~pa"
// also matches "x.~pa" and "a.~pa", and "[a].~pa" would match "a.~pa" but not itself. The two
// plain names must therefore outlive all three cleanings.
TEST_F(Cleaning, ASelectedNameWithWildcardsIsDeletedByItsExactName) {
    folder.File("*.~pa");
    folder.File("?.~pa");
    folder.File("x.~pa");
    folder.File("[a].~pa");
    folder.File("a.~pa");
    OpenWindow();
    ClickItem("*.~pa");
    ClickClean({Yes});
    ClickItem("[a].~pa");
    ClickClean({Yes});
    ClickItem("?.~pa");
    ClickClean({Yes});

    EXPECT_EQ(folder.Names(), (Names{"a.~pa", "x.~pa"}));
}

// Clean takes the highlighted files, every one of them, wherever the focus
// is; with none highlighted the mask decides. However the user made the
// selection, keyboard or mouse, with any modifier.
TEST_F(Cleaning, EveryHighlightedFileGoesWhateverHasTheFocus) {
    const Names all = {"a.~pa", "b.~pa", "c.~pa", "d.~pa"};
    const auto key = [this](int key, Qt::KeyboardModifiers modifiers) {
        // The cast selects the Qt::Key overload of keyClick. A bare int would convert to the char
        // overload and lose the high bits of codes such as Key_Down.
        QTest::keyClick(window->FileListBox, static_cast<Qt::Key>(key), modifiers);
    };
    // "left" holds the matching names expected to survive; "keep.txt" is added in the loop. The
    // lambdas look up the window when they are called, so they act on the one opened in that
    // round.
    const struct {
        const char* what;
        std::function<void()> select;
        Names left;
    } rows[] = {
        {"one click", [&] { ClickItem("b.~pa"); }, {"a.~pa", "c.~pa", "d.~pa"}},
        {"Ctrl+click adds",
         [&] {
             ClickItem("a.~pa");
             ClickItem("c.~pa", Qt::ControlModifier);
         },
         {"b.~pa", "d.~pa"}},
        {"Shift+click takes a range",
         [&] {
             ClickItem("b.~pa");
             ClickItem("d.~pa", Qt::ShiftModifier);
         },
         {"a.~pa"}},
        {"Ctrl+click twice leaves the first highlighted, the focus on the other",
         [&] {
             // The second Ctrl+click takes "c.~pa" out again but leaves the focus there. A
             // cleaning that followed the focus would delete "c.~pa" instead of "a.~pa".
             ClickItem("a.~pa");
             ClickItem("c.~pa", Qt::ControlModifier);
             ClickItem("c.~pa", Qt::ControlModifier);
         },
         {"b.~pa", "c.~pa", "d.~pa"}},
        {"Ctrl+Down moves the focus only",
         [&] {
             ClickItem("a.~pa");
             key(Qt::Key_Down, Qt::ControlModifier);
         },
         {"b.~pa", "c.~pa", "d.~pa"}},
        {"Shift+Down extends",
         [&] {
             ClickItem("b.~pa");
             key(Qt::Key_Down, Qt::ShiftModifier);
         },
         {"a.~pa", "d.~pa"}},
        {"Ctrl+Space takes the focused one out: none highlighted, every match goes",
         [&] {
             // The click highlights "a.~pa" and Ctrl+Space toggles it off. With nothing
             // highlighted the mask applies, so all four files go, not just the focused one.
             ClickItem("a.~pa");
             key(Qt::Key_Space, Qt::ControlModifier);
         },
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TempFolder shown;
        for (const std::string& name : all)
            shown.File(name);
        // Matches no mask used here, so it shows that a cleaning by mask stays within its mask.
        shown.File("keep.txt");
        OpenWindow();
        window->DirectoryListBox->SetDirectory(shown.Path());
        window->FileListBox->setFocus();
        row.select();

        EXPECT_EQ(ClickClean({Yes}).size(), 1u);

        Names left = row.left;
        // Names are compared in sorted order, and "keep.txt" sorts after "a" to "d", so appending
        // it keeps the expected list sorted.
        left.push_back("keep.txt");
        EXPECT_EQ(shown.Names(), left);
        // Called by hand because the next round opens a new window, and before the round's folder
        // goes out of scope. The test framework calls TearDown once more after the test, so it has
        // to bear being repeated.
        TearDown();
    }
}

TEST_F(Cleaning, AFocusedItemDeselectedMeansNoSelection) {
    for (const char* name : {"a.~pa", "b.~pa", "c.~pa"})
        folder.File(name);
    folder.File("keep.txt");
    OpenWindow();
    ClickItem("b.~pa");
    ClickItem("b.~pa", Qt::ControlModifier);
    // Guards the premise: the focus may still be on "b.~pa", but the list names no file. The mask
    // then decides and all three files go.
    ASSERT_TRUE(window->FileListBox->FileName().isEmpty());

    ClickClean({Yes});

    EXPECT_EQ(folder.Names(), (Names{"keep.txt"}));
}

// A hundred matching files with a folder and a read-only file among them:
// whichever way the cleaning goes, every file that can go goes at the first
// press, and the refusal is reported at each press.
TEST_F(Cleaning, ARefusedEntryNoLongerBlocksTheOthers) {
    // "*.~??" takes the search's way, "*.*" the list's.
    for (const char* mask : {"*.~??", "*.*"}) {
        SCOPED_TRACE(mask);
        TempFolder many;
        for (int index = 0; index < 100; ++index)
            many.File("f" + std::to_string(index) + ".~ab");
        // The folder's name matches the mask, so the search meets two entries it cannot delete,
        // this one and "ro.~ab". The list shows no folders, so the other way meets just the
        // read-only file. Both ways must end in a single error box.
        many.Folder("x.~ab");
        many.File("ro.~ab", "x", /*readOnly=*/true);
        OpenWindow();
        window->DirectoryListBox->SetDirectory(many.Path());
        window->FileListBox->SetMask(QString::fromUtf8(mask));

        for (int press = 1; press <= 2; ++press) {
            SCOPED_TRACE("press " + std::to_string(press));
            const auto boxes = ClickClean({Yes, Ok});

            ASSERT_EQ(boxes.size(), 2u);
            EXPECT_EQ(boxes[1].caption, QStringLiteral("Brivane"));
            EXPECT_EQ(boxes[1].text, QStringLiteral("Accès au fichier refusé."));
            EXPECT_EQ(boxes[1].icon, QMessageBox::Critical);
            EXPECT_EQ(boxes[1].buttons, (QStringList{Ok}));
            // The first press removes f0 to f99; the second finds nothing but refused entries, and
            // the result must not change.
            EXPECT_EQ(many.Names(), (Names{"ro.~ab", "x.~ab"}));
            EXPECT_EQ(Screen->Cursor(), TCursor::crDefault);
        }
        TearDown();
        ::chmod(many.PathOf("ro.~ab").c_str(), 0644);
    }
}

TEST_F(Cleaning, TheFailureIsReportedOnlyOnceTheCursorIsBack) {
    folder.File("a.~pa", "x", /*readOnly=*/true);
    OpenWindow();
    // The log is used directly instead of ClickClean because the cursor state is needed for each
    // box: index 0 is the question, index 1 the error.
    MessageBoxLog boxes({Yes, Ok});
    QTest::mouseClick(window->NetBtn, Qt::LeftButton);

    ASSERT_EQ(boxes.Seen().size(), 2u);
    EXPECT_EQ(boxes.Seen()[1].text, QStringLiteral("Accès au fichier refusé."));
    EXPECT_FALSE(boxes.WaitCursorShown()[1]);
    EXPECT_TRUE(folder.Exists("a.~pa"));
}

// The cleaning matches a mask exactly as the list does: every ";" part on
// its own, a part holding "/" matching nothing. What goes is what the list
// showed, and the hidden entries the same rule matches.
TEST_F(Cleaning, AMaskOfSeveralPartsDeletesWhatTheListShows) {
    // The name "a;b" is there to catch a mask taken whole: split at ";", the mask "a;b" matches
    // "a" and "b" and leaves the file "a;b" alone.
    const Names entries = {"a", "b", "a;b", "keep", "x.TXT", "y.bak", ".h.bak", "p.a;q.b"};
    const struct {
        const char* mask;
        Names listed;
        Names left;
    } rows[] = {
        {"a;b", {"a", "b"}, {".h.bak", "a;b", "keep", "p.a;q.b", "x.TXT", "y.bak"}},
        {"*.txt;*.bak", {"x.TXT", "y.bak"}, {"a", "a;b", "b", "keep", "p.a;q.b"}},
        {"*;*", {"a", "a;b", "b", "keep", "p.a;q.b", "x.TXT", "y.bak"}, {}},
        {"../*;*.bak;a/b", {"y.bak"}, {"a", "a;b", "b", "keep", "p.a;q.b", "x.TXT"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mask);
        TempFolder shown;
        for (const std::string& name : entries)
            shown.File(name);
        OpenWindow();
        window->DirectoryListBox->SetDirectory(shown.Path());
        window->FileListBox->SetMask(QString::fromUtf8(row.mask));
        EXPECT_EQ(Listed(), row.listed);

        // A part that matches nothing is not an error, so the question is the only box.
        EXPECT_EQ(ClickClean({Yes}).size(), 1u) << "nothing to report";

        EXPECT_EQ(shown.Names(), row.left);
        EXPECT_TRUE(Listed().empty());
        TearDown();
    }
}

TEST_F(Cleaning, AFolderPathEndingInASlashJoinsWithOneSlash) {
    folder.File("a.~pa");
    folder.File("b.~pa");
    OpenWindow();
    window->FileListBox->SetDirectory(folder.Path() + "/");
    ClickItem("b.~pa");
    // The folder was given with a trailing slash; the joined path must not contain "//".
    EXPECT_EQ(window->FileListBox->FileName(), QString::fromStdString(folder.Path() + "/b.~pa"));

    ClickClean({Yes});

    EXPECT_EQ(folder.Names(), (Names{"a.~pa"}));
}

// One link has a target outside the folder and the other has none. Both must go without an error
// box, so the deletion may neither follow a link nor need its target to exist.
TEST_F(Cleaning, ALinkIsDeletedAsALinkAndItsTargetStays) {
    TempFolder outside;
    outside.File("target.~pa", "precious");
    folder.Link("file-link.~pa", outside.PathOf("target.~pa"));
    folder.Link("dangling.~pa", outside.PathOf("gone"));
    OpenWindow();

    EXPECT_EQ(ClickClean({Yes}).size(), 1u);

    EXPECT_TRUE(folder.Names().empty());
    EXPECT_EQ(outside.Names(), (Names{"target.~pa"}));
}

// The tree shows a link to a folder as a folder: it is refused as one, the
// link and all behind it untouched, while the other entries go.
TEST_F(Cleaning, ALinkToAFolderIsRefusedLikeTheFolderItShows) {
    TempFolder outside;
    outside.Folder("dir.~pb");
    outside.File("dir.~pb/inside.~pb");
    folder.Link("dir-link.~pb", outside.PathOf("dir.~pb"));
    folder.File("a.~pb");
    OpenWindow();
    // The last row of the tree is the link, which shows that the window presents it as a folder.
    ASSERT_EQ(window->DirectoryListBox->ItemText(window->DirectoryListBox->Count() - 1),
              QStringLiteral("dir-link.~pb"));

    // "a.~pb" goes at the first press; at the second the link is the sole match and is refused
    // again.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        const auto boxes = ClickClean({Yes, Ok});

        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].text, QStringLiteral("Accès au fichier refusé."));
        EXPECT_EQ(folder.Names(), (Names{"dir-link.~pb"}));
        EXPECT_TRUE(outside.Exists("dir.~pb/inside.~pb"));
    }
}

// The folder is renamed and a link to another folder put at its old path. A cleaning that looked
// the path up again would delete the sibling's "precious.~pa"; it has to hold on to the folder
// that was opened for display.
TEST_F(Cleaning, AFolderReplacedByALinkWhileShownIsStillTheOneCleaned) {
    TempFolder sibling;
    sibling.File("precious.~pa");
    folder.File("a.~pa");
    OpenWindow();
    const std::string moved = folder.Path() + ".moved";
    ASSERT_EQ(std::rename(folder.Path().c_str(), moved.c_str()), 0);
    ASSERT_EQ(::symlink(sibling.Path().c_str(), folder.Path().c_str()), 0);

    ClickClean({Yes});

    EXPECT_EQ(sibling.Names(), (Names{"precious.~pa"}));
    struct stat status {};
    // A failing lstat means the file is gone from the renamed folder.
    EXPECT_NE(::lstat((moved + "/a.~pa").c_str(), &status), 0) << "the shown folder was cleaned";
    ::unlink(folder.Path().c_str());
    // The link has to be removed first, since rename cannot put a directory in place of a symbolic
    // link. The folder is then back at the path its owner knows.
    std::rename(moved.c_str(), folder.Path().c_str());
}

// A folder removed while shown deletes nothing and says so, whichever way the
// cleaning goes; the list then shows it empty.
TEST_F(Cleaning, AFolderRemovedWhileShownIsReported) {
    for (const char* mask : {"*.~??", "*.*"}) {
        SCOPED_TRACE(mask);
        TempFolder gone;
        gone.File("a.~pa");
        OpenWindow();
        window->DirectoryListBox->SetDirectory(gone.Path());
        window->FileListBox->SetMask(QString::fromUtf8(mask));
        ASSERT_EQ(Listed(), (Names{"a.~pa"}));
        // Puts the working directory in a folder that stays, before the shown one is removed.
        ASSERT_EQ(::chdir(folder.Path().c_str()), 0);
        // rmdir accepts only an empty folder, so its file goes first.
        ASSERT_EQ(std::remove(gone.PathOf("a.~pa").c_str()), 0);
        ASSERT_EQ(::rmdir(gone.Path().c_str()), 0);

        const auto boxes = ClickClean({Yes, Ok});

        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].text, QStringLiteral("Fichier introuvable."));
        EXPECT_TRUE(Listed().empty());
        EXPECT_EQ(Screen->Cursor(), TCursor::crDefault);
        TearDown();
        ::mkdir(gone.Path().c_str(), 0700);
    }
}

// The bytes 0xff and 0xfe never occur in UTF-8. A lossy conversion would turn both into the same
// replacement character, and the two files could no longer be told apart.
TEST_F(Cleaning, NamesThatAreNotUtf8StayApart) {
    const std::string first = "a\xff.~pa";
    const std::string second = "a\xfe.~pa";
    folder.File(first);
    folder.File(second);
    OpenWindow();
    ASSERT_EQ(Listed().size(), 2u);

    ClickItem(first);
    ClickClean({Yes});

    EXPECT_EQ(folder.Names(), (Names{second}));
}

TEST_F(Cleaning, HostileNamesAreDeletedExactly) {
    // Names that a shell command could misread as options, split at the space or newline, or
    // unescape at the backslash. All of them match the window's own mask, so one cleaning must
    // remove the five and leave "keep.txt".
    const Names hostile = {"-rf.~pa", "with space.~pa", "line\nbreak.~pa", "back\\slash.~pa",
                           "--.~pa"};
    for (const std::string& name : hostile)
        folder.File(name);
    folder.File("keep.txt");
    OpenWindow();
    EXPECT_EQ(Listed().size(), hostile.size());

    ClickClean({Yes});

    EXPECT_EQ(folder.Names(), (Names{"keep.txt"}));
}
