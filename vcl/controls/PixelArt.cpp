/*
 * Turns rows of characters into 8-bit indexed images and derives the disabled look from such
 * pictures. The images built here share one 16-entry colour table, so an index means the same
 * colour in each and can be copied from one to another as it is. They start as all purple from
 * Blank(), and pixels are then set over that.
 */
#include "PixelArt.h"

#include <QColor>
#include <QList>

#include <cstring>
#include <iterator>

namespace {

struct PaletteEntry {
    char key;
    QRgb rgb;
};

// The 16 colours in the order of the classic palette; purple is the
// transparent colour, so '.' stands for it as well.
constexpr PaletteEntry kPalette[] = {
    {'k', 0xFF000000}, {'m', 0xFF800000}, {'g', 0xFF008000}, {'o', 0xFF808000},
    {'n', 0xFF000080}, {'p', 0xFF800080}, {'t', 0xFF008080}, {'s', 0xFFC0C0C0},
    {'a', 0xFF808080}, {'r', 0xFFFF0000}, {'l', 0xFF00FF00}, {'y', 0xFFFFFF00},
    {'b', 0xFF0000FF}, {'f', 0xFFFF00FF}, {'c', 0xFF00FFFF}, {'w', 0xFFFFFFFF},
};

// Positions in kPalette: these three must follow if its entries move.
constexpr int kPurple = 5;
constexpr int kGray = 8;
constexpr int kWhite = 15;

QList<QRgb> ColorTable() {
    QList<QRgb> table;
    for (const PaletteEntry& entry : kPalette)
        table << entry.rgb;
    return table;
}

int IndexOf(char key) {
    if (key == '.')
        return kPurple;
    for (int i = 0; i < int(std::size(kPalette)); ++i) {
        if (kPalette[i].key == key)
            return i;
    }
    // Only a build with assertions stops here; otherwise an unknown key becomes purple.
    Q_ASSERT_X(false, "PixelArt", "unknown colour key");
    return kPurple;
}

QImage Blank(int width, int height) {
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable(ColorTable());
    image.fill(kPurple);
    return image;
}

bool IsShape(QRgb rgb, const char* shapeKeys) {
    for (const char* key = shapeKeys; *key; ++key) {
        // Compares colours, not indices, so the picture may have another format.
        if (kPalette[IndexOf(*key)].rgb == rgb)
            return true;
    }
    return false;
}

} // namespace

QImage PixelArt(std::initializer_list<const char*> rows) {
    const int height = int(rows.size());
    // The first row sets the width; no rows give an empty image.
    const int width = height ? int(std::strlen(*rows.begin())) : 0;
    QImage image = Blank(width, height);
    int y = 0;
    for (const char* row : rows) {
        Q_ASSERT_X(int(std::strlen(row)) == width, "PixelArt", "rows of unequal length");
        for (int x = 0; x < width && row[x]; ++x)
            image.setPixel(x, y, IndexOf(row[x]));
        ++y;
    }
    return image;
}

QImage DisabledLook(const QImage& picture, const char* shapeKeys) {
    const int width = picture.width();
    const int height = picture.height();
    // Positions outside the picture count as no shape, which lets the loop ask for x - 1 at the
    // left edge.
    auto shape = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height &&
               IsShape(picture.pixel(x, y), shapeKeys);
    };
    QImage look = Blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A shape pixel at 4,3 turns gray and makes 5,4 white, unless 5,4 is shape too and so
            // gray.
            if (shape(x, y))
                look.setPixel(x, y, kGray);
            else if (shape(x - 1, y - 1))
                look.setPixel(x, y, kWhite);
        }
    }
    return look;
}

QImage NormalAndDisabled(const QImage& picture, const char* shapeKeys) {
    // pixelIndex() below needs an indexed image.
    const QImage normal = picture.convertToFormat(QImage::Format_Indexed8, ColorTable());
    const QImage disabled = DisabledLook(normal, shapeKeys);
    QImage strip = Blank(normal.width() * 2, normal.height());
    for (int y = 0; y < normal.height(); ++y) {
        for (int x = 0; x < normal.width(); ++x) {
            // With a picture 16 wide, pixel 3,5 fills 3,5 and 19,5 of the strip.
            strip.setPixel(x, y, normal.pixelIndex(x, y));
            strip.setPixel(normal.width() + x, y, disabled.pixelIndex(x, y));
        }
    }
    return strip;
}
