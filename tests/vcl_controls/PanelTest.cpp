// The panel's frame: where its client area and inner area lie, how it follows
// its parent, and how the edge and bevels are drawn.

#include <controls/Panel.h>
#include <core/WidgetProperties.h>
#include <graphics/GraphicControl.h>

#include <QImage>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// A palette whose 3D colours all differ, so that a swapped colour shows.
QPalette DistinctPalette() {
    // Setting a role without naming a group sets it for the active, inactive and disabled states
    // alike, so the expected colours do not depend on whether the window is active.
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(200, 200, 200));
    palette.setColor(QPalette::Light, QColor(255, 255, 255));
    palette.setColor(QPalette::Midlight, QColor(230, 230, 230));
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
    return palette;
}

// The main window's panel: sunken edge, raised outer and lowered inner bevel
// of 3 pixels each with a band of 3 between them, filling a 456 × 346 window.
class WindowPanel : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(456, 346);
        // Set on the window, from which the panel inherits it.
        window.setPalette(DistinctPalette());
        panel = new TPanel(&window);
        panel->SetAlign(TAlign::alClient);
        panel->SetBorderStyle(TBorderStyle::bsSingle);
        // The outer bevel is left at its default, raised. With the two widths below, the frame is
        // 3 for the outer bevel, 3 for the band and 3 for the inner bevel, 9 pixels on each side.
        panel->SetBevelInner(TBevelCut::bvLowered);
        panel->SetBevelWidth(3);
        panel->SetBorderWidth(3);
    }

    QWidget window;
    TPanel* panel = nullptr;
};

} // namespace

TEST_F(WindowPanel, ClientAreaLiesInsideTheEdgeAndTheFrameInsideIt) {
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 456, 346));
    // The edge takes 2 pixels on each side: 456 - 4 = 452 and 346 - 4 = 342.
    EXPECT_EQ(panel->ClientArea()->geometry(), QRect(2, 2, 452, 342));
    // Left, top, right and bottom in the client area's coordinates: 9 from the frame, then 452 - 9
    // = 443 and 342 - 9 = 333.
    EXPECT_EQ(panel->AlignRect(), (TRect{9, 9, 443, 333}));
    // The same area as a property of the client area, here with width and height: 443 - 9 = 434
    // and 333 - 9 = 324.
    EXPECT_EQ(panel->ClientArea()->property(WidgetProperty::AlignRect).toRect(),
              QRect(9, 9, 434, 324));

    QWidget child(panel->ClientArea());
    child.setGeometry(9, 9, 10, 10);
    // 9 within the client area plus the 2 pixels of the edge.
    EXPECT_EQ(child.mapTo(panel, QPoint(0, 0)), QPoint(11, 11));
}

TEST_F(WindowPanel, AlignedWindowlessChildFillsTheInnerArea) {
    TGraphicControl background(panel->ClientArea());
    background.SetAlign(TAlign::alClient);
    EXPECT_EQ(background.geometry(), QRect(9, 9, 434, 324));

    // The child must be aligned again by this call alone. The frame shrinks to 3 + 1 + 3 = 7,
    // which leaves 452 - 14 = 438 by 342 - 14 = 328.
    panel->SetBorderWidth(1);
    EXPECT_EQ(background.geometry(), QRect(7, 7, 438, 328));
}

TEST_F(WindowPanel, FollowsItsParentsSize) {
    // Qt holds back the resize event of a hidden widget until it is shown, so the window has to be
    // visible for the panel to follow at once.
    window.show();
    window.resize(500, 400);
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 500, 400));
    EXPECT_EQ(panel->ClientArea()->geometry(), QRect(2, 2, 496, 396));
    // The client area is now 496 × 396, so the right and bottom lie at 496 - 9 = 487 and 396 - 9 =
    // 387.
    EXPECT_EQ(panel->AlignRect(), (TRect{9, 9, 487, 387}));

    // Without alignment the panel keeps its last bounds, even when the window becomes smaller than
    // the panel.
    panel->SetAlign(TAlign::alNone);
    window.resize(300, 200);
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 500, 400));
}

TEST_F(WindowPanel, DrawsTheSunkenEdgeAndBothBevels) {
    const QColor face(200, 200, 200), light(255, 255, 255), midlight(230, 230, 230),
        dark(128, 128, 128), black(0, 0, 0);
    // Across the client area, x runs from 0 to 451: outer bevel 0 to 2, band 3 to 5, inner bevel 6
    // to 8, free area 9 to 442, then inner bevel 443 to 445, band 446 to 448 and outer bevel 449
    // to 451. The rows down to 341 follow the same pattern.
    const QImage image = panel->grab().toImage();
    // Points in the client area's coordinates, which start at (2, 2) in the panel.
    const struct {
        QPoint point;
        bool inClientArea;
        QColor colour;
        const char* what;
    } rows[] = {
        {{0, 0}, false, dark, "edge, outer line, top left"},
        {{1, 1}, false, black, "edge, inner line, top left"},
        {{455, 345}, false, light, "edge, outer line, bottom right"},
        {{454, 344}, false, midlight, "edge, inner line, bottom right"},
        {{455, 0}, false, light, "edge, top right corner"},
        {{0, 345}, false, light, "edge, bottom left corner"},
        {{0, 0}, true, light, "raised outer bevel, top left"},
        {{2, 200}, true, light, "raised outer bevel, left side"},
        {{451, 341}, true, dark, "raised outer bevel, bottom right"},
        {{449, 100}, true, dark, "raised outer bevel, right side"},
        {{3, 3}, true, face, "band"},
        {{5, 300}, true, face, "band"},
        {{6, 6}, true, dark, "lowered inner bevel, top left"},
        {{8, 100}, true, dark, "lowered inner bevel, left side"},
        {{443, 333}, true, light, "lowered inner bevel, bottom right"},
        {{445, 335}, true, light, "lowered inner bevel, bottom right, outermost"},
        {{9, 9}, true, face, "first free pixel"},
        {{442, 332}, true, face, "last free pixel"},
    };
    for (const auto& row : rows) {
        // The image is of the whole panel, so the band's point (3, 3) is read at (5, 5).
        const QPoint at = row.inClientArea ? row.point + QPoint(2, 2) : row.point;
        EXPECT_EQ(image.pixelColor(at), row.colour) << row.what;
    }
}

TEST(Panel, FrameWidthFollowsTheSettings) {
    const struct {
        TBorderStyle border;
        TBevelCut outer;
        TBevelCut inner;
        // Counts once for each bevel that is not bvNone: in the second row there is none, so the 3
        // adds nothing and only the border of 4 remains.
        int bevelWidth;
        int borderWidth;
        QRect clientArea;
        // Relative to the client area. In the third row the edge leaves 96 × 46 and the frame is 2
        // + 1 + 2 = 5, so the right is 96 - 5 = 91 and the bottom 46 - 5 = 41.
        TRect alignRect;
    } rows[] = {
        // the defaults: no edge, a raised outer bevel of 1
        {TBorderStyle::bsNone,
         TBevelCut::bvRaised,
         TBevelCut::bvNone,
         1,
         0,
         {0, 0, 100, 50},
         {1, 1, 99, 49}},
        {TBorderStyle::bsNone,
         TBevelCut::bvNone,
         TBevelCut::bvNone,
         3,
         4,
         {0, 0, 100, 50},
         {4, 4, 96, 46}},
        {TBorderStyle::bsSingle,
         TBevelCut::bvLowered,
         TBevelCut::bvRaised,
         2,
         1,
         {2, 2, 96, 46},
         {5, 5, 91, 41}},
    };
    for (const auto& row : rows) {
        // A new panel for each row, so no setting carries over from the row before.
        TPanel panel(nullptr);
        panel.SetBounds(0, 0, 100, 50);
        panel.SetBorderStyle(row.border);
        panel.SetBevelOuter(row.outer);
        panel.SetBevelInner(row.inner);
        panel.SetBevelWidth(row.bevelWidth);
        panel.SetBorderWidth(row.borderWidth);
        EXPECT_EQ(panel.ClientArea()->geometry(), row.clientArea);
        EXPECT_EQ(panel.AlignRect(), row.alignRect);
    }
}

TEST(Panel, HandsItsColourToTheClientArea) {
    TPanel panel(nullptr);
    panel.SetBounds(0, 0, 40, 40);
    panel.SetColor(clWhite);
    EXPECT_EQ(InheritedColor(panel.ClientArea()), clWhite);
    // The middle of the panel lies well inside the default bevel of 1 pixel and is covered by the
    // client area, so white here shows that the client area paints the panel's colour.
    EXPECT_EQ(panel.grab().toImage().pixelColor(20, 20), QColor(Qt::white));
}
