/*
 * Tests the reader of the help text format, from bytes in memory through Parse and from disk
 * through Read. Either call returns a THelpFile holding topics, index and title, or one holding an
 * error message, with a line number where the fault belongs to a line. The tests cover the
 * grammar, a table of faults with their lines, very long lines, random bytes and the kinds of file
 * that Read accepts. A faulty text must leave no partial contents, so a caller can go by Ok()
 * alone.
 */
#include "TempFolder.h"

#include <help/HelpFile.h>

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The size is passed along with the data, so a NUL byte inside the text reaches the parser instead
// of ending it.
THelpFile ParseText(const std::string& text) {
    return THelpFile::Parse(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

// Keeps the order of Topics, so comparing the result also checks that topics stay in file order.
std::vector<QString> Ids(const THelpFile& file) {
    std::vector<QString> ids;
    for (const THelpTopic& topic : file.Topics)
        ids.push_back(topic.Id);
    return ids;
}

} // namespace

TEST(HelpFile, ReadsTopicsParagraphsItemsAndIndex) {
    const THelpFile file = ParseText("# the program's help\n"
                                     "@title Aide de l'outil\n"
                                     "@index Effacer = clean, files\n" // names topics defined later
                                     "@topic clean Cleaning\n"
                                     "First line\n"
                                     "  joined to the first.\n"
                                     "\n"
                                     "Second   paragraph keeps its spaces.\n"
                                     "- an item\n"
                                     "  going on\n"
                                     "- another item\n"
                                     "@@index is text here\n"
                                     "## and so is this\n"
                                     "@topic files The file list\n"
                                     "Before\n"
                                     "@index masque = files\n" // ends the paragraph
                                     "after.\n");
    ASSERT_TRUE(file.Ok()) << file.Error.toStdString();
    EXPECT_EQ(file.Title, QStringLiteral("Aide de l'outil"));
    EXPECT_EQ(Ids(file), (std::vector<QString>{QStringLiteral("clean"), QStringLiteral("files")}));
    EXPECT_EQ(file.Topics[0].Title, QStringLiteral("Cleaning"));
    // Lines of a paragraph are trimmed and joined by one space, while spaces inside a line stay. A
    // blank line or a "- " starts something new. A doubled @ or # at the start of a line stands
    // for the character itself, so both of those lines still belong to the second item.
    EXPECT_EQ(file.Topics[0].Paragraphs,
              (std::vector<THelpParagraph>{
                  {QStringLiteral("First line joined to the first."), false},
                  {QStringLiteral("Second   paragraph keeps its spaces."), false},
                  {QStringLiteral("an item going on"), true},
                  {QStringLiteral("another item @index is text here # and so is this"), true},
              }));
    EXPECT_EQ(file.Topics[1].Paragraphs,
              (std::vector<THelpParagraph>{{QStringLiteral("Before"), false},
                                           {QStringLiteral("after."), false}}));
    // Index entries stay in file order whether they stand before the topics or inside one.
    ASSERT_EQ(file.Index.size(), 2u);
    EXPECT_EQ(file.Index[0].Term, QStringLiteral("Effacer"));
    EXPECT_EQ(file.Index[0].TopicIds,
              (QStringList{QStringLiteral("clean"), QStringLiteral("files")}));
    EXPECT_EQ(file.Index[1].TopicIds, QStringList{QStringLiteral("files")});
    // The result points into Topics itself, so it is valid only while the file object and that
    // vector are unchanged.
    EXPECT_EQ(file.Topic(QStringLiteral("files")), &file.Topics[1]);
    EXPECT_EQ(file.Topic(QStringLiteral("Files")), nullptr); // ids are exact
}

TEST(HelpFile, TitleDefaultsToTheFirstTopicAndLineEndsAndMarkAreOptional) {
    const THelpFile file =
        ParseText("\xEF\xBB\xBF@topic a.b_c-1 Premi\xC3\xA8re rubrique\r\nTexte\r\n@topic z Z");
    ASSERT_TRUE(file.Ok()) << file.Error.toStdString();
    EXPECT_EQ(file.Title, QStringLiteral("Première rubrique"));
    EXPECT_EQ(Ids(file), (std::vector<QString>{QStringLiteral("a.b_c-1"), QStringLiteral("z")}));
    EXPECT_EQ(file.Topics[0].Paragraphs[0].Text, QStringLiteral("Texte"));
}

TEST(HelpFile, FaultsNameTheirLineAndLeaveNothingBehind) {
    struct Row {
        const char* what;
        std::string text;
        // Counted from 1. It is 0 when the fault lies in the file as a whole, such as having no
        // topic.
        int line;
        // A part of the expected message, written with ordinary spaces.
        const char* message;
    };
    const std::vector<Row> rows = {
        {"empty file", "", 0, "aucune rubrique"},
        {"only comments and blanks", "# nothing\n\n   \n", 0, "aucune rubrique"},
        {"text before the first topic", "\nHello\n@topic a A\n", 2,
         "texte avant la première rubrique"},
        {"unknown directive", "@topic a A\n@topics b B\n", 2, "directive inconnue « @topics »"},
        {"lone at sign", "@topic a A\n@\n", 2, "directive inconnue « @ »"},
        {"topic without id", "@topic\n", 1, "identifiant de rubrique manquant"},
        {"id with a slash", "@topic a/b Title\n", 1, "identifiant de rubrique incorrect « a/b »"},
        {"id with a letter outside ASCII", "@topic \xC3\xA9t\xC3\xA9 Title\n", 1,
         "identifiant de rubrique incorrect"},
        {"topic without title", "@topic a   \n", 1, "titre de la rubrique « a » manquant"},
        {"duplicate id", "@topic a A\n\n@topic a B\n", 3, "rubrique « a » déjà définie ligne 1"},
        {"second title", "@title T\n@title U\n@topic a A\n", 2,
         "titre de l'aide déjà donné ligne 1"},
        {"empty title", "@title\n@topic a A\n", 1, "titre de l'aide manquant"},
        {"index without equals", "@topic a A\n@index term a\n", 2, "« = » manquant"},
        {"index with empty term", "@topic a A\n@index  = a\n", 2, "terme d'index vide"},
        {"index naming nothing", "@topic a A\n@index term =\n", 2,
         "identifiant de rubrique incorrect «  » dans l'index"},
        {"index with an empty id in its list", "@topic a A\n@index term = a,,a\n", 2,
         "identifiant de rubrique incorrect"},
        {"index naming a topic twice", "@topic a A\n@index term = a, a\n", 2,
         "rubrique « a » nommée deux fois"},
        {"duplicate term, case aside", "@topic a A\n@index Masque = a\n@index MASQUE = a\n", 3,
         "terme d'index « MASQUE » déjà défini ligne 2"},
        {"index naming a missing topic", "@index term = a, ghost\n@topic a A\n", 1,
         "l'index nomme la rubrique inconnue « ghost »"},
        {"NUL byte", std::string("@topic a A\nText\nMore\0text\n", 24), 3, "octet nul"},
        {"bytes that are not UTF-8", "@topic a A\nCaf\xE9\n", 2, "pas de l'UTF-8"},
        {"overlong UTF-8 slash", "@topic a A\n\xC0\xAF\n", 2, "pas de l'UTF-8"},
        {"UTF-8 cut short at the end", "@topic a A\n\xE2\x82", 2, "pas de l'UTF-8"},
        {"control character", "@topic a A\nbell\x07\n", 2, "caractère de contrôle U+0007"},
        {"old Mac line ends", "@topic a A\rText\r", 1, "caractère de contrôle U+000D"},
    };
    for (const Row& row : rows) {
        const THelpFile file = ParseText(row.text);
        EXPECT_FALSE(file.Ok()) << row.what;
        EXPECT_EQ(file.ErrorLine, row.line) << row.what;
        // The messages may hold no-break spaces, as French typography puts them before a colon and
        // inside « ». They are replaced in a copy, so file.Error keeps its own text for the
        // failure output.
        const QString message = QString(file.Error).replace(QChar(0x00A0), QLatin1Char(' '));
        EXPECT_TRUE(message.contains(QString::fromUtf8(row.message)))
            << row.what << ": " << file.Error.toStdString();
        if (row.line > 0) {
            EXPECT_TRUE(message.startsWith(QStringLiteral("ligne %1 : ").arg(row.line)))
                << row.what << ": " << file.Error.toStdString();
        }
        // Several rows hold a good topic before the fault, and that topic must be gone as well.
        EXPECT_TRUE(file.Topics.empty() && file.Index.empty() && file.Title.isEmpty()) << row.what;
    }
}

TEST(HelpFile, VeryLongLinesAreReadAndQuotedShort) {
    // 1 << 20 is 1,048,576 characters on one line.
    const std::string longText(1 << 20, 'x');
    const THelpFile file = ParseText("@topic a A\n" + longText + "\n");
    ASSERT_TRUE(file.Ok());
    EXPECT_EQ(file.Topics[0].Paragraphs[0].Text.size(), qsizetype(1) << 20);

    // With an @ in front, the long line is an unknown directive. Its name is quoted in the
    // message, so the quote has to be cut for the message to stay under 200 characters.
    const THelpFile bad = ParseText("@" + longText + "\n");
    EXPECT_EQ(bad.ErrorLine, 1);
    EXPECT_LT(bad.Error.size(), 200);
}

// Random bytes, and random damage to a good file, must come out as a file or
// as a fault with a line inside the text; never a crash or a hang.
TEST(HelpFile, HostileBytesNeverBreakTheReader) {
    // The seed is fixed and the sequence of mt19937 is set by the C++ standard, so a failing trial
    // comes back on the next run.
    std::mt19937 random(20240611);
    const std::string good = "@title T\n@topic a A\nSome text.\n- item\n@topic b B\n"
                             "@index x = a, b\n@index y = b\n";
    for (int trial = 0; trial < 3000; ++trial) {
        std::string text = good;
        // Every third trial is pure noise of 0 to 4095 bytes, so it may be empty. The others
        // overwrite 1 to 5 bytes of the good text: trial 4 makes 1 + 4 % 5 = 5 changes, and two of
        // them may hit the same place.
        if (trial % 3 == 0) {
            text.resize(random() % 4096);
            for (char& c : text)
                c = static_cast<char>(random());
        } else {
            for (int damage = 1 + trial % 5; damage > 0; --damage)
                text[random() % text.size()] = static_cast<char>(random());
        }
        // One more than the number of newlines, because the last line may lack one.
        const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        const THelpFile file = ParseText(text);
        // Damaged text may still be valid, so both outcomes are accepted and each is checked for
        // its own promises.
        if (file.Ok()) {
            EXPECT_FALSE(file.Topics.empty());
            for (const THelpIndexTerm& term : file.Index) {
                // The ids in the index of a good file must all resolve, so users of it can follow
                // an entry without a dangling reference.
                for (const QString& id : term.TopicIds)
                    EXPECT_NE(file.Topic(id), nullptr);
            }
        } else {
            // 0 is allowed here, for faults that belong to no line.
            EXPECT_GE(file.ErrorLine, 0);
            EXPECT_LE(file.ErrorLine, lines);
        }
    }
}

TEST(HelpFile, ReadsOnlyARegularFileOfBoundedSize) {
    TempFolder folder;
    folder.File("good.HLP", "@topic a A\nText\n");
    folder.Link("link.HLP", "good.HLP");
    folder.Folder("folder.HLP");
    // Opening a FIFO for reading normally blocks until something opens it for writing, so a reader
    // that opened it like a plain file would hang this test.
    ASSERT_EQ(::mkfifo(folder.PathOf("fifo.HLP").c_str(), 0644), 0);
    {
        folder.File("huge.HLP", "");
        // Extends the file to one byte over the limit without writing that much data.
        ASSERT_EQ(::truncate(folder.PathOf("huge.HLP").c_str(), THelpFile::kMaxSize + 1), 0);
    }
    struct Row {
        std::string name;
        const char* error; // empty: read without fault
    };
    // A symbolic link is followed to its target. A path that goes on through an ordinary file
    // fails in another way than a missing name, yet gets the same message.
    const std::vector<Row> rows = {
        {"good.HLP", ""},
        {"link.HLP", ""},
        {"missing.HLP", "fichier introuvable"},
        {"good.HLP/inside", "fichier introuvable"},
        {"folder.HLP", "c'est un dossier"},
        {"fifo.HLP", "ce n'est pas un fichier ordinaire"}, // and no wait for a writer
        {"huge.HLP", "fichier trop grand"},
    };
    for (const Row& row : rows) {
        const THelpFile file = THelpFile::Read(QString::fromStdString(folder.PathOf(row.name)));
        if (*row.error == '\0') {
            EXPECT_TRUE(file.Ok()) << row.name << ": " << file.Error.toStdString();
        } else {
            // Only the start is compared, so the message may go on with further detail.
            EXPECT_TRUE(file.Error.startsWith(QString::fromUtf8(row.error)))
                << row.name << ": " << file.Error.toStdString();
        }
    }
    EXPECT_EQ(THelpFile::Read(QString()).Error, QStringLiteral("nom de fichier incorrect"));
}
