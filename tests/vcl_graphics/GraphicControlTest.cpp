// The windowless control: bounds reported once each, repaints that come
// later, the parent's colour, alignment and the mouse events.

#include "ModalDialogs.h"

#include <RecordingCanvas.h>
#include <base/Exception.h>
#include <core/ParentColor.h>
#include <core/WidgetProperties.h>
#include <graphics/GraphicControl.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Records what the base class tells it and paints itself maroon.
class Probe : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    // Holds the geometry read at the moment of each call, which shows that the new bounds are
    // already in force when BoundsChanged() runs.
    std::vector<QRect> boundsSeen;
    int colorChanges = 0;
    std::vector<TRect> paintedClips;

protected:
    // Notes the clip but fills the whole client area, so limiting the drawing to the part being
    // repainted is left to the canvas and the widget.
    void Paint(TCanvas& canvas) override {
        paintedClips.push_back(canvas.ClipRect());
        canvas.SetBrushColor(clMaroon);
        canvas.FillRect(ClientRect());
    }
    void BoundsChanged() override { boundsSeen.push_back(geometry()); }
    // Counts the call and then passes it on, so that whatever the base class does on a colour
    // change still happens.
    void ColorChanged() override {
        ++colorChanges;
        TGraphicControl::ColorChanged();
    }
};

constexpr TColor kParentColor = 0x112233;

class GraphicControlTest : public ::testing::Test {
protected:
    // The parent has its colour before the control exists, so no later change of the parent
    // announces it; the tests below show when the control picks it up. The parent owns the control
    // and deletes it.
    GraphicControlTest() {
        parent.resize(200, 100);
        SetInheritedColor(&parent, kParentColor);
        control = new Probe(&parent);
    }

    // A failed ASSERT leaves only this helper and the calling test goes on. The final round of
    // events uses up the first paint and other pending work, so that what a test sees later was
    // caused by its own steps.
    void ShowAndSettle() {
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        QCoreApplication::processEvents();
    }

    QWidget parent;
    Probe* control = nullptr;
};

std::string Name(TMouseButton button) {
    switch (button) {
    case TMouseButton::mbLeft:
        return "left";
    case TMouseButton::mbRight:
        return "right";
    case TMouseButton::mbMiddle:
        return "middle";
    }
    // Reached only by a value outside the three named ones, and keeps the function returning a
    // string in that case too.
    return "?";
}

// The order of the words is fixed, because the tests compare whole strings. A plus marks a button
// being held: shift with a left press gives " shift +left".
std::string Describe(TShiftState shift) {
    std::string text;
    if (shift.Shift)
        text += " shift";
    if (shift.Ctrl)
        text += " ctrl";
    if (shift.Alt)
        text += " alt";
    if (shift.Left)
        text += " +left";
    if (shift.Right)
        text += " +right";
    if (shift.Middle)
        text += " +middle";
    if (shift.Double)
        text += " double";
    return text;
}

// The handlers keep a reference to the log, so it must live for as long as events can arrive. A
// second call replaces all five handlers and so sends the events to another log.
void Record(TGraphicControl& control, Log& log) {
    control.OnClick = [&log](TObject*) { log.push_back("click"); };
    control.OnDblClick = [&log](TObject*) { log.push_back("dblclick"); };
    control.OnMouseDown = [&log](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
        log.push_back("down " + Name(button) + " " + std::to_string(x) + "," + std::to_string(y) +
                      Describe(shift));
    };
    control.OnMouseUp = [&log](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
        log.push_back("up " + Name(button) + " " + std::to_string(x) + "," + std::to_string(y) +
                      Describe(shift));
    };
    control.OnMouseMove = [&log](TObject*, TShiftState shift, int x, int y) {
        log.push_back("move " + std::to_string(x) + "," + std::to_string(y) + Describe(shift));
    };
}

} // namespace

TEST_F(GraphicControlTest, StartsEmptyAtTheOriginInWindowColour) {
    EXPECT_EQ(control->geometry(), QRect(0, 0, 0, 0));
    // The parent already has a colour, but no event has been delivered yet, so the control still
    // shows its own default.
    EXPECT_EQ(control->Color(), clWindow);
    EXPECT_TRUE(control->ParentColor());
    EXPECT_EQ(control->Align(), TAlign::alNone);
    EXPECT_TRUE(control->boundsSeen.empty());
}

// Qt holds back resize and move events of hidden widgets; the control must
// report each change at once all the same, and once only when shown.
TEST_F(GraphicControlTest, EachChangeOfBoundsIsReportedOnceWithTheNewValues) {
    // Every row starts from bounds of (10, 10, 30, 20). The list holds one entry for each expected
    // report and is empty where nothing changes.
    const struct {
        const char* what;
        std::function<void(Probe&)> act;
        std::vector<QRect> seen;
    } rows[] = {
        {"Left", [](Probe& c) { c.SetLeft(5); }, {QRect(5, 10, 30, 20)}},
        {"Top", [](Probe& c) { c.SetTop(5); }, {QRect(10, 5, 30, 20)}},
        {"Width", [](Probe& c) { c.SetWidth(31); }, {QRect(10, 10, 31, 20)}},
        {"Height", [](Probe& c) { c.SetHeight(0); }, {QRect(10, 10, 30, 0)}},
        {"Bounds", [](Probe& c) { c.SetBounds(1, 2, 3, 4); }, {QRect(1, 2, 3, 4)}},
        {"Width then Height",
         [](Probe& c) {
             // Two separate calls give two reports, and the first still has the old height: 40 by
             // 20, then 40 by 40. Only SetBounds changes all the values in one report.
             c.SetWidth(40);
             c.SetHeight(40);
         },
         {QRect(10, 10, 40, 20), QRect(10, 10, 40, 40)}},
        {"the same bounds", [](Probe& c) { c.SetBounds(10, 10, 30, 20); }, {}},
        {"the same Width", [](Probe& c) { c.SetWidth(30); }, {}},
        {"moved through Qt, shown", [](Probe& c) { c.move(3, 3); }, {QRect(3, 3, 30, 20)}},
    };
    for (bool shown : {false, true}) {
        for (const auto& row : rows) {
            // A move made through Qt on a hidden widget is not reported until Qt releases the
            // event, so that row runs only when shown. It is picked out by the "Qt" in its name,
            // which a renamed row has to keep.
            if (!shown && std::string(row.what).find("Qt") != std::string::npos)
                continue;
            QWidget parent;
            parent.resize(100, 100);
            // Declared after its parent, so it is destroyed first and leaves the parent's list of
            // children; in the other order the parent would try to delete an object on the stack.
            Probe probe(&parent);
            probe.SetBounds(10, 10, 30, 20);
            if (shown) {
                parent.show();
                QCoreApplication::processEvents();
            }
            // Drops the reports from the starting bounds and from showing the window, so that only
            // those of the row are left.
            probe.boundsSeen.clear();
            row.act(probe);
            // Gives Qt the chance to deliver its own move and resize events for the same change. A
            // control that answered those as well would report it twice.
            QCoreApplication::processEvents();
            EXPECT_EQ(probe.boundsSeen, row.seen) << row.what << (shown ? ", shown" : ", hidden");
        }
    }
}

TEST_F(GraphicControlTest, InvalidatePaintsLaterWithTheWholeControlAsClip) {
    control->SetBounds(10, 10, 50, 40);
    ShowAndSettle();
    control->paintedClips.clear();
    control->Invalidate();
    EXPECT_TRUE(control->paintedClips.empty()) << "never paints at once";
    // The request is served here. Exactly one paint is expected, with a clip in the control's own
    // coordinates: it starts at 0,0 although the control lies at 10,10.
    QCoreApplication::processEvents();
    ASSERT_EQ(control->paintedClips.size(), 1u);
    EXPECT_EQ(control->paintedClips[0], (TRect{0, 0, 50, 40}));
}

TEST_F(GraphicControlTest, PaintGetsTheAreaBeingRepaintedAndDrawsOnTheWidget) {
    control->SetBounds(10, 10, 50, 40);
    ShowAndSettle();
    control->paintedClips.clear();
    // repaint() paints before it returns, so no events need processing. Its rectangle is a
    // position and a size, while the clip holds edges: 3 + 10 and 4 + 5 give 13 and 9.
    control->repaint(QRect(3, 4, 10, 5));
    ASSERT_FALSE(control->paintedClips.empty());
    EXPECT_EQ(control->paintedClips.back(), (TRect{3, 4, 13, 9}));

    // grab() paints the control once more into a picture. The pixel lies in the middle of the 50
    // by 40 control, and clMaroon, 0x000080 with red in the low byte, has to come out as a red of
    // 0x80.
    const QImage picture = control->grab().toImage();
    EXPECT_EQ(picture.pixel(25, 20), qRgb(0x80, 0, 0));
}

TEST_F(GraphicControlTest, TakesTheParentsColourUntilColorIsSet) {
    // Delivers only what was posted to this control, without running the rest of the event loop.
    QCoreApplication::sendPostedEvents(control);
    EXPECT_EQ(control->Color(), kParentColor) << "taken once back in the event loop";
    // The override can be counted only once the object is complete, because a virtual call from
    // the base constructor would not reach Probe.
    EXPECT_EQ(control->colorChanges, 1);

    SetInheritedColor(&parent, kParentColor);
    EXPECT_EQ(control->colorChanges, 1) << "the same colour again";

    // From here on the change arrives at once: no events are processed between setting the
    // parent's colour and the checks.
    SetInheritedColor(&parent, 0x445566);
    EXPECT_EQ(control->Color(), 0x445566u);
    EXPECT_EQ(control->colorChanges, 2);

    // Setting the colour it already has reports no change, yet it still ends the following of the
    // parent, as the next change of the parent shows.
    control->SetColor(0x445566);
    EXPECT_EQ(control->colorChanges, 2) << "the colour it has";
    EXPECT_FALSE(control->ParentColor());
    SetInheritedColor(&parent, 0x778899);
    EXPECT_EQ(control->Color(), 0x445566u) << "set explicitly: the parent's is not followed";
    EXPECT_EQ(control->colorChanges, 2);

    control->SetColor(clBtnFace);
    EXPECT_EQ(control->Color(), clBtnFace);
    EXPECT_EQ(control->colorChanges, 3);
}

TEST_F(GraphicControlTest, ColorSetBeforeTheEventLoopWins) {
    // The colour is set while the control's first look at its parent is still waiting in the event
    // queue. Delivering that event must not overwrite the explicit colour or turn following back
    // on.
    control->SetColor(0x0000FF);
    QCoreApplication::sendPostedEvents(control);
    EXPECT_EQ(control->Color(), 0x0000FFu);
}

TEST_F(GraphicControlTest, MovingToAnotherParentTakesItsColourAtOnce) {
    QWidget other;
    SetInheritedColor(&other, 0xABCDEF);
    // No events are processed before the check: unlike after construction, the new parent's colour
    // has to be there as soon as setParent() returns.
    control->setParent(&other);
    EXPECT_EQ(control->Color(), 0xABCDEFu);

    QWidget colourless;
    control->setParent(&colourless);
    EXPECT_EQ(control->Color(), 0xABCDEFu) << "a parent without a colour changes nothing";
    control->setParent(&parent); // back, so that the fixture releases it
}

TEST_F(GraphicControlTest, AlignClientFillsTheParentAndFollowsIt) {
    // Takes effect during the call, even though the window has not been shown: the control goes
    // from an empty rectangle to the parent's 200 by 100.
    control->SetAlign(TAlign::alClient);
    EXPECT_EQ(control->geometry(), QRect(0, 0, 200, 100));
    ShowAndSettle();
    parent.resize(150, 120);
    QCoreApplication::processEvents();
    EXPECT_EQ(control->geometry(), QRect(0, 0, 150, 120));

    // Ending the alignment leaves the control where it was last placed and does not bring back
    // earlier bounds, so the 150 by 120 stays while the parent shrinks.
    control->SetAlign(TAlign::alNone);
    parent.resize(180, 90);
    QCoreApplication::processEvents();
    EXPECT_EQ(control->geometry(), QRect(0, 0, 150, 120)) << "no longer aligned";
}

TEST_F(GraphicControlTest, AlignClientUsesTheAreaTheParentNamesForAlignedChildren) {
    // The property replaces the parent's full area as the space to fill. Changing it later moves a
    // control that is already aligned, with no resize of the parent and no event processing
    // needed.
    parent.setProperty(WidgetProperty::AlignRect, QRect(9, 9, 180, 80));
    control->SetAlign(TAlign::alClient);
    EXPECT_EQ(control->geometry(), QRect(9, 9, 180, 80));
    parent.setProperty(WidgetProperty::AlignRect, QRect(3, 3, 100, 50));
    EXPECT_EQ(control->geometry(), QRect(3, 3, 100, 50));
}

// Input goes through the window, as the platform delivers it: a double click
// reaches the control as press, release, double click, release.
TEST_F(GraphicControlTest, MouseEventsInTheOrderOfAnyControl) {
    control->SetBounds(10, 10, 50, 40);
    ShowAndSettle();
    // Read only after the window is shown, since a widget has no window handle until its native
    // window is created.
    QWindow* window = parent.windowHandle();
    // Turns positions inside the control into window positions by adding its origin of 10,10:
    // at(5, 6) is (15, 16) in the window and is expected in the log as 5,6.
    const auto at = [](int x, int y) { return QPoint(10 + x, 10 + y); };
    // The click comes before the mouse-up event, and only for the left button. A press counts its
    // own button as held, a release no longer does. The second press of a double click gives
    // "dblclick" and a down marked double, but no second click. A release at 70,6, outside the 50
    // pixel width, still reaches the control and gives no click.
    const struct {
        const char* what;
        std::function<void()> act;
        Log expected;
    } rows[] = {
        {"left click",
         [&] { QTest::mouseClick(window, Qt::LeftButton, {}, at(5, 6)); },
         {"down left 5,6 +left", "click", "up left 5,6"}},
        {"right click",
         [&] { QTest::mouseClick(window, Qt::RightButton, {}, at(5, 6)); },
         {"down right 5,6 +right", "up right 5,6"}},
        {"shift and left click",
         [&] { QTest::mouseClick(window, Qt::LeftButton, Qt::ShiftModifier, at(1, 2)); },
         {"down left 1,2 shift +left", "click", "up left 1,2 shift"}},
        {"double click",
         [&] { QTest::mouseDClick(window, Qt::LeftButton, {}, at(5, 6)); },
         {"down left 5,6 +left", "click", "up left 5,6", "dblclick", "down left 5,6 +left double",
          "up left 5,6"}},
        {"released outside",
         [&] {
             QTest::mousePress(window, Qt::LeftButton, {}, at(5, 6));
             QTest::mouseRelease(window, Qt::LeftButton, {}, at(70, 6));
         },
         {"down left 5,6 +left", "up left 70,6"}},
        {"moved", [&] { QTest::mouseMove(window, at(7, 8)); }, {"move 7,8"}},
    };
    for (const auto& row : rows) {
        // A fresh log for each row; Record() points the handlers at it before any input is sent.
        Log log;
        Record(*control, log);
        row.act();
        QCoreApplication::processEvents();
        // Moves that come along with the clicks are dropped, because these rows are about buttons.
        // The row that tests a move is recognised by its name, so the two texts have to stay the
        // same.
        if (std::string(row.what) != "moved")
            std::erase_if(log,
                          [](const std::string& entry) { return entry.rfind("move", 0) == 0; });
        EXPECT_EQ(log, row.expected) << row.what;
    }
}

TEST_F(GraphicControlTest, FailureInAHandlerShowsTheErrorBox) {
    control->SetBounds(10, 10, 50, 40);
    ShowAndSettle();
    control->OnClick = [](TObject*) { throw Exception(QStringLiteral("Boom")); };
    // Has to be in place before the click: the box is modal, and the answer is checked right after
    // mouseClick() returns, with no event processing in between.
    MessageBoxAnswer answer(QStringLiteral("OK"));
    QTest::mouseClick(parent.windowHandle(), Qt::LeftButton, {}, QPoint(15, 15));
    ASSERT_TRUE(answer.Seen().has_value());
    // The box adds the full stop: the message was thrown as "Boom".
    EXPECT_EQ(answer.Seen()->text, QStringLiteral("Boom."));
}

namespace {

// A control whose next paint fails, once.
class FailingPaint : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    bool failNext = false;

protected:
    void Paint(TCanvas&) override {
        if (!failNext)
            return;
        // Cleared before the throw, so that the repaints caused by the box opening and closing
        // over the window do not fail again.
        failNext = false;
        throw Exception(QStringLiteral("Boom"));
    }
};

} // namespace

TEST_F(GraphicControlTest, FailureInAPaintShowsTheErrorBoxAfterThePaint) {
    auto* failing = new FailingPaint(&parent);
    failing->SetBounds(10, 10, 50, 40);
    ShowAndSettle();
    MessageBoxAnswer answer(QStringLiteral("OK"));
    failing->failNext = true;
    // Runs Paint() before returning, so the exception has already been raised and dealt with by
    // the time of the next check. No box may be open yet, since it would start an event loop in
    // the middle of painting.
    failing->repaint();
    EXPECT_FALSE(answer.Seen().has_value()) << "a box opened from inside the paint";
    // Runs the event loop until the postponed box has appeared and been answered, or the time
    // limit is reached.
    QTRY_VERIFY(answer.Seen().has_value());
    EXPECT_EQ(answer.Seen()->text, QStringLiteral("Boom."));
}
