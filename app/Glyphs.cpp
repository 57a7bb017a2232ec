#include "Glyphs.h"

#include <controls/PixelArt.h>

QImage BroomGlyph() {
    // clang-format off
    static const QImage glyph = NormalAndDisabled(PixelArt({
        "............kk..",
        "...........kyok.",
        "..........kyok..",
        ".........kyok...",
        "........kyok....",
        ".......kyok.....",
        "......krrk......",
        ".....krrrk......",
        "....kkrrk.......",
        "...kkkkkk.......",
        "..kkkkakk.......",
        ".kkkkakkk.......",
        ".kkkakkak...a...",
        "kkkakkakk.a..a..",
        "kkakkakk.a.a...a",
        ".kkkkkk....a.a..",
    }),
        "kmryoa"); // the disabled look keeps the whole broom and the dust
    // clang-format on
    return glyph;
}

QImage GlobeGlyph() {
    // clang-format off
    static const QImage glyph = NormalAndDisabled(PixelArt({
        ".....kkkkkk.....",
        "...kkbboobbkk...",
        "..kboooobbobbk..",
        ".kbcoooobbooook.",
        ".kcbooooboooonk.",
        "kbbbooobbooooonk",
        "kbbbboobbbooobnk",
        "kbbbbboobboobbnk",
        "kbbbbbooobboobnk",
        "kbbbbbboobbobbnk",
        "kbbbbbboobbbbnnk",
        ".kbbbbbobbbbnnk.",
        ".kbbbbbobbbnnnk.",
        "..kbbbbbbnnnnk..",
        "...kkbnnnnnkk...",
        ".....kkkkkk.....",
    }),
        "ko"); // the disabled look keeps the outline and the land
    // clang-format on
    return glyph;
}
