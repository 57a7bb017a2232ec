/*
 * Turns parsed help data into what the viewer shows: a topic into HTML, and the index into a
 * sorted list of pointers to the file's own terms. Neither function changes or keeps its input.
 */
#include "HelpPresentation.h"

#include <algorithm>

namespace {

QString Paragraph(const QString& tag, const QString& text) {
    // One arg call fills both, so a "%1" in the help text stays as written.
    return QStringLiteral("<%1 style=\"white-space: pre-wrap\">%2</%1>")
        .arg(tag, text.toHtmlEscaped());
}

// Case folded, accents dropped: the letters a reader looks an index up by.
QString SortKey(const QString& term) {
    QString key;
    // Form D splits "é" into "e" and a combining accent, which is then skipped.
    for (QChar c : term.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            key.append(c);
    }
    return key.toCaseFolded();
}

} // namespace

QString TopicHtml(const THelpTopic& topic) {
    QString html = QStringLiteral("<h2>%1</h2>").arg(topic.Title.toHtmlEscaped());
    bool inList = false;
    for (const THelpParagraph& paragraph : topic.Paragraphs) {
        // The list opens or closes only where the kind changes, so neighbouring items share one
        // list.
        if (paragraph.Item != inList) {
            html += paragraph.Item ? QStringLiteral("<ul>") : QStringLiteral("</ul>");
            inList = paragraph.Item;
        }
        html +=
            Paragraph(paragraph.Item ? QStringLiteral("li") : QStringLiteral("p"), paragraph.Text);
    }
    if (inList)
        html += QStringLiteral("</ul>");
    return html;
}

std::vector<const THelpIndexTerm*> SortedIndex(const THelpFile& file) {
    std::vector<std::pair<QString, const THelpIndexTerm*>> keyed;
    keyed.reserve(file.Index.size());
    // By reference: the pointers must lead into `file`, which has to outlive the result.
    for (const THelpIndexTerm& term : file.Index)
        keyed.emplace_back(SortKey(term.Term), &term);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const THelpIndexTerm*> sorted;
    sorted.reserve(keyed.size());
    for (const auto& [key, term] : keyed)
        sorted.push_back(term);
    return sorted;
}
