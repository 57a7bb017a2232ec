#include "Bitmap.h"

#include "PainterCanvas.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

// Keeps one painter on the image from the first drawing to the next time the
// pixels are read or the image is replaced, so that a whole rendering costs a
// single QPainter start. Reading ends the painting first: Qt images share
// their pixels on copy, and a copy taken mid-painting would change with them.
class TBitmap::BitmapCanvas : public TPainterCanvas {
public:
    explicit BitmapCanvas(TBitmap& bitmap)
        : TPainterCanvas(QGuiApplication::palette()), bitmap_(bitmap) {}

    void Finish() const {
        if (painter_.isActive())
            painter_.end();
    }

    TRect ClipRect() const override { return {0, 0, bitmap_.width_, bitmap_.height_}; }

    const QImage* Image() override {
        Finish();
        return bitmap_.image_.isNull() ? nullptr : &bitmap_.image_;
    }

protected:
    QPainter* Painter() override {
        if (!painter_.isActive() && !bitmap_.image_.isNull())
            painter_.begin(&bitmap_.image_);
        return painter_.isActive() ? &painter_ : nullptr;
    }

private:
    TBitmap& bitmap_;
    mutable QPainter painter_;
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
    canvas_->Finish();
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
