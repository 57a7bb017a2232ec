#include "BitBtnGlyphs.h"

#include "PixelArt.h"

QImage CloseGlyph() {
    // clang-format off
    static const QImage glyph = NormalAndDisabled(PixelArt({
        "....kkkkkkkk....",
        "....kgllllgk....",
        "....kkkkkkkk....",
        "................",
        "..kkkkkkkkkkkk..",
        "..kmwwwwwwwwsk..",
        "..kmmwwwwwwwsk..",
        "..kmomwwwwwwsk..",
        "..kmoomwwwwwsk..",
        "..kmoomwwwwwsk..",
        "..kmoymwwwwwsk..",
        "..kmoomwwwwwsk..",
        "..kmoomwwwwwsk..",
        "..kmomwwwwwwsk..",
        "..kmmsssssssak..",
        "..kmaaaaaaaaak..",
    }),
        "kmoa"); // the disabled look keeps the frame, the door and the floor
    // clang-format on
    return glyph;
}

QImage HelpGlyph() {
    // clang-format off
    static const QImage glyph = NormalAndDisabled(PixelArt({
        "................",
        ".....kkkkkk.....",
        "....kcccccck....",
        "...kcctkkcctk...",
        "...kctk..kcctk..",
        "...kkk...kcctk..",
        ".........kcctk..",
        "........kcctk...",
        ".......kcctk....",
        "......kcctk.....",
        "......kcctk.....",
        "......kkkkk.....",
        "................",
        "......kcctk.....",
        "......kcctk.....",
        "......kkkkk.....",
    }),
        "kct"); // the disabled look keeps the whole question mark
    // clang-format on
    return glyph;
}
