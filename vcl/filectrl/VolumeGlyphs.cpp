/*
 * Maps a volume kind to a small pixmap drawn from XPM text built into the program. In each array
 * the first string gives width, height, number of colours and characters per pixel; then comes one
 * string per colour and one per row of pixels. So "16 16 6 1" announces 6 colour strings and 16
 * rows, 23 strings in all, and the counts must change together with the picture. The colour None
 * leaves a pixel transparent.
 */
#include "VolumeGlyphs.h"

namespace {

// clang-format off
const char* const fixedXpm[] = {
    "16 16 6 1",
    "  c None",
    ". c #000000",
    "w c #FFFFFF",
    "g c #C0C0C0",
    "d c #808080",
    "G c #00E000",
    "                ",
    "                ",
    "                ",
    "                ",
    " .............. ",
    " .wwwwwwwwwwwd. ",
    " .wggggggggggd. ",
    " .wggggggggggd. ",
    " .wgggggggGGgd. ",
    " .wggggggggggd. ",
    " .dddddddddddd. ",
    " .............. ",
    "                ",
    "                ",
    "                ",
    "                ",
};
// clang-format on

// clang-format off
const char* const removableXpm[] = {
    "16 16 5 1",
    "  c None",
    ". c #000000",
    "b c #2040C0",
    "l c #6080FF",
    "s c #C0C0C0",
    "                ",
    "                ",
    "                ",
    "                ",
    "                ",
    " ..........     ",
    " .llllllll......",
    " .bbbbbbbb.ssss.",
    " .bbbbbbbb.s.s..",
    " .bbbbbbbb.ssss.",
    " .bbbbbbbb......",
    " ..........     ",
    "                ",
    "                ",
    "                ",
    "                ",
};
// clang-format on

// clang-format off
const char* const networkXpm[] = {
    "16 16 7 1",
    "  c None",
    ". c #000000",
    "w c #FFFFFF",
    "g c #C0C0C0",
    "d c #808080",
    "G c #00E000",
    "c c #008080",
    "                ",
    "                ",
    " .............. ",
    " .wwwwwwwwwwwd. ",
    " .wggggggggggd. ",
    " .wgggggggGGgd. ",
    " .dddddddddddd. ",
    " .............. ",
    "       cc       ",
    "       cc       ",
    "       cc       ",
    " cccccccccccccc ",
    " cccccccccccccc ",
    "                ",
    "                ",
    "                ",
};
// clang-format on

// clang-format off
const char* const opticalXpm[] = {
    "16 16 5 1",
    "  c None",
    ". c #000000",
    "w c #FFFFFF",
    "s c #C0C0C0",
    "d c #80A0C0",
    "     ......     ",
    "   ..ssssss..   ",
    "  .sswwwwssss.  ",
    " .sswwwsssssss. ",
    " .swwsssssssss. ",
    ".ssssssssssssss.",
    ".ssssss..ssssss.",
    ".sssss.  .sssss.",
    ".sssss.  .sssss.",
    ".ssssss..ssssss.",
    ".ssssssssssssss.",
    " .sssssssssddd. ",
    " .ssssssssdddd. ",
    "  .ssssssdddd.  ",
    "   ..ssssss..   ",
    "     ......     ",
};
// clang-format on

// clang-format off
const char* const ramXpm[] = {
    "16 16 4 1",
    "  c None",
    ". c #000000",
    "g c #008000",
    "y c #E0C000",
    "                ",
    "                ",
    "                ",
    "                ",
    "................",
    ".gggggggggggggg.",
    ".g...g...g...gg.",
    ".g...g...g...gg.",
    ".g...g...g...gg.",
    ".gggggggggggggg.",
    ".gygygygygygygg.",
    "................",
    "                ",
    "                ",
    "                ",
    "                ",
};
// clang-format on

} // namespace

// Each picture made once, so that every entry of one kind shows the same
// pixmap and its icon is made only once.
QPixmap VolumeGlyph(TVolumeKind kind) {
    // The first call parses all five pictures, whichever kind it asks for. They are local statics
    // and not globals because a QPixmap needs the application object, so the first call must come
    // after that has been created.
    static const QPixmap fixed(fixedXpm);
    static const QPixmap removable(removableXpm);
    static const QPixmap network(networkXpm);
    static const QPixmap optical(opticalXpm);
    static const QPixmap ram(ramXpm);
    // Returning by value copies no pixels: a QPixmap shares its data, and the copies keep one
    // cacheKey until one of them is changed. There is no default case, so that the compiler can
    // warn when a new kind has no picture.
    switch (kind) {
    case TVolumeKind::Fixed:
        return fixed;
    case TVolumeKind::Removable:
        return removable;
    case TVolumeKind::Network:
        return network;
    case TVolumeKind::Optical:
        return optical;
    case TVolumeKind::Ram:
        return ram;
    }
    // Reached only by a value outside the cases above, which gets the fixed disk's picture.
    return fixed;
}
