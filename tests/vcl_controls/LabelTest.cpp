// The label: its size follows its caption, it paints its background only
// when not transparent, and screen readers read it.

#include <controls/Label.h>
#include <controls/Panel.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Checks how TLabel sizes itself, paints and names itself to screen readers. The PlacedLabel tests
// share a label on a red parent, change one setting at a time, and compare its geometry with the
// font's metrics or read pixels from a grabbed image. Grabbing renders the widget on request, so
// no window has to be shown. The last two tests build their own labels, one inside a panel and one
// without a parent.
TFont CaptionFont() {
    TFont font;
    font.Height = -13;
    font.Bold = true;
    font.Color = clMaroon;
    return font;
}

// A label placed the way the window places its captions, on a red parent.
class PlacedLabel : public ::testing::Test {
protected:
    void SetUp() override {
        parent.resize(300, 100);
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, Qt::red);
        parent.setPalette(palette);
        label = new TLabel(&parent);
        // The left and top stay, but 163 × 16 is only a starting size: the caption and font set
        // below refit the label.
        label->SetBounds(19, 50, 163, 16);
        label->SetCaption(QStringLiteral("Dans Quel Répertoire ?"));
        label->SetFont(CaptionFont());
    }

    // Grabs the parent and not the label, so that whatever a transparent label lets through is in
    // the image.
    QColor PixelUnderTopLeft() { return parent.grab().toImage().pixelColor(label->pos()); }

    QWidget parent;
    // Owned by the parent, which deletes it.
    TLabel* label = nullptr;
};

} // namespace

TEST_F(PlacedLabel, SizeFollowsCaptionAndFontWithLeftAndTopKept) {
    // Wide enough for the caption, rounded up to whole pixels.
    const QFontMetrics metrics(label->font());
    const int advance = metrics.horizontalAdvance(label->Caption());
    EXPECT_EQ(label->pos(), QPoint(19, 50));
    EXPECT_GE(label->width(), advance);
    // One pixel of room for rounding: an advance of 140 allows a width of 140 or 141.
    EXPECT_LE(label->width(), advance + 1);
    EXPECT_EQ(label->height(), metrics.height());

    const int shortWidth = label->width();
    label->SetCaption(QStringLiteral("Dans Quel Répertoire ? Et sur quel lecteur ?"));
    EXPECT_GT(label->width(), shortWidth);
    EXPECT_EQ(label->pos(), QPoint(19, 50));

    const int smallHeight = label->height();
    TFont bigger = CaptionFont();
    // The sign does not count as size: -24 is a larger font than -13.
    bigger.Height = -24;
    label->SetFont(bigger);
    EXPECT_GT(label->height(), smallHeight);
    EXPECT_EQ(label->pos(), QPoint(19, 50));
}

TEST_F(PlacedLabel, WithoutAutoSizeKeepsItsBounds) {
    label->SetAutoSize(false);
    // Set again because the label had already resized itself to its caption in SetUp.
    label->SetBounds(19, 50, 163, 16);
    label->SetCaption(QStringLiteral("In which Directory ? And on which drive ?"));
    EXPECT_EQ(label->geometry(), QRect(19, 50, 163, 16));
}

TEST_F(PlacedLabel, TransparentShowsWhatLiesBelow) {
    label->SetColor(clWhite);
    EXPECT_EQ(PixelUnderTopLeft(), QColor(Qt::white));
    // The label's own colour is still white here, so red shows that transparency wins over it.
    label->SetTransparent(true);
    EXPECT_EQ(PixelUnderTopLeft(), QColor(Qt::red));
}

TEST_F(PlacedLabel, DrawsTheCaptionInItsFontColour) {
    label->SetTransparent(true);
    const QImage image = label->grab().toImage();
    bool maroonFound = false;
    // One pixel of the pure colour is enough; smoothed glyph edges may be blends of it with the
    // background.
    for (int y = 0; y < image.height() && !maroonFound; ++y) {
        for (int x = 0; x < image.width() && !maroonFound; ++x)
            maroonFound = image.pixelColor(x, y) == QColor(0x80, 0, 0);
    }
    EXPECT_TRUE(maroonFound);
}

TEST(Label, OpaqueLabelTakesItsPanelsColourUntilItHasItsOwn) {
    TPanel panel(nullptr);
    panel.resize(200, 100);
    // Declared after the panel, so it is destroyed first and the panel never deletes a child that
    // lives on the stack.
    TLabel label(panel.ClientArea());
    label.SetCaption(QStringLiteral("Files List"));
    label.move(20, 20);
    panel.SetColor(clWhite);
    // Grabs anew at each call, and maps the label's corner to the panel because its position is
    // relative to the client area.
    auto topLeft = [&] { return panel.grab().toImage().pixelColor(label.mapTo(&panel, QPoint())); };
    EXPECT_EQ(topLeft(), QColor(Qt::white));
    label.SetColor(clSilver);
    EXPECT_EQ(topLeft(), QColor(0xC0, 0xC0, 0xC0));
}

TEST(Label, ScreenReadersReadTheCaption) {
    TLabel label(nullptr);
    label.SetCaption(QStringLiteral("Sur quel lecteur ?"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Sur quel lecteur ?"));
    label.SetCaption(QStringLiteral("On which Drive ?"));
    // The interface was obtained before the change, so it must read the label's current caption
    // and not a copy.
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("On which Drive ?"));
}
