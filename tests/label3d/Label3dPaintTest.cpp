// What the 3D label draws: the shades of each style in their order, colours
// and offsets, then the face; on the recording canvas and on real pixels.

#include "Label3dProbe.h"

#include <RecordingCanvas.h>
#include <core/ParentColor.h>

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

using Ops = std::vector<TCanvasOperation>;
using CanvasOp::BrushColor;
using CanvasOp::BrushStyle;
using CanvasOp::DrawText;
using CanvasOp::FillRect;
using CanvasOp::Font;
using CanvasOp::FontColor;

// Three colours that differ from one another, so a recorded FontColor tells which drawing it
// belongs to. The face's colour reaches the label through kFont.
constexpr TColor kFace = 0x123456;
constexpr TColor kRightBottom = 0x111111;
constexpr TColor kLeftTop = 0x222222;
const TFont kFont{QStringLiteral("Times New Roman"), -16, kFace, false, true};
const QString kCaption = QStringLiteral("&Fichiers");
// DT_LEFT is 0, so the value is DT_EXPANDTABS, 0x40, plus DT_WORDBREAK, 0x10.
constexpr TTextFormat kLeftFlags = DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK; // 0x50

// Calls Paint directly on a canvas as large as the label's client area, so the order of drawing
// can be compared without showing a window.
Ops Painted(Label3dProbe& label) {
    TRecordingCanvas canvas(label.ClientRect());
    label.Paint(canvas);
    return canvas.Operations();
}

// A label of 100 × 20 with distinct colours everywhere.
class Label3dPaintTest : public ::testing::Test {
protected:
    // The offsets 3 and 4 differ from each other and from the defaults 5 and -5, so swapped or
    // ignored offsets would show in the rectangles.
    Label3dPaintTest() : label(nullptr) {
        label.SetAutoSize(false);
        label.SetBounds(0, 0, 100, 20);
        label.SetCaption(kCaption);
        label.SetFont(kFont);
        label.SetAShadeRightBottom(kRightBottom);
        label.SetAShadeLeftTop(kLeftTop);
        label.SetAHShadeOffSet(3);
        label.SetAVShadeOffSet(4);
    }

    // The caption is expected with its "&" still in it: the label passes the text on unchanged,
    // and the format flags decide how the mark is treated.
    DrawText Text(TRect rect, TTextFormat format = kLeftFlags) const {
        return DrawText{kCaption, rect, format};
    }

    Label3dProbe label;
};

} // namespace

TEST_F(Label3dPaintTest, EachStyleDrawsItsShadesInOrderThenTheFace) {
    // Resit3d and Raised3d draw the same two shades with the colours exchanged, one pixel down and
    // right, then one pixel up and left, whatever the offsets are. Only Shadowed3d uses the
    // offsets: {0, 0, 100, 20} moved by 3 and 4 becomes {3, 4, 103, 24}.
    const struct {
        T3DEffect style;
        Ops shades;
    } rows[] = {
        {T3DEffect::Normal3d, {}},
        {T3DEffect::Resit3d,
         {FontColor{kLeftTop}, Text({1, 1, 101, 21}), FontColor{kRightBottom},
          Text({-1, -1, 99, 19})}},
        {T3DEffect::Raised3d,
         {FontColor{kRightBottom}, Text({1, 1, 101, 21}), FontColor{kLeftTop},
          Text({-1, -1, 99, 19})}},
        {T3DEffect::Shadowed3d, {FontColor{kRightBottom}, Text({3, 4, 103, 24})}},
    };
    for (const auto& row : rows) {
        label.SetAStyle3D(row.style);
        // Brush and font are set once for all drawings; after that only the font colour changes.
        // The face comes last, so that it lies over its shades.
        Ops expected = {BrushStyle{TBrushStyle::bsClear}, Font{kFont}};
        expected.insert(expected.end(), row.shades.begin(), row.shades.end());
        expected.push_back(FontColor{kFace});
        expected.push_back(Text({0, 0, 100, 20}));
        EXPECT_EQ(Painted(label), expected) << "style " << static_cast<int>(row.style);
    }
}

TEST_F(Label3dPaintTest, TheTitleOfTheWindow) {
    Label3dProbe title(nullptr);
    const QString caption = QStringLiteral("Outil de nettoyage de Fichiers inutilisés");
    const TFont font{QStringLiteral("Times New Roman"), -24, clMaroon, true, true};
    title.SetBounds(28, 18, 396, 28);
    title.SetAlignment(TAlignment::taCenter);
    title.SetAutoSize(false);
    title.SetCaption(caption);
    title.SetFont(font);
    title.SetAStyle3D(T3DEffect::Raised3d);
    // The shade colours were never set here, so the defaults clGray and clWhite appear. The
    // rectangles start from 0, not from the label's place at (28, 18), and 0x51 is 0x50 with
    // DT_CENTER added.
    const Ops expected = {
        BrushStyle{TBrushStyle::bsClear},
        Font{font},
        FontColor{clGray},
        DrawText{caption, {1, 1, 397, 29}, 0x51},
        FontColor{clWhite},
        DrawText{caption, {-1, -1, 395, 27}, 0x51},
        FontColor{clMaroon},
        DrawText{caption, {0, 0, 396, 28}, 0x51},
    };
    EXPECT_EQ(Painted(title), expected);
}

TEST_F(Label3dPaintTest, AlignmentAndAccessMarksChooseTheFlagsOfEveryDrawing) {
    // Centring adds 1 and right alignment 2 to the base 0x50. Turning the access marks off adds
    // DT_NOPREFIX, 0x800, which gives 0x850 and 0x851.
    const struct {
        TAlignment alignment;
        bool showAccelChar;
        TTextFormat flags;
    } rows[] = {
        {TAlignment::taLeftJustify, true, 0x50},  {TAlignment::taCenter, true, 0x51},
        {TAlignment::taRightJustify, true, 0x52}, {TAlignment::taLeftJustify, false, 0x850},
        {TAlignment::taCenter, false, 0x851},
    };
    label.SetAStyle3D(T3DEffect::Raised3d);
    for (const auto& row : rows) {
        label.SetAlignment(row.alignment);
        label.SetShowAccelChar(row.showAccelChar);
        int drawings = 0;
        for (const TCanvasOperation& op : Painted(label)) {
            if (const auto* text = std::get_if<DrawText>(&op)) {
                ++drawings;
                EXPECT_EQ(text->Format, row.flags) << "flags 0x" << std::hex << row.flags;
            }
        }
        // Two shades and the face; the count makes sure that the flags were compared for all
        // three.
        EXPECT_EQ(drawings, 3);
    }
}

TEST_F(Label3dPaintTest, DisabledOnlyTheFaceTurnsGrey) {
    QWidget parent;
    label.setParent(&parent);
    label.SetAStyle3D(T3DEffect::Raised3d);
    label.SetEnabled(false);
    // The shades keep their colours; clGrayText replaces the font's colour for the face alone.
    const Ops expected = {
        BrushStyle{TBrushStyle::bsClear},
        Font{kFont},
        FontColor{kRightBottom},
        Text({1, 1, 101, 21}),
        FontColor{kLeftTop},
        Text({-1, -1, 99, 19}),
        FontColor{clGrayText},
        Text({0, 0, 100, 20}),
    };
    EXPECT_EQ(Painted(label), expected);

    // The other way round: the label's own setting is on again, and only the parent is disabled.
    parent.setEnabled(false);
    label.SetEnabled(true);
    EXPECT_EQ(Painted(label), expected) << "a disabled parent disables the label too";
    // The label is a member of the fixture, while a QWidget deletes its children when it is
    // destroyed. It must leave the local parent before that goes out of scope.
    label.setParent(nullptr);
}

TEST_F(Label3dPaintTest, AnOpaqueLabelFillsWithItsOwnColourFirst) {
    QWidget parent;
    SetInheritedColor(&parent, 0x445566);
    label.setParent(&parent);
    // Delivers what is waiting for the label, so a parent colour that came by a posted event would
    // already have arrived before the painting.
    QCoreApplication::sendPostedEvents(&label);
    label.SetTransparent(false);
    // The solid fill must come before the brush is cleared for the text, and it covers the whole
    // client area. With no style set, the face is the only drawing.
    Ops expected = {BrushColor{clWindow},
                    BrushStyle{TBrushStyle::bsSolid},
                    FillRect{{0, 0, 100, 20}},
                    BrushStyle{TBrushStyle::bsClear},
                    Font{kFont},
                    FontColor{kFace},
                    Text({0, 0, 100, 20})};
    EXPECT_EQ(Painted(label), expected) << "clWindow, not the parent's colour";

    label.SetColor(0x00FFFF);
    // Only the fill colour may differ from the first painting; the other operations stay as they
    // were.
    expected[0] = BrushColor{0x00FFFF};
    EXPECT_EQ(Painted(label), expected);
    label.setParent(nullptr);
}

TEST_F(Label3dPaintTest, TheCaptionGoesWholeToEveryDrawing) {
    QString caption;
    // Each round adds ten characters, so the loop stops at exactly 600.
    while (caption.size() < 600)
        caption += QStringLiteral("nettoyage ");
    label.SetCaption(caption);
    label.SetAStyle3D(T3DEffect::Shadowed3d);
    // Shadowed3d draws the text twice, as shadow and as face, and both must carry the full
    // caption.
    for (const TCanvasOperation& op : Painted(label)) {
        if (const auto* text = std::get_if<DrawText>(&op)) {
            EXPECT_EQ(text->Text, caption);
        }
    }
}

// Real pixels: the shades stand where their offsets put them, cut at the
// label's edges; a long caption breaks into lines whatever WordWrap says.
class Label3dPixelsTest : public ::testing::Test {
protected:
    // The lowest byte of a TColor is red, so 0x0000FF gives a red face and 0xFF0000 a blue shade,
    // on opaque white. Where relies on this to tell them apart. The offsets stay at their
    // defaults, 5 and -5.
    Label3dPixelsTest() {
        parent.resize(300, 200);
        label = new TmyLabel3d(&parent);
        label->SetAutoSize(false);
        label->SetBounds(10, 10, 200, 60);
        label->SetTransparent(false);
        label->SetColor(clWhite);
        label->SetFont({QStringLiteral("MS Sans Serif"), -40, 0x0000FF, true, false});
        label->SetAShadeRightBottom(0xFF0000);
    }

    QImage Shown() {
        parent.show();
        // An ASSERT cannot be used in a function that returns a value, so a failure here is
        // recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
        return label->grab().toImage();
    }

    // The box of the pixels where `channel` of the two stands out.
    static QRect Where(const QImage& image, bool red) {
        // Starts empty and grows by each matching pixel, so it stays empty when the colour is
        // absent. White fails the limits because all its channels are high, and so does a pale
        // edge such as (255, 128, 128); only strongly coloured pixels count.
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const int strong = red ? c.red() : c.blue();
                const int weak = red ? c.blue() : c.red();
                if (strong > 160 && weak < 100 && c.green() < 100) {
                    box |= QRect(x, y, 1, 1);
                }
            }
        return box;
    }

    QWidget parent;
    TmyLabel3d* label = nullptr;
};

TEST_F(Label3dPixelsTest, TheShadowLiesFivePixelsRightAndUpCutAtTheTop) {
    label->SetFont({QStringLiteral("MS Sans Serif"), -20, 0x0000FF, true, false});
    label->SetCaption(QStringLiteral("HH"));
    label->SetAStyle3D(T3DEffect::Shadowed3d);
    const QImage image = Shown();
    const QRect face = Where(image, true);
    const QRect shadow = Where(image, false);
    ASSERT_FALSE(face.isEmpty());
    ASSERT_FALSE(shadow.isEmpty());
    // Without this the shadow would fit whole into the label and the checks of the cut below would
    // mean nothing.
    ASSERT_LT(face.top(), 5) << "the letters must start less than the offset below the top";
    EXPECT_NEAR(shadow.left(), face.left() + 5, 1);
    EXPECT_NEAR(shadow.right(), face.right() + 5, 1);
    EXPECT_NEAR(shadow.bottom(), face.bottom() - 5, 1);
    EXPECT_EQ(shadow.top(), 0) << "the shadow's top is cut at the label's edge";
    // With the face's top at 3, for example, the shadow would begin at -2, so two rows are lost: 5
    // - 3.
    EXPECT_EQ(shadow.height(), face.height() - (5 - face.top()));
}

TEST_F(Label3dPixelsTest, ALongCaptionBreaksIntoLinesEvenWithoutWordWrap) {
    label->SetFont({QStringLiteral("MS Sans Serif"), -16, 0x0000FF, false, false});
    // Taller than the fixture's 60 pixels, to give the lines room; the width of 200 is what forces
    // the breaks.
    label->SetBounds(10, 10, 200, 180);
    label->SetCaption(QStringLiteral("Outil de nettoyage de Fichiers inutilisés, "
                                     "Outil de nettoyage de Fichiers inutilisés"));
    ASSERT_FALSE(label->WordWrap());
    const QRect face = Where(Shown(), true);
    // More than 48 pixels, three times the font's height of 16, which a single line cannot reach.
    EXPECT_GT(face.height(), 3 * 16) << "several lines";
    EXPECT_LT(face.right(), 200);
}

TEST_F(Label3dPixelsTest, AnEmptyOpaqueLabelShowsItsColourOnly) {
    label->SetColor(0x00FF00);
    label->SetAStyle3D(T3DEffect::Raised3d);
    const QImage image = Shown();
    // ASSERT stops at the first wrong pixel, instead of reporting up to 12,000 of them for a label
    // of 200 by 60. The caption was never set, so even Raised3d has nothing to draw.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(0, 0xFF, 0)) << x << "," << y;
}
