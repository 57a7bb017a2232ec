#include "Glyphs.h"

#include <controls/PixelArt.h>

QImage BroomGlyph() {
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
        "kmryoa");
    return glyph;
}

QImage GlobeGlyph() {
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
        "ko");
    return glyph;
}
