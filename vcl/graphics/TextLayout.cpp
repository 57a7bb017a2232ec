/*
 * Lays a text out once, in the constructor, and afterwards measures or draws the result. Prefixes
 * and tabs are resolved first; the text is then split at its line ends into paragraphs, each a
 * QTextLayout that breaks itself into lines. Every line is placed at its final position in the
 * rectangle and its box is kept, so Extent needs only the boxes and Draw no offset.
 */
#include "TextLayout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>

namespace {

// Average character widths between two tab stops, as the platform's default.
constexpr int kTabStopCharacters = 8;

struct ShownText {
    QString Text;
    std::vector<int> Underlined; // positions in Text
};

// "&x" shows x underlined, "&&" one "&"; a lone "&" at the end shows nothing.
ShownText ResolvePrefixes(const QString& text) {
    ShownText shown;
    shown.Text.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index] != QLatin1Char('&')) {
            shown.Text += text[index];
            continue;
        }
        if (++index == text.size())
            break;
        // The length before the append is the position the character will take: "a&&b&c" becomes
        // "a&bc" with position 3 underlined.
        if (text[index] != QLatin1Char('&'))
            shown.Underlined.push_back(static_cast<int>(shown.Text.size()));
        shown.Text += text[index];
    }
    return shown;
}

// Centring wins when both flags are set. With left 10 and width 100, a line of 40 starts at 40
// centred and at 70 on the right; one of 120 starts at -10 on the right, outside the rectangle.
int AlignedLeft(const QRect& rect, int width, TTextFormat format) {
    if (format & DT_CENTER)
        return rect.left() + (rect.width() - width) / 2;
    if (format & DT_RIGHT)
        return rect.left() + rect.width() - width;
    return rect.left();
}

} // namespace

TTextLayout::TTextLayout(const QString& text, const QFont& font, const QRect& rect,
                         TTextFormat format, QPaintDevice* device) {
    if (text.isEmpty())
        return;
    ShownText shown = (format & DT_NOPREFIX) ? ShownText{text, {}} : ResolvePrefixes(text);
    const QFontMetrics metrics(font, device);
    QTextOption option;
    option.setWrapMode((format & DT_WORDBREAK) ? QTextOption::WordWrap : QTextOption::NoWrap);
    // A tab is replaced by a single character, so the underlined positions stay valid.
    if (format & DT_EXPANDTABS)
        option.setTabStopDistance(kTabStopCharacters * std::max(metrics.averageCharWidth(), 1));
    else
        shown.Text.replace(QLatin1Char('\t'), QLatin1Char(' '));

    QTextCharFormat underline;
    underline.setFontUnderline(true);
    // "\r\n" stands first so that the pair counts as one line end, not two.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    int y = rect.top();
    qsizetype start = 0;
    // Equality is let in so that a text ending in a line break gets its last, empty line: "a\n"
    // makes two lines.
    while (start <= shown.Text.size()) {
        const QRegularExpressionMatch end = lineEnd.match(shown.Text, start);
        const qsizetype stop = end.hasMatch() ? end.capturedStart() : shown.Text.size();
        auto paragraph =
            std::make_unique<QTextLayout>(shown.Text.mid(start, stop - start), font, device);
        paragraph->setTextOption(option);
        QList<QTextLayout::FormatRange> ranges;
        // Positions count from the start of the whole text, the ranges from that of the paragraph:
        // position 4 in a paragraph starting at 3 becomes 1.
        for (int position : shown.Underlined)
            if (position >= start && position < stop)
                ranges.append({static_cast<int>(position - start), 1, underline});
        paragraph->setFormats(ranges);

        paragraph->beginLayout();
        for (QTextLine line = paragraph->createLine(); line.isValid();
             line = paragraph->createLine()) {
            line.setLineWidth(std::max(rect.width(), 0));
            const int width = qRound(line.horizontalAdvance());
            const int left = AlignedLeft(rect, width, format);
            line.setPosition(QPointF(left, y));
            lineBoxes_.emplace_back(left, y, width, metrics.height());
            // y runs on across paragraphs by the same height as the boxes, so they adjoin without
            // gaps.
            y += metrics.height();
        }
        paragraph->endLayout();
        paragraphs_.push_back(std::move(paragraph));
        if (!end.hasMatch())
            break;
        start = end.capturedEnd();
    }
}

TTextLayout::~TTextLayout() = default;

QSize TTextLayout::Extent() const {
    int width = 0;
    for (const QRect& box : lineBoxes_)
        width = std::max(width, box.width());
    // bottom() is the last row inside, hence the 1: two lines of height 15 from top 5 end at row
    // 34 and give 30. Without lines, back() and front() must not be called.
    return {width,
            LineCount() == 0 ? 0 : lineBoxes_.back().bottom() + 1 - lineBoxes_.front().top()};
}

void TTextLayout::Draw(QPainter& painter) const {
    for (const auto& paragraph : paragraphs_)
        paragraph->draw(&painter, QPointF(0, 0));
}

QString WithoutPrefixes(const QString& text) {
    return ResolvePrefixes(text).Text;
}
