// Bitmap buttons on a screen of twice the density: the normal and the
// disabled frame alike drawn with each picture pixel a 2 x 2 block.

#include "Blocks.h"

#include <controls/BitBtn.h>
#include <controls/BitBtnGlyphs.h>
#include <controls/PixelArt.h>

#include <gtest/gtest.h>

namespace {

// The dots in the middle have the colour of the bottom-left corner, so StripFrame makes the hole
// transparent as well as the border, and what the button paints behind them is not compared.
QImage OwnStrip() {
    // clang-format off
    return NormalAndDisabled(PixelArt({
        "................",
        ".kkkkkkkkkkkkkk.",
        ".kyyyyyyyyyyyyk.",
        ".kyrrrrrrrrrryk.",
        ".kyrbbbbbbbbryk.",
        ".kyrbwwwwwwbryk.",
        ".kyrbwkkkkwbryk.",
        ".kyrbwk..kwbryk.",
        ".kyrbwk..kwbryk.",
        ".kyrbwkkkkwbryk.",
        ".kyrbwwwwwwbryk.",
        ".kyrbbbbbbbbryk.",
        ".kyrrrrrrrrrryk.",
        ".kyyyyyyyyyyyyk.",
        ".kkkkkkkkkkkkkk.",
        "................",
    }),
        "kb");
    // clang-format on
}

TEST(ButtonPictureAtDoubleDensity, NormalAndDisabledFramesAreExactBlocks) {
    const struct {
        const char* name;
        TBitBtnKind kind;
        QImage glyph; // the button's own, if any
        QImage shown;
    } rows[] = {
        {"own picture", TBitBtnKind::bkCustom, OwnStrip(), OwnStrip()},
        {"close", TBitBtnKind::bkClose, {}, CloseGlyph()},
        {"help", TBitBtnKind::bkHelp, {}, HelpGlyph()},
    };
    for (const auto& row : rows) {
        for (bool enabled : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (enabled ? ", enabled" : ", disabled"));
            // A new button for each case, so no kind, picture or enabled state carries over from
            // the one before.
            TBitBtn button(nullptr);
            button.SetBounds(0, 0, 100, 30);
            button.SetKind(row.kind);
            // Only the custom kind is given a picture; the other two rows must show the one that
            // comes with their kind.
            if (!row.glyph.isNull()) {
                button.SetCaption(QStringLiteral("&Nettoyer"));
                button.SetGlyph(row.glyph);
                button.SetNumGlyphs(2);
            }
            button.SetEnabled(enabled);
            // Frame 0 is the normal picture and frame 1 the disabled one. The last 2 is the scale
            // factor set in DoubleDensityMain.cpp and must change with it.
            EXPECT_TRUE(ShowsInBlocks(Shot(button), StripFrame(row.shown, 2, enabled ? 0 : 1), 2));
        }
    }
}

} // namespace
