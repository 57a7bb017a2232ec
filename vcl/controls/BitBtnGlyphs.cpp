#include "BitBtnGlyphs.h"

#include "PixelArt.h"

QImage CloseGlyph() {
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
        "kmoa");
    return glyph;
}

QImage HelpGlyph() {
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
        "kct");
    return glyph;
}
