#include "NestedFills.h"

#include <QImage>

#include <algorithm>

bool TNestedFills::Add(const QRect& area, const QColor& color) {
    if (area.isEmpty())
        return true;
    if (!fills_.empty() && !fills_.back().area.contains(area))
        return false;
    // An opaque colour as a 32-bit RGB image holds it.
    fills_.push_back({area, color.rgb()});
    return true;
}

void TNestedFills::WriteInto(QImage& image) {
    if (fills_.empty())
        return;
    // Every row crosses the band of one fill, or the last fill: there it
    // takes that fill's colour, and left and right of it the bands of the
    // fills around, the same on every row that reaches as deep. So the
    // deepest row is made once, and each row is a copy of it with its own
    // fill's colour across the middle.
    const QRect& whole = fills_.front().area;
    const int origin = whole.left();
    deepest_.resize(static_cast<std::size_t>(whole.width()));
    const auto span = [&](int left, int right, QRgb pixel) {
        std::fill(deepest_.begin() + (left - origin), deepest_.begin() + (right - origin), pixel);
    };
    for (std::size_t i = 0; i + 1 < fills_.size(); ++i) {
        const QRect& outer = fills_[i].area;
        const QRect& inner = fills_[i + 1].area;
        span(outer.left(), inner.left(), fills_[i].pixel);
        span(inner.right() + 1, outer.right() + 1, fills_[i].pixel);
    }
    span(fills_.back().area.left(), fills_.back().area.right() + 1, fills_.back().pixel);

    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const auto writeRow = [&](int y, const QRect& band, QRgb pixel) {
        QRgb* const line = reinterpret_cast<QRgb*>(bits + y * stride) + origin;
        const int left = band.left() - origin;
        const int right = band.right() + 1 - origin;
        std::copy(deepest_.begin(), deepest_.begin() + left, line);
        std::fill(line + left, line + right, pixel);
        std::copy(deepest_.begin() + right, deepest_.end(), line + right);
    };
    for (std::size_t i = 0; i < fills_.size(); ++i) {
        const QRect& outer = fills_[i].area;
        const QRgb pixel = fills_[i].pixel;
        if (i + 1 == fills_.size()) {
            for (int y = outer.top(); y <= outer.bottom(); ++y)
                writeRow(y, outer, pixel);
            break;
        }
        // The rows of this fill's band above and below the next fill.
        const QRect& inner = fills_[i + 1].area;
        for (int y = outer.top(); y < inner.top(); ++y)
            writeRow(y, outer, pixel);
        for (int y = inner.bottom() + 1; y <= outer.bottom(); ++y)
            writeRow(y, outer, pixel);
    }
    fills_.clear();
}
