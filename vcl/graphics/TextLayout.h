#pragma once
// Text placed in a rectangle the way TCanvas::DrawText places it (see
// TextFormat.h for the flags). Lines end at "\r\n", "\n" or "\r" and, with
// DT_WORDBREAK, at word boundaries where the next word would pass the
// rectangle's right edge. Each line is aligned on its own; the first begins
// at the rectangle's top and each next one a font height lower. An empty text
// has no lines.

#include "TextFormat.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QTextLayout;

class TTextLayout {
public:
    // Lays out `text` in `font` for drawing on `device` (null: the screen).
    TTextLayout(const QString& text, const QFont& font, const QRect& rect, TTextFormat format,
                QPaintDevice* device = nullptr);
    ~TTextLayout();
    TTextLayout(const TTextLayout&) = delete;
    TTextLayout& operator=(const TTextLayout&) = delete;

    int LineCount() const { return static_cast<int>(lineBoxes_.size()); }
    // Each line's place: its text's width, one font height tall.
    const std::vector<QRect>& LineBoxes() const { return lineBoxes_; }
    // The widest line's width and the height of all lines.
    QSize Extent() const;

    // Draws the lines in the painter's pen, unclipped, underlines included.
    void Draw(QPainter& painter) const;

private:
    std::vector<std::unique_ptr<QTextLayout>> paragraphs_;
    std::vector<QRect> lineBoxes_;
};

// The text as shown without DT_NOPREFIX: each "&" that marks the next
// character left out, "&&" made one "&". What screen readers read of a caption.
QString WithoutPrefixes(const QString& text);
