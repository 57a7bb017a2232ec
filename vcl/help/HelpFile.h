#pragma once
// A help file: topics with a title and text, and index terms leading to them.
//
// The format is plain UTF-8 text, one statement per line ("\n" or "\r\n"; a
// leading byte-order mark is skipped):
//
//   @title <window title>              once at most; by default the first
//                                      topic's title
//   @topic <id> <title>                starts a topic; the lines up to the
//                                      next @topic are its text
//   @index <term> = <id>[, <id>...]    an index term and the topics it names,
//                                      in that order
//   # comment                          ignored
//
// A topic's id is made of ASCII letters, digits, "_", "-" and "."; ids are
// unique and compared exactly. An index term is unique without regard to case
// and may name topics defined later in the file; it ends at the line's last
// "=", so it may hold one itself.
//
// In a topic's text, blank lines (and directives) separate paragraphs, and
// consecutive lines join into one paragraph with a space; a line beginning
// with "- " starts a list item. Spaces inside a line are kept as written. A
// text line that must begin with "@" or "#" doubles it ("@@", "##").
//
// Reading stops at the first fault and reports it as a French text naming the
// line: text before the first topic, an unknown directive, a missing or
// malformed id, title or term, a duplicate id or term, an index naming an
// unknown topic, a NUL byte, another control character (tab aside) or bytes
// that are not UTF-8, and a file with no topic at all.

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

// One paragraph of a topic's text.
struct THelpParagraph {
    QString Text;
    bool Item = false; // a list item rather than a plain paragraph
    friend bool operator==(const THelpParagraph&, const THelpParagraph&) = default;
};

struct THelpTopic {
    QString Id;
    QString Title;
    std::vector<THelpParagraph> Paragraphs;
};

struct THelpIndexTerm {
    QString Term;
    QStringList TopicIds; // never empty; each names a topic of the file
};

struct THelpFile {
    QString Title;
    std::vector<THelpTopic> Topics;    // in the order of the file
    std::vector<THelpIndexTerm> Index; // in the order of the file
    // Empty when the file was read without fault; otherwise what went wrong,
    // and the file holds nothing else.
    QString Error;
    int ErrorLine = 0; // 1-based; 0 when the fault is not on one line

    bool Ok() const { return Error.isEmpty(); }
    // The topic with this id, or null.
    const THelpTopic* Topic(const QString& id) const;

    // Reads the file at `path`. Only a regular file of at most kMaxSize bytes is
    // read; a missing file, a folder, a fifo or a device, a file that cannot be
    // opened and a larger file are reported in Error, without blocking.
    static THelpFile Read(const QString& path);
    static THelpFile Parse(QByteArrayView bytes);

    static constexpr qsizetype kMaxSize = 4 * 1024 * 1024;
};
