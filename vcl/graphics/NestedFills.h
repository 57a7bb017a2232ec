#pragma once
// Opaque fills put off and written together: a run of them, each lying
// inside the one before, is written as what shows of each, the band between
// it and the next and the last one whole, so that every pixel of the run is
// written once however deep the nesting goes (a gradient of concentric
// rectangles covers its area once instead of once a ring). The pixels come
// out as those of the fills painted one after another.

#include <QColor>
#include <QRect>

#include <vector>

class QImage;

class TNestedFills {
public:
    // Takes `area` filled with the opaque `color` into the run when the run
    // is empty or `area` lies inside its last fill, and says whether it did;
    // otherwise the run must be written first. An empty area is taken and
    // fills nothing.
    bool Add(const QRect& area, const QColor& color);

    // Writes the run into `image`, of Format_RGB32 and holding every area,
    // and empties it. No painter may be active on the image.
    void WriteInto(QImage& image);

    // Whether an opaque fill of `area` would hide every pixel of the run.
    bool IsCoveredBy(const QRect& area) const {
        return !fills_.empty() && area.contains(fills_.front().area);
    }

    // Drops the run unwritten.
    void Clear() { fills_.clear(); }

    bool IsEmpty() const { return fills_.empty(); }

private:
    struct Fill {
        QRect area;
        QRgb pixel;
    };

    // The run; its memory is kept for the next one.
    std::vector<Fill> fills_;
    // The pixels of a row through the last fill, while writing.
    std::vector<QRgb> deepest_;
};
