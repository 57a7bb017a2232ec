// The gradient control: what renders, what only asks for a repaint, and what
// a repaint copies.

#include "PaintedShapes.h"

#include <gradient/DfGradient.h>
#include <gradient/GradientPainters.h>

#include <RecordingCanvas.h>
#include <core/ParentColor.h>
#include <core/WidgetProperties.h>
#include <graphics/PainterCanvas.h>

#include <QCoreApplication>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Counts renders and repaint requests made after construction.
class CountingGradient : public TDfGradient {
public:
    using TDfGradient::Paint;
    using TDfGradient::TDfGradient;

    // The call is counted and then passed on, so the control still behaves as it would without the
    // counter.
    void Invalidate() override {
        ++repaints;
        TDfGradient::Invalidate();
    }

    int renders = 0;
    int repaints = 0;

protected:
    // While the base constructor runs, virtual calls do not reach this override, so a render made
    // there is not in the count.
    void RebuildBitmap() override {
        ++renders;
        TDfGradient::RebuildBitmap();
    }
};

// QRgb keeps red in its high colour byte and TColor in its low one, so 0x112233 becomes 0x332211;
// the alpha byte is dropped.
TColor PixelAt(const QImage& image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return static_cast<TColor>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
}

// The window test expects eight renders from these nine calls, since a setter that writes the
// value already held renders nothing. All the colours are greys, which the repaint test relies on
// when it looks for magenta.
void SetWindowSettings(TGradient& g) {
    g.SetGradientStyle(TGradientStyle::gsRect);
    g.SetLineSize(1);
    g.SetColor1(clGray);
    g.SetColor2(11184810);
    g.SetColor3(clSilver);
    g.SetColor4(14671839);
    g.SetColor5(clWhite);
    g.SetColorCount(4);
    g.SetLineDirection(TDirection::diVertical);
}

// The control on a parent that has a colour of its own, as a panel's client
// area has. Posted events (the parent's colour being taken) are delivered.
class DfGradientTest : public ::testing::Test {
protected:
    // The parent gets its colour before the control exists, and the control takes it from a posted
    // event. The counters are cleared only after that delivery, so a test counts just what it does
    // itself.
    DfGradientTest() {
        parent.resize(460, 350);
        SetInheritedColor(&parent, kParentColor);
        control = new CountingGradient(&parent);
        QCoreApplication::sendPostedEvents();
        control->renders = 0;
        control->repaints = 0;
    }

    static constexpr TColor kParentColor = 0x336699;
    QWidget parent;
    // The parent widget owns the control and deletes it with its other children, so this pointer
    // must not be deleted.
    CountingGradient* control = nullptr;
};

} // namespace

TEST_F(DfGradientTest, NewControlShowsTheInitialBandsAt144) {
    EXPECT_EQ(control->Width(), 144);
    EXPECT_EQ(control->Height(), 144);
    const QImage& image = control->Bitmap().Image();
    ASSERT_EQ(image.size(), QSize(144, 144));
    // Rows go in pairs, and each pair adds 2 × 255 / 36, about 14.17. Row 8 is four pairs on:
    // 56.67, shown as 57. Row 34 is seventeen on: 240.83, shown as 241. From row 36 the grey falls
    // by the same amount, so that row 70 would be -14.17 and is clamped to 0. Row 106 is 72 + 34
    // and repeats row 34.
    const struct {
        int y;
        int grey;
    } rows[] = {{0, 0},    {1, 0},    {2, 14},   {3, 14}, {4, 28},    {8, 57},
                {34, 241}, {35, 241}, {36, 227}, {70, 0}, {106, 241}, {143, 0}};
    for (const auto& row : rows)
        for (int x : {0, 71, 143})
            EXPECT_EQ(PixelAt(image, x, row.y), Grey(row.grey))
                << "at (" << x << ", " << row.y << ")";
}

TEST_F(DfGradientTest, StartsWithWindowColourThenTakesTheParentsOnceBackInTheEventLoop) {
    QWidget other;
    SetInheritedColor(&other, 0x123456);
    // Being declared after its parent, the control is destroyed first and takes itself off the
    // parent's list, so the parent does not delete it a second time.
    CountingGradient fresh(&other);
    EXPECT_EQ(fresh.Color(), clWindow);
    EXPECT_TRUE(fresh.ParentColor());
    // Until this delivery the control still has its initial colour, although it already reports
    // that it follows its parent.
    QCoreApplication::sendPostedEvents(&fresh);
    EXPECT_EQ(fresh.Color(), 0x123456u);
    EXPECT_EQ(fresh.renders, 1);
    EXPECT_EQ(PixelAt(fresh.Bitmap().Image(), 0, 0), clBlack) << "the bands cover everything";
}

// The window's gradient: created, then placed and described as the window's
// form gives it, in that order, then aligned; the panel's colour comes last.
TEST(DfGradientWindow, RendersTwiceForTheSizeEightTimesForTheSettingsOnceForTheColour) {
    QWidget clientArea;
    clientArea.resize(452, 342);
    // This rectangle equals the bounds set by hand below, so aligning to the client area moves and
    // resizes nothing.
    clientArea.setProperty(WidgetProperty::AlignRect, QRect(9, 9, 434, 324));
    SetInheritedColor(&clientArea, clBtnFace);

    CountingGradient gradient(&clientArea);
    // Left and Top only move the control; Width and Height each change the bitmap's size, which
    // accounts for the two renders.
    gradient.SetLeft(9);
    gradient.SetTop(9);
    gradient.SetWidth(434);
    gradient.SetHeight(324);
    EXPECT_EQ(gradient.renders, 2) << "size";
    SetWindowSettings(*gradient.Gradient());
    EXPECT_EQ(gradient.renders, 10) << "settings";
    gradient.SetAlign(TAlign::alClient);
    EXPECT_EQ(gradient.renders, 10) << "aligned where it already is";
    QCoreApplication::sendPostedEvents(&gradient);
    EXPECT_EQ(gradient.renders, 11) << "the panel's colour";
    EXPECT_EQ(gradient.Color(), clBtnFace);

    const QImage& image = gradient.Bitmap().Image();
    ASSERT_EQ(image.size(), QSize(434, 324));
    EXPECT_EQ(PixelAt(image, 0, 0), Grey(0x80));
    EXPECT_EQ(PixelAt(image, 433, 323), Grey(0x80));
    // Column 10 lies in ring 10, whose value is 128 + 10 × 1.05 and, through rounding, just above
    // 138.5. It shows as 139, which is 0x8B; a sum exactly on the tie would give 0x8A.
    EXPECT_EQ(PixelAt(image, 10, 200), Grey(0x8B));
    EXPECT_EQ(PixelAt(image, 217, 162), Grey(0xFE));
}

TEST_F(DfGradientTest, WhatRendersAndWhatOnlyRepaints) {
    // Renders and repaint requests are counted apart because they do not go together: a resize
    // renders without calling Invalidate, and a description written from outside renders once but
    // asks for two repaints, even when it is equal.
    const struct {
        const char* event;
        std::function<void(CountingGradient&, QWidget&)> act;
        int renders;
        int repaints; // asked through Invalidate
    } rows[] = {
        {"a setting changes", [](auto& c, auto&) { c.Gradient()->SetColor2(0x00FF00); }, 1, 1},
        {"a setting keeps its value", [](auto& c, auto&) { c.Gradient()->SetColor2(clWhite); }, 0,
         0},
        {"the description copies itself",
         [](auto& c, auto&) { c.Gradient()->CopyFrom(*c.Gradient()); }, 1, 1},
        {"Gradient written with an equal description",
         [](auto& c, auto&) {
             // This description is gone when the lambda returns, so the control may use it only
             // during the call.
             TGradient same;
             same.CopyFrom(*c.Gradient());
             c.SetGradient(&same);
         },
         1, 2},
        {"Gradient written with its own description",
         [](auto& c, auto&) { c.SetGradient(c.Gradient()); }, 0, 0},
        {"Gradient written with none", [](auto& c, auto&) { c.SetGradient(nullptr); }, 0, 0},
        {"Color changes", [](auto& c, auto&) { c.SetColor(0x00FF00); }, 1, 1},
        {"Color set to the colour it has", [](auto& c, auto&) { c.SetColor(kParentColor); }, 0, 0},
        {"the parent's colour changes",
         [](auto&, auto& parent) { SetInheritedColor(&parent, 0x445566); }, 1, 1},
        {"the parent's colour changes after Color was set",
         [](auto& c, auto& parent) {
             // Writing Color ends the following of the parent, even when the colour written is the
             // parent's own, so the next change of the parent's colour must have no effect.
             c.SetColor(kParentColor);
             SetInheritedColor(&parent, 0x445566);
         },
         0, 0},
        {"Width grows by one", [](auto& c, auto&) { c.SetWidth(145); }, 1, 0},
        {"Height shrinks by one", [](auto& c, auto&) { c.SetHeight(143); }, 1, 0},
        {"Left and Top change", [](auto& c, auto&) { c.SetBounds(20, 30, 144, 144); }, 0, 0},
        {"moved through Qt", [](auto& c, auto&) { c.move(5, 5); }, 0, 0},
        {"resized through Qt", [](auto& c, auto&) { c.resize(100, 100); }, 1, 0},
        {"resized through Qt to the same size", [](auto& c, auto&) { c.resize(144, 144); }, 0, 0},
        {"repainted",
         [](auto& c, auto&) {
             // Painting may only read the bitmap that is already there; a render here would repeat
             // the whole drawing at each exposure of the window.
             TRecordingCanvas canvas({0, 0, 144, 144});
             c.Paint(canvas);
         },
         0, 0},
    };
    for (const auto& row : rows) {
        // Each row gets its own parent and control, because some actions, such as setting Color,
        // change how the control reacts from then on.
        QWidget parent;
        SetInheritedColor(&parent, kParentColor);
        CountingGradient control(&parent);
        parent.show(); // Qt holds back resize events of hidden widgets
        QCoreApplication::sendPostedEvents(&control);
        control.renders = 0;
        control.repaints = 0;
        // No events are delivered between the action and the checks, so each effect has to happen
        // within the call itself.
        row.act(control, parent);
        EXPECT_EQ(control.renders, row.renders) << row.event;
        EXPECT_EQ(control.repaints, row.repaints) << row.event;
    }
}

TEST_F(DfGradientTest, RenderingFollowsTheNewValues) {
    SetInheritedColor(&parent, 0x00FF00);
    control->Gradient()->SetGradientStyle(TGradientStyle::gsEllipse);
    control->SetWidth(60);
    control->SetHeight(40);
    const QImage& image = control->Bitmap().Image();
    ASSERT_EQ(image.size(), QSize(60, 40));
    // The ellipse leaves the corners uncovered, so the control's own colour is visible there,
    // unlike with the bands.
    EXPECT_EQ(PixelAt(image, 0, 0), 0x00FF00u) << "the parent's colour shows in the corners";
    EXPECT_EQ(PixelAt(image, 1, 20), clBlack) << "the outer ellipse";
}

TEST_F(DfGradientTest, PaintCopiesExactlyTheClipRectangle) {
    // The right and bottom edges are exclusive: the last rectangle is the single pixel at 143,
    // 143.
    const TRect clips[] = {{10, 20, 30, 40}, {0, 0, 144, 144}, {143, 143, 144, 144}};
    for (const TRect& clip : clips) {
        TRecordingCanvas canvas(clip);
        control->Paint(canvas);
        // Source and target are the same rectangle, since the bitmap is as large as the control
        // and is copied without any offset or scaling.
        const std::vector<TCanvasOperation> expected{
            CanvasOp::CopyRect{clip, &control->Bitmap().Canvas(), clip}};
        EXPECT_EQ(canvas.Operations(), expected);
    }
}

TEST_F(DfGradientTest, RepaintOfPartShowsThatPartOfTheBitmapAndTouchesNothingElse) {
    SetWindowSettings(*control->Gradient());
    parent.show();
    control->show();
    const QRect part(30, 20, 50, 40);
    QImage target(144, 144, QImage::Format_RGB32);
    // The gradient holds only greys here, so a pixel that is still magenta was certainly not
    // painted.
    target.fill(Qt::magenta);
    // The offset equals the region's corner, so the part lands in the target at its own
    // coordinates and both images can be compared at the same point.
    control->render(&target, part.topLeft(), QRegion(part));
    const QImage& bitmap = control->Bitmap().Image();
    for (int y = 0; y < 144; y += 3)
        for (int x = 0; x < 144; x += 3) {
            const QPoint at(x, y);
            if (part.contains(at))
                ASSERT_EQ(target.pixel(at), bitmap.pixel(at)) << x << ", " << y;
            else
                ASSERT_EQ(target.pixel(at), QColor(Qt::magenta).rgb()) << x << ", " << y;
        }
}

TEST_F(DfGradientTest, ZeroSizeHoldsNoPixelsAndPaintsNothing) {
    // The height keeps its 144 although no pixels remain: the sizes are remembered apart from the
    // image, which is null once one of them is zero.
    control->SetWidth(0);
    EXPECT_EQ(control->Bitmap().Width(), 0);
    EXPECT_EQ(control->Bitmap().Height(), 144);
    EXPECT_TRUE(control->Bitmap().Image().isNull());

    QImage target(20, 20, QImage::Format_RGB32);
    target.fill(Qt::magenta);
    QPainter painter(&target);
    TPainterCanvas canvas(painter, {0, 0, 20, 20}, QPalette());
    // Painting with a null image must neither fail nor draw, so the magenta stays.
    control->Paint(canvas);
    painter.end();
    EXPECT_EQ(target.pixel(5, 5), QColor(Qt::magenta).rgb());
}

TEST_F(DfGradientTest, WritingGradientCopiesAndDoesNotKeepTheArgument) {
    auto other = std::make_unique<TGradient>();
    SetWindowSettings(*other);
    int otherNotified = 0;
    // The handler on the source shows that copying from a description does not notify it, as it
    // has not changed.
    other->OnChange = [&](TObject*) { ++otherNotified; };
    control->SetGradient(other.get());
    EXPECT_NE(control->Gradient(), other.get());
    EXPECT_EQ(control->Gradient()->GradientStyle(), TGradientStyle::gsRect);
    EXPECT_EQ(otherNotified, 0);

    // The source is destroyed before the control's description is changed, so a control that had
    // kept the pointer could not get through the next call properly.
    other.reset();
    control->Gradient()->SetLineSize(3);
    // One render comes from the copy and one from the new line size, which shows that the copy
    // left the description's link to the control in place.
    EXPECT_EQ(control->renders, 2) << "still bound to its own description";
}

TEST_F(DfGradientTest, RaisesMouseEventsAsAnyControl) {
    parent.show();
    control->show();
    std::vector<std::string> events;
    control->OnMouseDown = [&](TObject* sender, TMouseButton, TShiftState, int x, int y) {
        EXPECT_EQ(sender, control);
        events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    };
    control->OnClick = [&](TObject*) { events.push_back("click"); };
    control->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) {
        events.push_back("up");
    };
    // One call sends a press and a release, and the click must be reported before the button-up.
    // The coordinates are relative to the control, not to its parent.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(12, 34));
    EXPECT_EQ(events, (std::vector<std::string>{"down 12,34", "click", "up"}));
}
