/*
 * Turns two built-in XPM pictures into the pixmaps shown beside the tree's items, converting each
 * on its first request and handing out the same picture afterwards.
 */
#include "DirectoryListGlyphs.h"

namespace {

// clang-format off
const char* const closedFolderXpm[] = {
    "16 16 5 1",
    "  c None",
    ". c #000000",
    "l c #FFFF80",
    "y c #E0C000",
    "d c #808000",
    "                ",
    "                ",
    "  .....         ",
    " .lllll.        ",
    " .............. ",
    " .lyyyyyyyyyyy. ",
    " .yyyyyyyyyyyd. ",
    " .yyyyyyyyyyyd. ",
    " .yyyyyyyyyyyd. ",
    " .yyyyyyyyyyyd. ",
    " .yyyyyyyyyyyd. ",
    " .yyyyyyyyyyyd. ",
    " .yyyyyyyyyyyd. ",
    " .dddddddddddd. ",
    " .............. ",
    "                ",
};
// clang-format on

// clang-format off
const char* const openFolderXpm[] = {
    "16 16 4 1",
    "  c None",
    ". c #000000",
    "l c #FFFF80",
    "y c #E0C000",
    "                ",
    "                ",
    "  .....         ",
    " .yyyyy.        ",
    " .yyyyy.......  ",
    " .yyyyyyyyyyy.  ",
    " .yyy.......... ",
    " .yy.lllllllll. ",
    " .yy.llllllll.  ",
    " .y.llllllll.   ",
    " .y.lllllll.    ",
    " ..lllllll.     ",
    " .lllllll.      ",
    " .........      ",
    "                ",
    "                ",
};
// clang-format on

} // namespace

QPixmap OpenFolderGlyph() {
    // Static inside the function, so that it is built at the first call: a QPixmap needs the
    // application object, which does not exist yet when statics at namespace scope are built. The
    // copy returned shares its data.
    static const QPixmap glyph(openFolderXpm);
    return glyph;
}

QPixmap ClosedFolderGlyph() {
    static const QPixmap glyph(closedFolderXpm);
    return glyph;
}
