#include "Bitmap.h"

#include "NestedFills.h"
#include "PainterCanvas.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

// Opaque fills wait, and are written straight into the image as a run of
// fills one inside the other (NestedFills.h) when a fill outside the last one
// comes, before any other drawing and before the pixels are read: a gradient
// of concentric rectangles then writes each pixel once, with no painter.
//
// Other drawing keeps one painter on the image until the pixels are read, the
// waiting fills are written or the image is replaced, so that a run of it
// costs a single QPainter start. Reading ends the painting first: Qt images
// share their pixels on copy, and a copy taken mid-painting would change with
// them.
class TBitmap::BitmapCanvas : public TPainterCanvas {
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

protected:
    QPainter* Painter() override {
        WriteWaitingFills();
        return ActivePainter();
    }

    void Fill(const QRect& area, const QColor& color) override {
        // What lies outside the image is never painted, so only the part
        // inside decides the nesting.
        const QRect inside = area & bitmap_.image_.rect();
        if (inside.isEmpty())
            return;
        if (color.alpha() == 255 && waiting_.Add(inside, color))
            return;
        WriteWaitingFills();
        if (color.alpha() == 255)
            waiting_.Add(inside, color);
        else
            ActivePainter()->fillRect(inside, color);
    }

private:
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
    canvas_->Drop();
    width_ = width;
    height_ = height;
    if (width == 0 || height == 0) {
        image_ = QImage();
        return;
    }
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::white);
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
