// The base label, alone and through the 3D label: its own painting, sizing
// to its caption while AutoSize is on, and what screen readers read.

#include <RecordingCanvas.h>
#include <label3d/Mylabel.h>

#include <graphics/TextLayout.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const TFont kFont{QStringLiteral("MS Sans Serif"), -13, clMaroon, true, false};

// The height is one line's whatever the text, so callers double it for two lines.
// horizontalAdvance counts & as an ordinary character, so callers leave out an access mark
// themselves.
QSize Measured(const QString& text) {
    const QFontMetrics metrics(ToQFont(kFont));
    return {metrics.horizontalAdvance(text), metrics.height()};
}

// Each test starts at left 40, top 30, 65 by 17, so with the right edge at 105. The sizing tests
// never switch AutoSize on: they count on it being on from construction.
class LabelSizingTest : public ::testing::Test {
protected:
    LabelSizingTest() : label(nullptr) {
        label.SetFont(kFont);
        label.SetBounds(40, 30, 65, 17);
    }

    void ExpectSize(QSize size, const char* what) {
        EXPECT_NEAR(label.Width(), size.width(), 1) << what;
        EXPECT_EQ(label.Height(), size.height()) << what;
    }

    TmyLabel3d label;
};

} // namespace

TEST_F(LabelSizingTest, FollowsItsCaptionKeepingLeftAndTop) {
    label.SetCaption(QStringLiteral("Sur quel lecteur ?"));
    ExpectSize(Measured(QStringLiteral("Sur quel lecteur ?")), "caption");
    EXPECT_EQ(label.pos(), QPoint(40, 30));

    label.SetCaption(QStringLiteral("&Aide"));
    ExpectSize(Measured(QStringLiteral("Aide")), "the access mark takes no room");
    // The caption stays the same here, so the switch itself has to resize the label.
    label.SetShowAccelChar(false);
    ExpectSize(Measured(QStringLiteral("&Aide")), "shown as a character");

    label.SetCaption(QString());
    ExpectSize(Measured(QStringLiteral(" ")), "an empty caption keeps one line");

    label.SetCaption(QStringLiteral("one\ntwo"));
    EXPECT_EQ(label.Height(), 2 * Measured(QStringLiteral("x")).height());
}

TEST_F(LabelSizingTest, ARightJustifiedLabelKeepsItsRightEdge) {
    label.SetAlignment(TAlignment::taRightJustify);
    label.SetCaption(QStringLiteral("Quel Type de Fichier ?"));
    // The right edge starts at 40 + 65 = 105, so Left must drop by as much as Width grows.
    EXPECT_EQ(label.Left() + label.Width(), 40 + 65);
}

TEST_F(LabelSizingTest, WordWrapBreaksInsideThePresentWidth) {
    label.SetWordWrap(true);
    label.SetCaption(QStringLiteral("Liste des Fichiers Trouvés"));
    // 65 is a ceiling, not an exact width: wrapped lines may come out narrower.
    EXPECT_LE(label.Width(), 65);
    EXPECT_GE(label.Height(), 2 * Measured(QStringLiteral("x")).height());
}

TEST_F(LabelSizingTest, AutoSizeOffKeepsTheSize) {
    label.SetAutoSize(false);
    label.SetCaption(QStringLiteral("Outil de nettoyage de Fichiers inutilisés"));
    label.SetFont({QStringLiteral("Times New Roman"), -24, clMaroon, true, true});
    EXPECT_EQ(label.geometry(), QRect(40, 30, 65, 17));
    // No caption or font is set after this, so the switch alone must size the label to the text it
    // was given while off.
    label.SetAutoSize(true);
    EXPECT_GT(label.Width(), 65) << "sized when switched back on";
}

TEST(TmyLabel3dAccessibility, ScreenReadersReadTheCaptionAsShown) {
    TmyLabel3d label(nullptr);
    label.SetCaption(QStringLiteral("Fichiers && &Dossiers"));
    // The same interface is kept across the changes below, so the name it gives has to follow the
    // label. In the first caption && reads as one & and the single & before D disappears.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Fichiers & Dossiers"));
    label.SetShowAccelChar(false);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Fichiers && &Dossiers"));
    label.SetCaption(QStringLiteral("Unused Files Cleaning Tool"));
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Unused Files Cleaning Tool"));
}

namespace {

// Makes Paint public, so that the test can hand it a recording canvas without a paint event.
class PlainLabel : public TCustomLabel {
public:
    using TCustomLabel::Paint;
    using TCustomLabel::TCustomLabel;
};

} // namespace

TEST(TCustomLabel, PaintsItsColourThenTheCaptionOnce) {
    QWidget parent;
    PlainLabel label(&parent);
    // No bounds are set in this test, so the 65 by 17 expected below is the size the label is
    // created with; AutoSize goes off before the caption could change it.
    label.SetAutoSize(false);
    label.SetCaption(QStringLiteral("&Aide"));
    label.SetFont(kFont);
    label.SetColor(0x00FFFF);
    const auto painted = [&] {
        TRecordingCanvas canvas;
        label.Paint(canvas);
        return canvas.Operations();
    };
    using namespace CanvasOp;
    std::vector<TCanvasOperation> expected = {
        BrushColor{0x00FFFF},
        BrushStyle{TBrushStyle::bsSolid},
        FillRect{{0, 0, 65, 17}},
        BrushStyle{TBrushStyle::bsClear},
        Font{kFont},
        DrawText{QStringLiteral("&Aide"), {0, 0, 65, 17}, DT_LEFT | DT_EXPANDTABS},
    };
    EXPECT_EQ(painted(), expected);

    label.SetTransparent(true);
    label.SetWordWrap(true);
    label.SetShowAccelChar(false);
    label.SetAlignment(TAlignment::taCenter);
    parent.setEnabled(false);
    // Being transparent drops the three fill operations. Disabling the parent disables the label
    // too, and clGrayText has to follow Font, which brings its own clMaroon.
    expected = {
        BrushStyle{TBrushStyle::bsClear},
        Font{kFont},
        FontColor{clGrayText},
        DrawText{QStringLiteral("&Aide"),
                 {0, 0, 65, 17},
                 DT_CENTER | DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX},
    };
    EXPECT_EQ(painted(), expected);
}
