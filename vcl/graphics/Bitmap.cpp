#include "Bitmap.h"

#include "NestedFills.h"
#include "PainterCanvas.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

// Opaque fills wait, and are written straight into the image as runs of
// fills one inside the other (NestedFills.h) before any other drawing and
// before the pixels are read: a gradient of concentric rectangles then writes
// each pixel once, with no painter. An opaque fill over every waiting fill
// hides them all: they are dropped unwritten. A new size starts with a fill
// waiting, white over the whole picture, and the pixels are allocated only
// when fills are written: a control that renders several times before it is
// first shown writes its picture once.
//
// Other drawing keeps one painter on the image until the pixels are read, the
// waiting fills are written or the image is replaced, so that a run of it
// costs a single QPainter start. Reading ends the painting first: Qt images
// share their pixels on copy, and a copy taken mid-painting would change with
// them.
class TBitmap::BitmapCanvas : public TPainterCanvas {
    static constexpr std::size_t kMostWaitingRuns = 4096;

public:
    explicit BitmapCanvas(TBitmap& bitmap)
        : TPainterCanvas(QGuiApplication::palette()), bitmap_(bitmap) {}

    void Finish() {
        WriteWaitingFills();
        if (painter_.isActive())
            painter_.end();
    }

    // Fills still waiting are dropped with the image they were meant for.
    void Drop() {
        waiting_.Clear();
        Finish();
    }

    TRect ClipRect() const override { return {0, 0, bitmap_.width_, bitmap_.height_}; }

    const QImage* Image() override {
        Finish();
        return bitmap_.image_.isNull() ? nullptr : &bitmap_.image_;
    }

    // A new picture of the bitmap's size, white.
    void StartWhite() {
        Drop();
        bitmap_.image_ = QImage();
        waiting_.Add(Whole(), Qt::white);
    }

protected:
    QPainter* Painter() override {
        WriteWaitingFills();
        return ActivePainter();
    }

    void Fill(const QRect& area, const QColor& color) override {
        // What lies outside the image is never painted, so only the part
        // inside decides the nesting.
        const QRect inside = area & Whole();
        if (inside.isEmpty())
            return;
        if (color.alpha() == 255) {
            // Fills side by side wait as runs of their own; so many of them
            // are written first, so that waiting stays small.
            if (waiting_.Runs() >= kMostWaitingRuns)
                WriteWaitingFills();
            waiting_.Add(inside, color);
            return;
        }
        WriteWaitingFills();
        ActivePainter()->fillRect(inside, color);
    }

private:
    QRect Whole() const { return {0, 0, bitmap_.width_, bitmap_.height_}; }

    QPainter* ActivePainter() {
        if (!painter_.isActive() && !bitmap_.image_.isNull())
            painter_.begin(&bitmap_.image_);
        return painter_.isActive() ? &painter_ : nullptr;
    }

    void WriteWaitingFills() {
        if (waiting_.IsEmpty())
            return;
        // The painter writes through the image's pixels too; it is started
        // again when next needed.
        if (painter_.isActive())
            painter_.end();
        // After a size change the image has no pixels until the fills are
        // first written, and the first of them covers the whole picture: none
        // of the new pixels is seen before it is written.
        if (bitmap_.image_.isNull())
            bitmap_.image_ = QImage(bitmap_.width_, bitmap_.height_, QImage::Format_RGB32);
        // Qt gives a null image when the memory cannot be had: nothing to
        // draw on, as for a bitmap with no pixels.
        if (bitmap_.image_.isNull()) {
            waiting_.Clear();
            return;
        }
        waiting_.WriteInto(bitmap_.image_);
    }

    TBitmap& bitmap_;
    QPainter painter_;
    TNestedFills waiting_;
};

TBitmap::TBitmap() : canvas_(std::make_unique<BitmapCanvas>(*this)) {}

TBitmap::~TBitmap() = default;

void TBitmap::SetWidth(int width) {
    Resize(std::max(width, 0), height_);
}

void TBitmap::SetHeight(int height) {
    Resize(width_, std::max(height, 0));
}

void TBitmap::Resize(int width, int height) {
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    canvas_->StartWhite();
}

TCanvas& TBitmap::Canvas() {
    return *canvas_;
}

const TCanvas& TBitmap::Canvas() const {
    return *canvas_;
}

const QImage& TBitmap::Image() const {
    canvas_->Finish();
    return image_;
}
