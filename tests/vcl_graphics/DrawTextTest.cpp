// DrawText: where its lines go (breaks, alignment, tabs, prefixes) and what
// it puts on real pixels (clip, colours, underline, background).

#include <RecordingCanvas.h>
#include <graphics/PainterCanvas.h>
#include <graphics/TextLayout.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// The alpha byte must be FF: pixels read from an RGB32 image are opaque, and qRgb() gives opaque
// values too, so colours can be compared directly.
constexpr QRgb kWhite = 0xFFFFFFFF;
// Measuring and drawing share this font. Expected positions come from its metrics rather than from
// fixed numbers, so the tests hold whichever font the system puts in its place.
const TFont kFont{QStringLiteral("MS Sans Serif"), -20, clBlack, true, false};

QFontMetrics Metrics() {
    return QFontMetrics(ToQFont(kFont));
}

int Advance(const QString& text) {
    return Metrics().horizontalAdvance(text);
}

// Draws on a white image of `size` through a painter canvas.
QImage Draw(const std::function<void(TCanvas&)>& draw, QSize size = {120, 60},
            const QPalette& palette = QPalette()) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    // The clip handed to the canvas is the whole image, so any narrower limit seen in a test comes
    // from the rectangle passed to DrawText.
    TPainterCanvas canvas(painter, {0, 0, size.width(), size.height()}, palette);
    // Set before the callback runs, so a callback that touches only the colour or the brush still
    // draws in kFont, and one that sets a font of its own replaces it.
    canvas.SetFont(kFont);
    draw(canvas);
    return image;
}

// The clear brush keeps the background white, so that Ink() finds only the glyphs and the
// underline. Callers that want a filled background go through Draw() instead.
QImage DrawText(const QString& text, const TRect& rect, TTextFormat format) {
    return Draw([&](TCanvas& canvas) {
        canvas.SetBrushStyle(TBrushStyle::bsClear);
        canvas.DrawText(text, rect, format);
    });
}

// The smallest rectangle holding every pixel that is not white.
QRect Ink(const QImage& image) {
    // Starts as a null rectangle, which takes on the first pixel united with it, so an all-white
    // image gives an empty result. The edges are inclusive: pixels at (3,4) and (6,5) give a 4 by
    // 2 rectangle with right() 6 and bottom() 5.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhite)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Counts exact matches only. Smoothed glyph edges have blended colours and are left out, which is
// why the tests ask for more than 20 pixels and not for an exact number.
int Count(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

} // namespace

TEST(TRecordingCanvas, KeepsTextOperationsAndPrintsThem) {
    TRecordingCanvas canvas;
    canvas.SetFontColor(clGray);
    canvas.DrawText(QStringLiteral("Outil"), {1, 1, 397, 29},
                    DT_CENTER | DT_EXPANDTABS | DT_WORDBREAK);
    // The format is kept as the combined bits: DT_CENTER 0x01, DT_WORDBREAK 0x10 and DT_EXPANDTABS
    // 0x40 make 0x51, and it prints in hexadecimal too.
    const std::vector<TCanvasOperation> expected = {
        CanvasOp::FontColor{clGray},
        CanvasOp::DrawText{QStringLiteral("Outil"), {1, 1, 397, 29}, 0x51},
    };
    EXPECT_EQ(canvas.Operations(), expected);
    std::ostringstream printed;
    for (const TCanvasOperation& op : canvas.Operations())
        printed << op << "; ";
    EXPECT_EQ(printed.str(), "FontColor(0x808080); DrawText(\"Outil\", 1, 1, 397, 29, 0x51); ");
}

TEST(TPainterCanvasText, FontColorChangesTheColourAloneAndSetFontTheWholeFont) {
    // The settings run after Draw() has set kFont and before the text is drawn, so each case
    // differs from the others only in what it sets.
    const auto draw = [](const std::function<void(TCanvas&)>& settings) {
        return Draw([&](TCanvas& canvas) {
            canvas.SetBrushStyle(TBrushStyle::bsClear);
            settings(canvas);
            canvas.DrawText(QStringLiteral("WWW"), {0, 0, 120, 60}, DT_LEFT);
        });
    };
    TFont red = kFont;
    // A TColor keeps red in its lowest byte and blue in its third, the reverse of QRgb, so
    // 0x0000FF is expected on the image as qRgb(0xFF, 0, 0).
    red.Color = 0x0000FF;
    const QImage whole = draw([&](TCanvas& canvas) { canvas.SetFont(red); });
    EXPECT_GT(Count(whole, qRgb(0xFF, 0, 0)), 20);
    // Whole images are compared, so a change in the size, weight or position of the letters would
    // fail as well as a wrong colour.
    EXPECT_EQ(draw([](TCanvas& canvas) { canvas.SetFontColor(0x0000FF); }), whole)
        << "the colour alone keeps the rest of the font";

    const QImage later = draw([](TCanvas& canvas) {
        canvas.SetFontColor(0x0000FF);
        canvas.SetFont(kFont);
    });
    EXPECT_EQ(Count(later, qRgb(0xFF, 0, 0)), 0) << "a font set afterwards brings its own colour";
}

TEST(TTextLayout, BreaksLinesAtLineEndsAndWithWordBreakAtWords) {
    const int pitch = Metrics().height();
    // The rectangles are one pixel wider than two words, so that "aaaa bbbb" fits and "cccc" has
    // to move on. The first line is expected to measure exactly those two words, without the blank
    // at which it was broken.
    const int twoWords = Advance(QStringLiteral("aaaa bbbb"));
    // In the row with mixed line ends, CR LF has to count as one break: taken as two it would add
    // an empty line and give five lines instead of four.
    const struct {
        const char* what;
        QString text;
        int width;
        TTextFormat format;
        std::vector<int> lineWidths;
    } rows[] = {
        {"words, no word break",
         QStringLiteral("aaaa bbbb cccc"),
         twoWords + 1,
         DT_LEFT,
         {Advance(QStringLiteral("aaaa bbbb cccc"))}},
        {"words broken to the width",
         QStringLiteral("aaaa bbbb cccc"),
         twoWords + 1,
         DT_WORDBREAK,
         {twoWords, Advance(QStringLiteral("cccc"))}},
        {"a word wider than the rectangle stays whole",
         QStringLiteral("abcdefghijkl"),
         10,
         DT_WORDBREAK,
         {Advance(QStringLiteral("abcdefghijkl"))}},
        {"CR LF, LF and CR each end a line",
         QStringLiteral("aa\r\nbbb\ncccc\rd"),
         500,
         DT_LEFT,
         {Advance(QStringLiteral("aa")), Advance(QStringLiteral("bbb")),
          Advance(QStringLiteral("cccc")), Advance(QStringLiteral("d"))}},
        {"an empty text has no lines", QString(), 500, DT_WORDBREAK, {}},
    };
    for (const auto& row : rows) {
        // The rectangle starts at (7, 9) and not at the origin, so a layout that forgot the offset
        // would be noticed.
        const TTextLayout layout(row.text, ToQFont(kFont), QRect(7, 9, row.width, 100), row.format);
        // Must stop the test on a mismatch, because the loop below uses the line number as an
        // index into lineWidths. For the empty text both counts are 0 and the loop does not run.
        ASSERT_EQ(layout.LineCount(), static_cast<int>(row.lineWidths.size())) << row.what;
        for (int line = 0; line < layout.LineCount(); ++line) {
            const QRect box = layout.LineBoxes()[line];
            // One pixel of tolerance leaves room for rounding, since the advances used here are
            // whole pixels. Left, top and height are compared exactly.
            EXPECT_NEAR(box.width(), row.lineWidths[line], 1) << row.what << ", line " << line;
            EXPECT_EQ(box.left(), 7) << row.what;
            EXPECT_EQ(box.top(), 9 + line * pitch) << row.what << ", first line at the top";
            EXPECT_EQ(box.height(), pitch) << row.what;
        }
    }
}

TEST(TTextLayout, AlignsEachLineOnItsOwn) {
    const QString text = QStringLiteral("aaaa bbbb cccc");
    // The 11 spare pixels keep the three alignments apart. If the first line is exactly 11
    // narrower than the rectangle, it starts at 5 when left aligned, at 10 when centred (11 / 2
    // rounds down) and at 16 when right aligned.
    const int width = Advance(QStringLiteral("aaaa bbbb")) + 11;
    const QRect rect(5, 0, width, 100);
    const struct {
        TTextFormat format;
        // Works from the width of the line's own box, so the shorter second line must get its own
        // offset and cannot reuse that of the first.
        std::function<int(int lineWidth)> left;
    } rows[] = {
        {DT_LEFT, [&](int) { return 5; }},
        {DT_RIGHT, [&](int w) { return 5 + width - w; }},
        {DT_CENTER, [&](int w) { return 5 + (width - w) / 2; }},
    };
    for (const auto& row : rows) {
        // Word break is added to every format to get two lines of different widths; with a single
        // line the test could not tell whether each is aligned on its own.
        const TTextLayout layout(text, ToQFont(kFont), rect, row.format | DT_WORDBREAK);
        ASSERT_EQ(layout.LineCount(), 2);
        for (const QRect& box : layout.LineBoxes())
            EXPECT_EQ(box.left(), row.left(box.width())) << "format " << row.format;
    }
}

TEST(TTextLayout, TabsGoToEveryEighthAverageCharacterOnlyWhenExpanded) {
    const QFontMetrics metrics = Metrics();
    // The rectangle is far wider than the text, so the width of the first box is that of the whole
    // text. front() needs at least one line, so the text must not be empty.
    const auto widthOf = [](const QString& text, TTextFormat format) {
        return TTextLayout(text, ToQFont(kFont), QRect(0, 0, 1000, 100), format)
            .LineBoxes()
            .front()
            .width();
    };
    // The tab opens the line, so it ends at the first stop, eight average widths in: with an
    // average of 9 pixels the "b" would begin at 72.
    EXPECT_NEAR(widthOf(QStringLiteral("\tb"), DT_EXPANDTABS),
                8 * metrics.averageCharWidth() + Advance(QStringLiteral("b")), 1);
    // Without the flag the tab takes up just as much room as one blank.
    EXPECT_NEAR(widthOf(QStringLiteral("\tb"), DT_LEFT), Advance(QStringLiteral(" b")), 1);
}

TEST(TTextLayout, PrefixesAsScreenReadersReadThem) {
    // Pairs are taken from the left: in "&&&x" the first two become one "&" and the third marks
    // the x and disappears. An "&" with nothing after it is dropped.
    const struct {
        const char* text;
        const char* shown;
    } rows[] = {
        {"&Nettoyer", "Nettoyer"}, {"Cl&ose", "Close"},
        {"a&&b", "a&b"},           {"&&&x", "&x"},
        {"trailing&", "trailing"}, {"", ""},
        {"none", "none"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(WithoutPrefixes(QString::fromUtf8(row.text)), QString::fromUtf8(row.shown))
            << row.text;
}

TEST(TPainterCanvasText, DrawsOnlyInsideTheRectangle) {
    // Wider than either rectangle, so the letters would run past the right edge if nothing cut
    // them off.
    const QString wide = QStringLiteral("WWWWWWWWWWWWWWWW");
    // A TRect holds edges, with right and bottom excluded, while QRect takes a width and height:
    // 10 to 40 by 10 to 25 becomes 30 by 15. The second rectangle starts outside the image, so
    // just its part from (0, 0) can show.
    const struct {
        TRect rect;
        QRect visible;
    } rows[] = {
        {{10, 10, 40, 25}, QRect(10, 10, 30, 15)},
        {{-20, -5, 30, 12}, QRect(0, 0, 30, 12)},
    };
    for (const auto& row : rows) {
        const QImage image = DrawText(wide, row.rect, DT_LEFT);
        const QRect ink = Ink(image);
        EXPECT_FALSE(ink.isEmpty());
        EXPECT_TRUE(row.visible.contains(ink))
            << "ink at " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    }
}

TEST(TPainterCanvasText, TheFirstLineHangsFromTheTopWhateverTheHeight) {
    // One rectangle is exactly one line high and the other 50 pixels. Text placed in the middle or
    // at the bottom of its rectangle would land at different heights and the images would differ.
    const QImage shallow =
        DrawText(QStringLiteral("Hg"), {0, 10, 120, 10 + Metrics().height()}, DT_LEFT);
    const QImage deep = DrawText(QStringLiteral("Hg"), {0, 10, 120, 60}, DT_LEFT);
    EXPECT_EQ(shallow, deep);
    const QRect ink = Ink(deep);
    EXPECT_GE(ink.top(), 10);
    // bottom() is the last row with ink, counted inclusively, so it must be strictly less than the
    // row where a second line would start.
    EXPECT_LT(ink.bottom(), 10 + Metrics().height());
}

TEST(TPainterCanvasText, WordBreakPutsTheNextWordOnTheNextLine) {
    const int pitch = Metrics().height();
    // Room for one word and two pixels more, so the second "iii" cannot fit beside the first.
    const int width = Advance(QStringLiteral("iii")) + 2;
    const QImage broken = DrawText(QStringLiteral("iii iii"), {0, 0, width, 60}, DT_WORDBREAK);
    const QRect ink = Ink(broken);
    // The first line covers rows 0 to pitch - 1, so ink at row pitch or further down can come only
    // from the second line.
    EXPECT_GE(ink.bottom(), pitch) << "the second word lies on the second line";
    EXPECT_LT(ink.right(), width);
    // Without word break the second word stays on the first line and is cut off at the right edge.
    const QImage oneLine = DrawText(QStringLiteral("iii iii"), {0, 0, width, 60}, DT_LEFT);
    EXPECT_LT(Ink(oneLine).bottom(), pitch);
}

// An ampersand marks the next letter, which is underlined; "&&" is one "&";
// with DT_NOPREFIX every "&" shows.
TEST(TPainterCanvasText, PrefixesUnderlineTheNextLetterUnlessNoPrefix) {
    const TRect rect{0, 0, 120, 60};
    const QImage plain = DrawText(QStringLiteral("H"), rect, DT_LEFT);
    const QImage marked = DrawText(QStringLiteral("&H"), rect, DT_LEFT);
    // The images must differ before it is worth asking where: were the underline missing, the
    // comparison of the letter below would pass all the same.
    ASSERT_NE(plain, marked);
    const QRect letter = Ink(plain);
    // Every row down to the foot of the H must match over the full width. This also shows that the
    // marker takes up no room, since the letter would otherwise be shifted.
    for (int y = 0; y <= letter.bottom(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            ASSERT_EQ(marked.pixel(x, y), plain.pixel(x, y))
                << "the letter itself at " << x << "," << y;
    EXPECT_GT(Ink(marked).bottom(), letter.bottom()) << "an underline below the letter";

    // Two ways to the same picture: the doubled "&" shrinks to one, and with DT_NOPREFIX a single
    // one is drawn as it stands. Neither may underline the b.
    EXPECT_EQ(DrawText(QStringLiteral("a&&b"), rect, DT_LEFT),
              DrawText(QStringLiteral("a&b"), rect, DT_NOPREFIX));
    const QImage shown = DrawText(QStringLiteral("&H"), rect, DT_NOPREFIX);
    // One and a half times the letter's width can be reached only if another character stands
    // beside it: for an H of 12 pixels, more than 18.
    EXPECT_GT(Ink(shown).width(), letter.width() * 3 / 2) << "the & is drawn";
    EXPECT_EQ(Ink(shown).bottom(), letter.bottom()) << "and nothing underlined";
}

TEST(TPainterCanvasText, DrawsInTheFontColourSystemColoursFromThePalette) {
    QPalette palette;
    // Sets just the one entry that clGrayText is expected to use, in a colour found nowhere else
    // in the picture. Reading another group or role would leave the count at 0.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x12, 0x34, 0x56));
    const auto draw = [&](TColor color) {
        return Draw(
            [&](TCanvas& canvas) {
                canvas.SetBrushStyle(TBrushStyle::bsClear);
                canvas.SetFontColor(color);
                canvas.DrawText(QStringLiteral("WWW"), {0, 0, 120, 60}, DT_LEFT);
            },
            {120, 60}, palette);
    };
    EXPECT_GT(Count(draw(0x0000FF), qRgb(0xFF, 0, 0)), 20);
    EXPECT_GT(Count(draw(clGrayText), qRgb(0x12, 0x34, 0x56)), 20);
}

TEST(TPainterCanvasText, ASolidBrushFillsBehindEachLineAClearOneNothing) {
    const int pitch = Metrics().height();
    const auto draw = [](TBrushStyle style) {
        return Draw([&](TCanvas& canvas) {
            // Blue lies in the high byte of a TColor, so 0xFF0000 is expected as qRgb(0, 0, 0xFF).
            canvas.SetBrushColor(0xFF0000);
            canvas.SetBrushStyle(style);
            canvas.DrawText(QStringLiteral("ab"), {10, 5, 110, 55}, DT_LEFT);
        });
    };
    const QImage solid = draw(TBrushStyle::bsSolid);
    // The fill covers the box of the line, not the rectangle given: with a top of 5 it runs from
    // row 5 to row 5 + pitch - 1 and is as wide as the text, though the rectangle goes on to (110,
    // 55).
    EXPECT_EQ(solid.pixel(10, 5), qRgb(0, 0, 0xFF)) << "the line's top left";
    EXPECT_EQ(solid.pixel(10, 5 + pitch - 1), qRgb(0, 0, 0xFF)) << "the line's bottom left";
    EXPECT_EQ(solid.pixel(10, 5 + pitch), kWhite) << "below the line";
    // One pixel beyond the measured width, to allow for rounding of the advance.
    EXPECT_EQ(solid.pixel(10 + Advance(QStringLiteral("ab")) + 1, 5), kWhite) << "beyond it";
    EXPECT_EQ(Count(draw(TBrushStyle::bsClear), qRgb(0, 0, 0xFF)), 0);
}
