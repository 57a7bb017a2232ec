#pragma once
// An off-screen picture: Width × Height pixels (32-bit RGB) and a canvas that
// draws on them. Created empty; a bitmap with a zero side holds no pixels and
// its canvas draws nothing. A size change gives a white picture of the new size.

#include "Canvas.h"

#include <QImage>

#include <memory>

class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Negative sizes count as 0.
    void SetWidth(int width);
    void SetHeight(int height);

    // Usable at any time; its ClipRect is the whole bitmap.
    TCanvas& Canvas();
    const TCanvas& Canvas() const;

    // The pixels, with everything drawn so far. Null while a side is 0.
    const QImage& Image() const;

private:
    class BitmapCanvas;

    void Resize(int width, int height);

    int width_ = 0;
    int height_ = 0;
    QImage image_;
    std::unique_ptr<BitmapCanvas> canvas_;
};
