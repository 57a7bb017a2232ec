/*
 * Turns the bytes of a help file into a THelpFile, or into one that holds nothing but an error.
 * Read fetches the bytes and hands them to Parse, which runs a fresh THelpParser over them line by
 * line. Each line is decoded, then goes to a directive handler or to the paragraph builder; both
 * add to the same file_, and text lands in the topic added last. A fault is thrown by Fail and
 * caught in Run, which drops what was built so far. The ids named by index terms are checked after
 * the last line.
 */
#include "HelpFile.h"

#include "RegularFile.h"

#include <QHash>
#include <QStringDecoder>

#include <optional>

namespace {

// Thrown inside the parser only; Parse turns it into the file's Error.
struct TParseFault {
    QString Message;
    // 0 when the fault belongs to no single line, as with a file without topics.
    int Line = 0;
};

bool IsIdCharacter(QChar c) {
    // Compared by range, since QChar::isLetter would also accept accented letters such as "é".
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') ||
           c == QLatin1Char('-') || c == QLatin1Char('.');
}

bool IsId(const QString& text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (!IsIdCharacter(c))
            return false;
    }
    return true;
}

// French quotation marks, held to the text by no-break spaces. A hostile
// file may hold a line of megabytes: a message quotes its start only.
QString Quoted(const QString& text) {
    constexpr qsizetype longest = 60;
    // A text of 60 characters is quoted whole; one of 61 becomes its first 59 and an ellipsis, 60
    // again.
    const QString shown = text.size() > longest ? text.left(longest - 1) + QChar(0x2026) : text;
    return QStringLiteral(u"«\u00A0%1\u00A0»").arg(shown);
}

// Splits "word rest" at the first run of spaces or tabs; rest is trimmed.
std::pair<QString, QString> FirstWord(const QString& text) {
    // "@topic intro  Two words" gives "@topic" and "intro  Two words"; Topic splits that rest
    // again into id and title. A blank text gives two empty strings, which the callers report as
    // missing parts.
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && !trimmed.at(end).isSpace())
        ++end;
    return {trimmed.left(end), trimmed.mid(end).trimmed()};
}

// Good for one Run: the line counter and the tables are not reset, and the finished file is moved
// out.
class THelpParser {
public:
    THelpFile Run(QByteArrayView bytes);

private:
    void Line(QByteArrayView raw);
    QString Decode(QByteArrayView raw) const;
    void Directive(const QString& line);
    void Title(const QString& rest);
    void Topic(const QString& rest);
    void Index(const QString& rest);
    void Text(const QString& line);
    void CheckIndex() const;
    [[noreturn]] void Fail(const QString& message, int line = -1) const;

    THelpFile file_;
    int line_ = 0;
    int titleLine_ = 0;
    QHash<QString, int> topicLines_; // id -> line of its @topic
    QHash<QString, int> termLines_;  // folded term -> line of its @index
    std::vector<int> indexLines_;    // line of each index term, in order
    // True only while the current topic has a paragraph that the next text line may extend; Text
    // relies on this when it calls back().
    bool paragraphOpen_ = false;
};

THelpFile THelpParser::Run(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    try {
        while (!bytes.isEmpty()) {
            ++line_;
            const qsizetype end = bytes.indexOf('\n');
            // The last line needs no newline: "a\nb" and "a\nb\n" both give two lines.
            Line(end < 0 ? bytes : bytes.first(end));
            bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
        }
        if (file_.Topics.empty())
            Fail(QStringLiteral("aucune rubrique"), 0);
        CheckIndex();
    } catch (const TParseFault& fault) {
        // A new object, so that no topic or term read before the fault reaches the caller.
        THelpFile failed;
        // Both values go into one arg call: a "%2" quoted from the file in the message is then not
        // taken for a placeholder.
        failed.Error = fault.Line > 0 ? QStringLiteral(u"ligne %1\u00A0: %2")
                                            .arg(QString::number(fault.Line), fault.Message)
                                      : fault.Message;
        failed.ErrorLine = fault.Line;
        return failed;
    }
    // Decided only now because @title may follow the topics. The check above guarantees a first
    // topic.
    if (file_.Title.isEmpty())
        file_.Title = file_.Topics.front().Title;
    return std::move(file_);
}

// Without a line the fault is on the one being read; 0 stands for no line, and CheckIndex passes
// an earlier one.
void THelpParser::Fail(const QString& message, int line) const {
    throw TParseFault{message, line < 0 ? line_ : line};
}

QString THelpParser::Decode(QByteArrayView raw) const {
    // Only the "\r" of a "\r\n" goes; any other one is refused below as the control character
    // U+000D.
    if (raw.endsWith('\r'))
        raw.chop(1);
    if (raw.contains('\0'))
        Fail(QStringLiteral("octet nul : ce n'est pas un fichier texte"));
    // Stateless makes a sequence cut off at the line's end an error instead of keeping it for a
    // later call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion happens on assignment to the QString, so hasError means something only after
    // this line.
    const QString line = decoder.decode(raw);
    if (decoder.hasError())
        Fail(QStringLiteral("texte qui n'est pas de l'UTF-8"));
    for (QChar c : line) {
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\t'))
            Fail(QStringLiteral("caractère de contrôle U+%1")
                     .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0')));
    }
    return line;
}

void THelpParser::Line(QByteArrayView raw) {
    const QString line = Decode(raw);
    // The doubled marks must be tested before the single ones, or "@@topic" would be an unknown
    // directive instead of the text "@topic". Marks count only in the first column. A comment line
    // falls through all branches and leaves an open paragraph open.
    if (line.startsWith(QLatin1String("@@")) || line.startsWith(QLatin1String("##")))
        Text(line.mid(1));
    else if (line.startsWith(QLatin1Char('@')))
        Directive(line);
    else if (!line.startsWith(QLatin1Char('#')))
        Text(line);
}

void THelpParser::Directive(const QString& line) {
    // Also keeps Text from extending a paragraph of a topic that has just been started and has
    // none yet.
    paragraphOpen_ = false;
    const auto [word, rest] = FirstWord(line);
    if (word == QLatin1String("@topic"))
        Topic(rest);
    else if (word == QLatin1String("@index"))
        Index(rest);
    else if (word == QLatin1String("@title"))
        Title(rest);
    else
        Fail(QStringLiteral("directive inconnue %1").arg(Quoted(word)));
}

void THelpParser::Title(const QString& rest) {
    if (titleLine_ > 0)
        Fail(QStringLiteral("titre de l'aide déjà donné ligne %1").arg(titleLine_));
    if (rest.isEmpty())
        Fail(QStringLiteral("titre de l'aide manquant"));
    titleLine_ = line_;
    file_.Title = rest;
}

void THelpParser::Topic(const QString& rest) {
    const auto [id, title] = FirstWord(rest);
    if (id.isEmpty())
        Fail(QStringLiteral("identifiant de rubrique manquant"));
    if (!IsId(id))
        Fail(QStringLiteral("identifiant de rubrique incorrect %1").arg(Quoted(id)));
    if (title.isEmpty())
        Fail(QStringLiteral("titre de la rubrique %1 manquant").arg(Quoted(id)));
    if (const auto found = topicLines_.constFind(id); found != topicLines_.constEnd())
        Fail(QStringLiteral("rubrique %1 déjà définie ligne %2")
                 .arg(Quoted(id), QString::number(*found)));
    topicLines_.insert(id, line_);
    file_.Topics.push_back(THelpTopic{id, title, {}});
}

void THelpParser::Index(const QString& rest) {
    // "a = b = c" gives the term "a = b" and the id "c".
    const qsizetype equals = rest.lastIndexOf(QLatin1Char('='));
    if (equals < 0)
        Fail(QStringLiteral("%1 manquant dans l'entrée d'index").arg(Quoted(QStringLiteral("="))));
    const QString term = rest.left(equals).trimmed();
    if (term.isEmpty())
        Fail(QStringLiteral("terme d'index vide"));
    const QString folded = term.toCaseFolded();
    if (const auto found = termLines_.constFind(folded); found != termLines_.constEnd())
        Fail(QStringLiteral("terme d'index %1 déjà défini ligne %2")
                 .arg(Quoted(term), QString::number(*found)));

    THelpIndexTerm entry{term, {}};
    // Empty parts are kept by split and fail IsId, so "x =" and "x = a," are both faults and an
    // accepted term names at least one topic.
    for (const QString& part : rest.mid(equals + 1).split(QLatin1Char(','))) {
        const QString id = part.trimmed();
        if (!IsId(id))
            Fail(QStringLiteral("identifiant de rubrique incorrect %1 dans l'index")
                     .arg(Quoted(id)));
        if (entry.TopicIds.contains(id))
            Fail(QStringLiteral("rubrique %1 nommée deux fois par le même terme").arg(Quoted(id)));
        entry.TopicIds.append(id);
    }
    termLines_.insert(folded, line_);
    // Pushed together with the entry: CheckIndex uses the same position in both lists.
    indexLines_.push_back(line_);
    file_.Index.push_back(std::move(entry));
}

void THelpParser::Text(const QString& line) {
    const QString text = line.trimmed();
    if (text.isEmpty()) {
        paragraphOpen_ = false;
        return;
    }
    if (file_.Topics.empty())
        Fail(QStringLiteral("texte avant la première rubrique"));
    std::vector<THelpParagraph>& paragraphs = file_.Topics.back().Paragraphs;
    // An item starts a paragraph even while one is open, and the plain lines after it join it: "-
    // one" then "two" gives the item "one two". A lone "-" has lost its space to the trimming and
    // is plain text.
    if (text.startsWith(QLatin1String("- ")))
        paragraphs.push_back(THelpParagraph{text.mid(2).trimmed(), true});
    else if (paragraphOpen_)
        paragraphs.back().Text += QLatin1Char(' ') + text;
    else
        paragraphs.push_back(THelpParagraph{text, false});
    paragraphOpen_ = true;
}

// Index terms may name topics defined after them, so they are checked last.
void THelpParser::CheckIndex() const {
    for (std::size_t i = 0; i < file_.Index.size(); ++i) {
        for (const QString& id : file_.Index[i].TopicIds) {
            if (!topicLines_.contains(id))
                Fail(QStringLiteral("l'index nomme la rubrique inconnue %1").arg(Quoted(id)),
                     indexLines_[i]);
        }
    }
}

} // namespace

// Ids are compared exactly, case included. The pointer leads into Topics and is good only while
// that list stays alive and unchanged.
const THelpTopic* THelpFile::Topic(const QString& id) const {
    for (const THelpTopic& topic : Topics) {
        if (topic.Id == id)
            return &topic;
    }
    return nullptr;
}

THelpFile THelpFile::Parse(QByteArrayView bytes) {
    return THelpParser().Run(bytes);
}

THelpFile THelpFile::Read(const QString& path) {
    TFileContents contents = ReadRegularFile(path, kMaxSize);
    if (!contents.Error.isEmpty()) {
        // ErrorLine stays 0, as a file that could not be read has no line to blame.
        THelpFile failed;
        failed.Error = contents.Error;
        return failed;
    }
    return Parse(contents.Bytes);
}
