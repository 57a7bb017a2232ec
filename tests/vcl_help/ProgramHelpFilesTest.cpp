// The program's two help files, as installed beside the executables.

#include <help/HelpFile.h>

#include <QCoreApplication>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Looks beside the running test program, so both help files must be there. applicationDirPath()
// relies on an application object created beforehand.
THelpFile Installed(const char* name) {
    return THelpFile::Read(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(name));
}

// Each title and paragraph ends with a newline, so a phrase without one is found only if it lies
// within a single title or paragraph. Index terms are left out.
QString AllText(const THelpFile& file) {
    QString text;
    for (const THelpTopic& topic : file.Topics) {
        text += topic.Title + QLatin1Char('\n');
        for (const THelpParagraph& paragraph : topic.Paragraphs)
            text += paragraph.Text + QLatin1Char('\n');
    }
    return text;
}

struct HelpLanguage {
    const char* file;
    QStringList phrases; // what the window shows, quoted exactly
};

// Spelling and spacing both count: "Fichiers Delphi   *.~" has three spaces before the mask where
// "Delphi Files *.~" has one, and tidying either would change what is searched for. The table is
// built on the first call and shared afterwards.
const std::vector<HelpLanguage>& Languages() {
    static const std::vector<HelpLanguage> languages = {
        {"Brivane.HLP",
         {"Nettoyer",
          "Fermer",
          "English",
          "Aide",
          "Dans Quel Répertoire ?",
          "Liste des Fichiers Trouvés",
          "Sur quel lecteur ?",
          "Quel Type de Fichier ?",
          "Outil de nettoyage de Fichiers inutilisés",
          "Fichiers Delphi   *.~",
          "Fichiers de Sauvegarde   *.BAK",
          "Tous les Fichiers   *.*",
          "Programme Exécutable   *.EXE",
          "Fichier(s) Texte   *.TXT",
          "Autre Sélection",
          "Votre Choix",
          "Boite de Saisie de Recherche",
          "N'oubliez pas l'extension !",
          "Voulez-vous effacer définitivement ce ou ces fichier(s) ?",
          "Accès au fichier refusé.",
          "Alt+N",
          "Alt+F",
          "Alt+E",
          "Alt+A",
          "*.~??",
          "Brivane.HLP",
          "Tolvise.HLP"}},
        {"Tolvise.HLP",
         {"Clean",
          "Close",
          "Français",
          "Help",
          "In which Directory ?",
          "Files List",
          "On which Drive ?",
          "Which Files ?",
          "Unused Files Cleaning Tool",
          "Delphi Files *.~",
          "BackUp Files *.BAK",
          "All Files *.*",
          "Program Files *.EXE",
          "Text Files *.TXT",
          "Other Selection",
          "Your Choice",
          "Find Dialog Box",
          "Do not forget the extention !",
          "Do you want to erase permanently this or these file(s) ?",
          "Accès au fichier refusé.",
          "Alt+C",
          "Alt+O",
          "Alt+F",
          "Alt+H",
          "*.~??",
          "Brivane.HLP",
          "Tolvise.HLP"}},
    };
    return languages;
}

} // namespace

TEST(ProgramHelpFiles, ReadWithoutFaultAndEveryTopicHasTextAndAnIndexTerm) {
    for (const HelpLanguage& language : Languages()) {
        const THelpFile file = Installed(language.file);
        // A file that does not read ends the whole test, with the reader's own error in the
        // output, as the checks below would mean nothing.
        ASSERT_TRUE(file.Ok()) << language.file << ": " << file.Error.toStdString();
        // Collects the topics that index terms lead to. The first loop checks that each term
        // reaches an existing topic, the second that each topic is reached by some term.
        QSet<QString> indexed;
        for (const THelpIndexTerm& term : file.Index) {
            for (const QString& id : term.TopicIds) {
                EXPECT_NE(file.Topic(id), nullptr) << language.file << ": " << id.toStdString();
                indexed.insert(id);
            }
        }
        for (const THelpTopic& topic : file.Topics) {
            EXPECT_FALSE(topic.Paragraphs.empty())
                << language.file << ": " << topic.Id.toStdString();
            EXPECT_TRUE(indexed.contains(topic.Id))
                << language.file << ": no index term leads to " << topic.Id.toStdString();
        }
    }
}

TEST(ProgramHelpFiles, BothLanguagesHaveTheSameTopicsInTheSameOrder) {
    const THelpFile french = Installed("Brivane.HLP");
    const THelpFile english = Installed("Tolvise.HLP");
    // Must be equal before the loop, which uses the French count to index both lists.
    ASSERT_EQ(french.Topics.size(), english.Topics.size());
    // Ids are compared, not titles: the titles are translated, while the ids have to be the same
    // in both files.
    for (std::size_t i = 0; i < french.Topics.size(); ++i)
        EXPECT_EQ(french.Topics[i].Id, english.Topics[i].Id) << i;
}

TEST(ProgramHelpFiles, NameTheWindowsTextsExactly) {
    for (const HelpLanguage& language : Languages()) {
        const QString text = AllText(Installed(language.file));
        // The search is case-sensitive and covers the whole text, so a phrase may stand in
        // whichever topic explains it. EXPECT_ lets the loop go on, and one run reports all the
        // missing phrases.
        for (const QString& phrase : language.phrases)
            EXPECT_TRUE(text.contains(phrase)) << language.file << ": " << phrase.toStdString();
    }
}
