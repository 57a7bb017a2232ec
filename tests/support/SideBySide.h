#pragma once
// The same drawing twice: on a bitmap's canvas, and through a plain painter
// canvas on an image of the same size, both starting white and each keeping
// its state (brush, pen) from one drawing to the next, so that a test can
// check that the bitmap's way of painting gives the very same pixels.

#include <graphics/Bitmap.h>
#include <graphics/PainterCanvas.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstring>

class TSideBySide {
public:
    TSideBySide(int width, int height)
        : plain_(width, height, QImage::Format_RGB32), painter_(&plain_),
          canvas_(painter_, {0, 0, width, height}, QGuiApplication::palette()) {
        plain_.fill(Qt::white);
        bitmap_.SetWidth(width);
        bitmap_.SetHeight(height);
    }

    // Runs `draw` on the bitmap's canvas, then on the plain one.
    template <class Drawing> void Draw(const Drawing& draw) {
        draw(bitmap_.Canvas());
        draw(canvas_);
    }

    // Reads the bitmap, as a repaint does, and compares every bit: QImage's
    // own comparison passes over the unused byte of 32-bit RGB pixels.
    bool Same() const {
        const QImage& bitmap = bitmap_.Image();
        if (bitmap.size() != plain_.size() || bitmap.format() != plain_.format())
            return false;
        for (int y = 0; y < plain_.height(); ++y) {
            if (std::memcmp(bitmap.constScanLine(y), plain_.constScanLine(y),
                            static_cast<std::size_t>(plain_.width()) * 4) != 0)
                return false;
        }
        return true;
    }

private:
    TBitmap bitmap_;
    QImage plain_;
    QPainter painter_;
    TPainterCanvas canvas_;
};
