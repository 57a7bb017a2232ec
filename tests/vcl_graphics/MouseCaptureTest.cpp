// The mouse capture of windowless controls, driven by pointer events sent
// through the window as the platform delivers them.

#include "ModalDialogs.h"

#include <graphics/GraphicControl.h>
#include <graphics/MouseCapture.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class MouseCaptureTest : public ::testing::Test {
protected:
    // Two controls of 50 by 40 lie side by side, at x 10 and x 100, with bare window around them.
    // Only the first records its moves, so an entry means that this one got the event.
    MouseCaptureTest() {
        parent.resize(200, 100);
        control = new TGraphicControl(&parent);
        control->SetBounds(10, 10, 50, 40);
        other = new TGraphicControl(&parent);
        other->SetBounds(100, 10, 50, 40);
        control->OnMouseMove = [this](TObject*, TShiftState, int x, int y) {
            moves.push_back(std::to_string(x) + "," + std::to_string(y));
        };
    }

    // The waiting is done here and not in the constructor because ASSERT needs a function
    // returning void. A failure here also skips the test body.
    void SetUp() override {
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }

    // The holder is shared by the whole program. Releasing it here, while the controls still
    // exist, keeps one test's capture out of the next.
    void TearDown() override { SetCaptureControl(nullptr); }

    QWindow* Window() { return parent.windowHandle(); }

    QWidget parent;
    TGraphicControl* control = nullptr;
    TGraphicControl* other = nullptr;
    std::unique_ptr<QWidget> otherWindow;
    std::vector<std::string> moves;
};

} // namespace

TEST_F(MouseCaptureTest, TheHolderGetsEveryMoveRelativeToItselfWhereverThePointerIs) {
    SetCaptureControl(control);
    ASSERT_TRUE(control->MouseCapture());
    EXPECT_EQ(GetCaptureControl(), control);

    QTest::mouseMove(Window(), QPoint(120, 20));   // over the other control
    QTest::mouseMove(Window(), QPoint(5, 95));     // over the bare window
    QTest::mouseMove(Window(), QPoint(900, -400)); // far outside the window
    // Each position has the control's origin of 10,10 taken off, with no limiting to its area:
    // (120, 20) becomes 110,10 and (900, -400) becomes 890,-410.
    EXPECT_EQ(moves, (std::vector<std::string>{"110,10", "-5,85", "890,-410"}));

    SetCaptureControl(nullptr);
    EXPECT_FALSE(control->MouseCapture());
    EXPECT_EQ(GetCaptureControl(), nullptr);
    moves.clear();
    QTest::mouseMove(Window(), QPoint(120, 21));
    EXPECT_TRUE(moves.empty()) << "released: the other control gets it";
}

TEST_F(MouseCaptureTest, OneHolderAtATime) {
    SetCaptureControl(control);
    // Passes the capture on without a release in between; the first holder has to lose it in the
    // same call.
    SetCaptureControl(other);
    EXPECT_FALSE(control->MouseCapture());
    EXPECT_TRUE(other->MouseCapture());
    QTest::mouseMove(Window(), QPoint(20, 20));
    EXPECT_TRUE(moves.empty()) << "the pointer is over the control, but the other holds it";
}

TEST_F(MouseCaptureTest, AControlWithoutParentOrNotShownCannotTakeIt) {
    TGraphicControl orphan(nullptr);
    SetCaptureControl(control);
    // A refused request is not ignored: it leaves no holder at all, exactly as passing nullptr
    // would.
    SetCaptureControl(&orphan);
    EXPECT_EQ(GetCaptureControl(), nullptr) << "the earlier capture ends all the same";

    control->hide();
    SetCaptureControl(control);
    EXPECT_EQ(GetCaptureControl(), nullptr);
}

TEST_F(MouseCaptureTest, ALeftPressTakesItAndItsReleaseEndsIt) {
    QTest::mousePress(Window(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(control->MouseCapture());
    // Lies outside the control, at (150, 80). The release still has to reach the holder, or the
    // capture taken by the press would never end.
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, QPoint(150, 80));
    EXPECT_FALSE(control->MouseCapture());

    // This capture is taken by a call and not by a press, yet the release of a left click ends it
    // just the same.
    SetCaptureControl(control);
    QTest::mouseClick(Window(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(control->MouseCapture()) << "other buttons leave it alone";
    QTest::mouseClick(Window(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(control->MouseCapture()) << "a click ends a capture taken before";
}

// A capture that outlives what it was for would leave the program deaf to
// the pointer (a disabled or hidden control hears nothing) or keep it from
// other programs.
TEST_F(MouseCaptureTest, EndsWhenItsControlOrWindowCanNoLongerUseIt) {
    const struct {
        const char* what;
        std::function<void()> act;
    } rows[] = {
        {"another window activated",
         [this] {
             otherWindow = std::make_unique<QWidget>();
             otherWindow->resize(50, 50);
             otherWindow->show();
             // Activating the second window deactivates the first, and this is what has to end the
             // capture. The wait lets that happen before the row is checked.
             otherWindow->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(otherWindow.get()));
         }},
        {"control hidden", [this] { control->hide(); }},
        {"control disabled", [this] { control->setEnabled(false); }},
        {"window disabled", [this] { parent.setEnabled(false); }},
        {"window hidden", [this] { parent.hide(); }},
    };
    for (const auto& row : rows) {
        // Undoes whatever the previous row hid, disabled or deactivated, so that every row starts
        // from a shown, enabled and active window.
        parent.setEnabled(true);
        control->setEnabled(true);
        control->show();
        parent.show();
        parent.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&parent)) << row.what;
        SetCaptureControl(control);
        // Without this check a capture that was never taken would pass as one that had ended.
        ASSERT_TRUE(control->MouseCapture()) << row.what;
        row.act();
        QCoreApplication::processEvents();
        // The program's own record and Qt's grab are separate, so both are checked: either one
        // left behind would go on steering the pointer.
        EXPECT_EQ(GetCaptureControl(), nullptr) << row.what;
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << row.what;
        // Closes the second window, if the row opened one, so that the parent can become active
        // again for the next row.
        otherWindow.reset();
    }
}

// Qt keeps its grab while a modal window is open, and the grabbing control
// would get the box's clicks.
TEST_F(MouseCaptureTest, AMessageBoxOpeningOverTheHolderStillTakesClicks) {
    SetCaptureControl(control);
    // Set up first, because information() does not return until the box is closed; the function
    // given here runs while the box is open.
    ModalAnswer answer([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        QAbstractButton* ok = box->buttons().front();
        // The click is sent to the box's window, so the middle of the button has to be given in
        // the coordinates of the box.
        const QPoint at = ok->mapTo(box, ok->rect().center());
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, at);
    });
    const auto pressed =
        QMessageBox::information(&parent, QStringLiteral("Brivane"), QStringLiteral("x"));
    EXPECT_TRUE(answer.Answered());
    EXPECT_EQ(pressed, QMessageBox::Ok) << "the box was closed by the watchdog, not the click";
    EXPECT_EQ(GetCaptureControl(), nullptr);
}

TEST_F(MouseCaptureTest, EndsWithItsControl) {
    SetCaptureControl(control);
    // A deleted widget leaves its parent's list of children, so the parent does not delete it
    // again when the fixture ends.
    delete control;
    control = nullptr;
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    QTest::mouseMove(Window(), QPoint(20, 20)); // reaches the window normally
}
