#include "NestedFills.h"

#include <QImage>

#include <algorithm>

namespace {

// The pixels of a 32-bit image, row by row.
class Rows {
public:
    explicit Rows(QImage& image) : bits_(image.bits()), stride_(image.bytesPerLine()) {}

    QRgb* Line(int y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }

    // Sets the pixels left <= x < right of the rows top <= y < bottom.
    void Fill(int top, int bottom, int left, int right, QRgb pixel) const {
        for (int y = top; y < bottom; ++y)
            std::fill(Line(y) + left, Line(y) + right, pixel);
    }

    // Sets the pixels of the rows top <= y < bottom that lie left of `from`
    // and from `to` on, up to `right`: the sides of a band, mostly a pixel
    // wide (rings of line size 1), which then take two stores a row.
    void Sides(int top, int bottom, int left, int from, int to, int right, QRgb pixel) const {
        if (from - left == 1 && right - to == 1) {
            for (int y = top; y < bottom; ++y) {
                QRgb* const line = Line(y);
                line[left] = pixel;
                line[to] = pixel;
            }
            return;
        }
        for (int y = top; y < bottom; ++y) {
            std::fill(Line(y) + left, Line(y) + from, pixel);
            std::fill(Line(y) + to, Line(y) + right, pixel);
        }
    }

private:
    uchar* bits_;
    qsizetype stride_;
};

} // namespace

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
    const Rows rows(image);
    for (std::size_t i = 0; i < fills_.size(); ++i) {
        const QRect& outer = fills_[i].area;
        const QRgb pixel = fills_[i].pixel;
        const int left = outer.left();
        const int right = outer.right() + 1;
        if (i + 1 == fills_.size()) {
            rows.Fill(outer.top(), outer.bottom() + 1, left, right, pixel);
            break;
        }
        // The band around the next fill: the rows above and below it whole,
        // and beside it what lies left and right of it.
        const QRect& inner = fills_[i + 1].area;
        rows.Fill(outer.top(), inner.top(), left, right, pixel);
        rows.Sides(inner.top(), inner.bottom() + 1, left, inner.left(), inner.right() + 1, right,
                   pixel);
        rows.Fill(inner.bottom() + 1, outer.bottom() + 1, left, right, pixel);
    }
    fills_.clear();
}
