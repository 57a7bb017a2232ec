#include "NestedFills.h"

#include <QImage>

#include <algorithm>

void TNestedFills::Add(const QRect& area, const QColor& color) {
    if (area.isEmpty())
        return;
    if (!fills_.empty() && area.contains(bounds_))
        Clear();
    if (fills_.empty() || !fills_.back().area.contains(area))
        runStarts_.push_back(fills_.size());
    // An opaque colour as a 32-bit RGB image holds it.
    fills_.push_back({area, color.rgb()});
    bounds_ |= area;
}

void TNestedFills::Clear() {
    fills_.clear();
    runStarts_.clear();
    bounds_ = QRect();
}

void TNestedFills::WriteInto(QImage& image) {
    for (std::size_t run = 0; run < runStarts_.size(); ++run) {
        const std::size_t end = run + 1 < runStarts_.size() ? runStarts_[run + 1] : fills_.size();
        WriteRun(image, runStarts_[run], end);
    }
    Clear();
}

void TNestedFills::WriteRun(QImage& image, std::size_t first, std::size_t end) {
    // Every row crosses the band of one fill, or the last fill: there it
    // takes that fill's colour, and left and right of it the bands of the
    // fills around, the same on every row that reaches as deep. So the
    // deepest row is made once, and each row is a copy of it with its own
    // fill's colour across the middle.
    const QRect& whole = fills_[first].area;
    const int origin = whole.left();
    deepest_.resize(static_cast<std::size_t>(whole.width()));
    const auto span = [&](int left, int right, QRgb pixel) {
        std::fill(deepest_.begin() + (left - origin), deepest_.begin() + (right - origin), pixel);
    };
    for (std::size_t i = first; i + 1 < end; ++i) {
        const QRect& outer = fills_[i].area;
        const QRect& inner = fills_[i + 1].area;
        span(outer.left(), inner.left(), fills_[i].pixel);
        span(inner.right() + 1, outer.right() + 1, fills_[i].pixel);
    }
    const Fill& deepest = fills_[end - 1];
    span(deepest.area.left(), deepest.area.right() + 1, deepest.pixel);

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
    for (std::size_t i = first; i < end; ++i) {
        const QRect& outer = fills_[i].area;
        const QRgb pixel = fills_[i].pixel;
        if (i + 1 == end) {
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
}
