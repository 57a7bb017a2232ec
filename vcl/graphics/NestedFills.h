#pragma once
// Opaque fills put off and written together. They wait as runs: in a run each
// fill lies inside the one before, and the run is written as what shows of
// each, the band between it and the next and the last one whole, so that
// every pixel of the run is written once however deep the nesting goes (a
// gradient of concentric rectangles covers its area once instead of once a
// ring). A fill outside the last one starts a new run, written after the runs
// before it; a fill over every waiting fill hides them all, and they are
// dropped unwritten. The pixels come out as those of the fills painted one
// after another.

#include <QColor>
#include <QRect>

#include <cstddef>
#include <vector>

class QImage;

class TNestedFills {
public:
    // Takes `area` filled with the opaque `color`. An empty area fills
    // nothing.
    void Add(const QRect& area, const QColor& color);

    // Writes the waiting fills into `image`, of Format_RGB32 and holding
    // every area, and empties them. No painter may be active on the image.
    void WriteInto(QImage& image);

    // Drops the waiting fills unwritten.
    void Clear();

    bool IsEmpty() const { return fills_.empty(); }

    // How many runs wait: fills side by side make a run each.
    std::size_t Runs() const { return runStarts_.size(); }

private:
    struct Fill {
        QRect area;
        QRgb pixel;
    };

    // Writes the run of fills_[first, end).
    void WriteRun(QImage& image, std::size_t first, std::size_t end);

    // The waiting fills, and where each run starts among them; their memory
    // is kept for the next ones.
    std::vector<Fill> fills_;
    std::vector<std::size_t> runStarts_;
    // The smallest rectangle around every waiting fill.
    QRect bounds_;
    // The pixels of a row through a run's last fill, while writing.
    std::vector<QRgb> deepest_;
};
