/*
 * Tests the two steps between a parsed help file and the screen: TopicHtml, which turns a topic
 * into HTML, and SortedIndex, which puts the index terms in reading order. Both work on help data
 * built by hand here, so the parser plays no part.
 */
#include <help/HelpPresentation.h>

#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// The terms all name the one topic "a", so the index has no dangling ids.
THelpFile FileWithTerms(const QStringList& terms) {
    THelpFile file;
    file.Topics.push_back(THelpTopic{QStringLiteral("a"), QStringLiteral("A"), {}});
    for (const QString& term : terms)
        file.Index.push_back(THelpIndexTerm{term, {QStringLiteral("a")}});
    return file;
}

// SortedIndex yields pointers, so the term texts are copied out while the file is alive.
QStringList SortedTerms(const THelpFile& file) {
    QStringList terms;
    for (const THelpIndexTerm* term : SortedIndex(file))
        terms << term->Term;
    return terms;
}

} // namespace

TEST(HelpPresentation, TopicTextIsEscapedAndKeepsItsSpaces) {
    const THelpTopic topic{QStringLiteral("t"),
                           QStringLiteral("<b>Masks</b> & wildcards"),
                           {{QStringLiteral("Fichiers Delphi   *.~ <i>x</i>"), false},
                            {QStringLiteral("first item"), true},
                            {QStringLiteral("second item"), true},
                            {QStringLiteral("after the list"), false}}};
    QTextDocument document;
    // Going through a QTextDocument shows what a reader would see. Unescaped, "<b>" would be taken
    // as markup and be missing from the plain text.
    document.setHtml(TopicHtml(topic));
    EXPECT_EQ(document.toPlainText().replace(QChar::Nbsp, QLatin1Char(' ')),
              QStringLiteral("<b>Masks</b> & wildcards\n"
                             "Fichiers Delphi   *.~ <i>x</i>\n"
                             "first item\nsecond item\n"
                             "after the list"));
    const QString html = TopicHtml(topic);
    // Neighbouring items share one list instead of getting a list each.
    EXPECT_EQ(html.count(QStringLiteral("<ul>")), 1);
    EXPECT_EQ(html.count(QStringLiteral("<li ")), 2);
}

TEST(HelpPresentation, IndexSortsWithoutRegardToCaseOrAccents) {
    // "école" and "ecole" compare as equal and keep the order they were given in. "Écran" comes
    // after them and before "Effacer", as "eco" < "ecr" < "eff" once accents and case are set
    // aside.
    EXPECT_EQ(
        SortedTerms(FileWithTerms({QStringLiteral("Fermer"), QStringLiteral("école"),
                                   QStringLiteral("Effacer"), QStringLiteral("ecole"),
                                   QStringLiteral("Écran"), QStringLiteral("*.*"),
                                   QStringLiteral("access key")})),
        (QStringList{QStringLiteral("*.*"), QStringLiteral("access key"), QStringLiteral("école"),
                     QStringLiteral("ecole"), QStringLiteral("Écran"), QStringLiteral("Effacer"),
                     QStringLiteral("Fermer")}));
}
