/*
 * Finds a small picture in a larger image by trying it at every device pixel, and supplies both
 * sides of that comparison: a frame cut from a strip and a widget's painting. Alpha 0 links them:
 * the cutting writes it and the matching skips it.
 */
#include "Blocks.h"

#include <QWidget>

namespace {

bool MatchesAt(const QImage& shot, const QImage& picture, int scale, QPoint at) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = picture.pixel(x, y);
            if (qAlpha(colour) == 0)
                continue;
            for (int sy = 0; sy < scale; ++sy) {
                for (int sx = 0; sx < scale; ++sx) {
                    const QPoint device = at + QPoint(x * scale + sx, y * scale + sy);
                    // The mask drops alpha, so only the colour channels count. At scale 2, picture
                    // pixel (3, 1) covers device pixels (6, 2) to (7, 3) from `at`.
                    if ((shot.pixel(device) & 0xFFFFFF) != (colour & 0xFFFFFF))
                        return false;
                }
            }
        }
    }
    return true;
}

} // namespace

bool ShowsInBlocks(const QImage& shot, const QImage& picture, int scale) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const QSize size = argb.size() * scale;
    // A shot smaller than the scaled picture has no position to try and gives false.
    for (int y = 0; y + size.height() <= shot.height(); ++y) {
        for (int x = 0; x + size.width() <= shot.width(); ++x) {
            if (MatchesAt(shot, argb, scale, QPoint(x, y)))
                return true;
        }
    }
    return false;
}

QImage StripFrame(const QImage& strip, int count, int index) {
    const int width = strip.width() / count;
    // Read from the whole strip, so every frame uses the first frame's corner colour.
    const QRgb transparent = strip.pixel(0, strip.height() - 1);
    QImage frame =
        strip.copy(index * width, 0, width, strip.height()).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.pixel(x, y) == transparent)
                frame.setPixel(x, y, 0);
        }
    }
    return frame;
}

QImage Shot(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}
