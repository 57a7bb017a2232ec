// The window's two languages: the choice at start-up, the switch, access keys
// and tab order that follow it, and the help file of each language.

#include "WindowFixture.h"

#include <controls/Label.h>
#include <core/Application.h>
#include <filectrl/DirectoryListBox.h>
#include <filectrl/DriveComboBox.h>
#include <filectrl/FilterComboBox.h>

#include <QApplication>
#include <QFileInfo>

using Language = WindowTest;

namespace {

// Drives the real window through its two languages and compares what it shows with two fixed
// tables. CaptionsOf reads the live controls into a Captions value, which the tests compare with
// French or English. A test that calls OpenWindow without a locale expects a French window; the
// others pass a locale name. The access key tests rely on the captions, since the letter after "&"
// decides which button an Alt key presses. The help tests read the file name from the global
// Application object after a button or key has been used.
struct Captions {
    QStringList texts;
    bool frenchSelectorShown = false;
    bool englishSelectorShown = false;
    friend bool operator==(const Captions&, const Captions&) = default;
};

// The texts are compared by position, so their order here must match both tables below: language
// button, four labels, then the Clean, Close and Help buttons.
Captions CaptionsOf(TForm1& window) {
    return {{window.LangBtn->Caption(), window.RepLbl->Caption(), window.FichLbl->Caption(),
             window.LecLbl->Caption(), window.TypeLbl->Caption(), window.NetBtn->Caption(),
             window.FerBtn->Caption(), window.AideBtn->Caption()},
            window.FFilterComboBox->Visible(),
            window.EFilterComboBox->Visible()};
}

// The language button names the language it switches to, so "&English" belongs to the French
// table.
const Captions French{{QStringLiteral("&English"), QStringLiteral("Dans Quel Répertoire ?"),
                       QStringLiteral("Liste des Fichiers Trouvés"),
                       QStringLiteral("Sur quel lecteur ?"),
                       QStringLiteral("Quel Type de Fichier ?"), QStringLiteral("&Nettoyer"),
                       QStringLiteral("&Fermer"), QStringLiteral("&Aide")},
                      true,
                      false};
// Close takes its access key from the "o", because "&Clean" already uses C.
const Captions English{{QStringLiteral("&Français"), QStringLiteral("In which Directory ?"),
                        QStringLiteral("Files List"), QStringLiteral("On which Drive ?"),
                        QStringLiteral("Which Files ?"), QStringLiteral("&Clean"),
                        QStringLiteral("Cl&ose"), QStringLiteral("&Help")},
                       false,
                       true};

} // namespace

// Any French locale gives French, whatever the country. The other rows, German, "C" and an empty
// name included, fall back to English.
TEST_F(Language, StartsFromTheLocale) {
    const struct {
        const char* locale;
        bool french;
    } rows[] = {
        {"fr_FR.UTF-8", true},  {"fr_CA.UTF-8", true}, {"en_US.UTF-8", false},
        {"de_DE.UTF-8", false}, {"C", false},          {"", false},
    };
    for (const auto& row : rows) {
        OpenWindow(row.locale);
        EXPECT_EQ(CaptionsOf(*window), row.french ? French : English) << row.locale;
        // The French filter is kept even when the window starts in English and that selector is
        // hidden.
        EXPECT_EQ(window->SavedFFilter, window->FFilterComboBox->Filter());
        window.reset();
    }
}

TEST_F(Language, TwoSwitchesGiveEverythingBack) {
    folder.File("a.bak");
    OpenWindow();
    window->FFilterComboBox->setFocus();
    // One step down goes from entry 0 to entry 1, the *.BAK files.
    QTest::keyClick(window->FFilterComboBox, Qt::Key_Down);
    ASSERT_EQ(window->FileListBox->Mask(), QStringLiteral("*.BAK"));

    // Alt+E reaches the language button through its French caption, "&English".
    QTest::keyClick(window.get(), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(CaptionsOf(*window), English);
    // The English selector shows its first entry; the list keeps its mask.
    EXPECT_EQ(window->EFilterComboBox->currentText(), QStringLiteral("Delphi Files *.~"));
    EXPECT_EQ(window->FileListBox->Mask(), QStringLiteral("*.BAK"));

    // Alt+F means Close in French but "&Français" in English. The window is in English here, so
    // the key must switch the language, which is why the test ends by checking that the window is
    // still visible.
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(CaptionsOf(*window), French);
    // The French selector kept its choice while it was hidden.
    EXPECT_EQ(window->FFilterComboBox->currentIndex(), 1);
    EXPECT_EQ(window->FileListBox->Mask(), QStringLiteral("*.BAK"));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Language, AccessKeysFollowTheLanguage) {
    folder.File("a.~pa");
    OpenWindow("en_US.UTF-8");
    {
        // The question is in English, yet the button that answers it still has its French caption.
        MessageBoxLog boxes({QStringLiteral("&Non")});
        QTest::keyClick(window.get(), Qt::Key_C, Qt::AltModifier);
        Settle();
        ASSERT_EQ(boxes.Seen().size(), 1u);
        EXPECT_EQ(boxes.Seen()[0].text,
                  QStringLiteral("Do you want to erase permanently this or these file(s) ?"));
    }
    QTest::keyClick(window.get(), Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(Application->HelpFile().endsWith(QStringLiteral("/Tolvise.HLP")));
    // Qt shortcuts depend on the active window, so the form is made active again after the help
    // key and before Alt+O.
    window->activateWindow();
    Settle();
    QTest::keyClick(window.get(), Qt::Key_O, Qt::AltModifier);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Language, AltAOpensTheFrenchHelp) {
    OpenWindow();
    QTest::keyClick(window.get(), Qt::Key_A, Qt::AltModifier);
    // The leading slash matters: the name set at start-up is a bare "Brivane.HLP", which would not
    // match, so the key must have had an effect.
    EXPECT_TRUE(Application->HelpFile().endsWith(QStringLiteral("/Brivane.HLP")));
}

TEST_F(Language, InEnglishTheSelectorComesLastInTheTabOrder) {
    OpenWindow("en_US.UTF-8");
    window->FileListBox->setFocus();
    std::vector<QWidget*> visited = {QApplication::focusWidget()};
    // One starting control and seven Tab presses give the eight stops expected. In French the
    // selector comes third instead.
    for (int step = 1; step < 8; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    const std::vector<QWidget*> expected = {
        window->FileListBox, window->DirectoryListBox, window->NetBtn,  window->DriveComboBox,
        window->FerBtn,      window->AideBtn,          window->LangBtn, window->EFilterComboBox,
    };
    EXPECT_EQ(visited, expected);
}

TEST_F(Language, HelpIsTheFileOfTheLanguageBesideTheProgram) {
    folder.Folder("elsewhere");
    OpenWindow();
    const QString programFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    EXPECT_EQ(Application->HelpFile(), QStringLiteral("Brivane.HLP")) << "as set at start-up";

    QTest::mouseClick(window->AideBtn, Qt::LeftButton);
    EXPECT_EQ(Application->HelpFile(), programFolder + QStringLiteral("Brivane.HLP"));

    // The working directory changes after start-up, so a help path built from it would now point
    // to "elsewhere".
    ASSERT_EQ(::chdir(folder.PathOf("elsewhere").c_str()), 0);
    QTest::mouseClick(window->LangBtn, Qt::LeftButton);
    QTest::mouseClick(window->AideBtn, Qt::LeftButton);
    EXPECT_EQ(Application->HelpFile(), programFolder + QStringLiteral("Tolvise.HLP"));
}

TEST_F(Language, F1OpensNoHelp) {
    OpenWindow();
    const QWidgetList before = QApplication::topLevelWidgets();
    QTest::keyClick(window->FileListBox, Qt::Key_F1);
    int visible = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        visible += widget->isVisible() ? 1 : 0;
    // The one visible top-level window is the form itself.
    EXPECT_EQ(visible, 1);
    EXPECT_EQ(Application->HelpFile(), QStringLiteral("Brivane.HLP"));
}

TEST(HelpFiles, EachLanguageNamesItsHelpFileAsItIsSpelledBesideTheProgram) {
    // The file system tells "Brivane.hlp" from "Brivane.HLP".
    for (const TLanguage language : {TLanguage::French, TLanguage::English}) {
        const QFileInfo help(HelpFileOf(language));
        EXPECT_TRUE(help.isFile()) << help.filePath().toStdString();
        EXPECT_EQ(help.path(), QCoreApplication::applicationDirPath());
    }
}
