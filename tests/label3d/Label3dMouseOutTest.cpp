// The 3D label's pointer handling with pointer events sent through the
// window, as the platform delivers them: the capture taken on the first move
// over the label, and OnMouseOut on the first move outside it.

#include <graphics/MouseCapture.h>
#include <label3d/Mylabel.h>

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The label at (20, 30) in its window, 100 × 40.
class Label3dMouseOutTest : public ::testing::Test {
protected:
    // The label is a child of parent, which deletes it, so the fixture never frees it. Automatic
    // sizing goes off before the bounds are set, because the points in the tests count on exactly
    // 100 by 40.
    Label3dMouseOutTest() {
        parent.resize(300, 200);
        label = new TmyLabel3d(&parent);
        label->SetAutoSize(false);
        label->SetBounds(20, 30, 100, 40);
        // Notes "out" only when the label itself is the sender and has already given up the
        // capture. An event raised too early or by another sender leaves a different text, so each
        // comparison with a single "out" checks the order as well as the count.
        label->OnMouseOut = [this](TObject* sender) {
            outs.push_back(sender == label && !label->MouseCapture() ? "out" : "out, wrongly");
        };
    }

    void SetUp() override {
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }

    // Runs while the label still exists, so a test that ends with the pointer over it cannot leave
    // the capture on a deleted control.
    void TearDown() override { SetCaptureControl(nullptr); }

    // Moves the pointer to (x, y) of the label.
    void MoveTo(int x, int y) { QTest::mouseMove(parent.windowHandle(), QPoint(20 + x, 30 + y)); }

    QWidget parent;
    TmyLabel3d* label = nullptr;
    std::vector<std::string> outs;
};

} // namespace

TEST_F(Label3dMouseOutTest, TheFirstMoveOutsideReleasesTheCaptureAndRaisesOnMouseOutOnce) {
    // Points count from the label's corner: x from 0 to 99 and y from 0 to 39 lie inside, so 100,
    // 40 and -1 are the nearest values outside. MoveTo turns {99, 10} into (119, 40) of the
    // window.
    const struct {
        const char* what;
        QPoint lastInside;
        QPoint firstOutside;
    } rows[] = {
        {"to the right", {99, 10}, {100, 10}},
        {"below", {50, 39}, {50, 40}},
        {"to the left", {0, 10}, {-1, 10}},
        {"above", {50, 0}, {50, -1}},
        {"a jump far outside the window", {50, 20}, {2000, -900}},
    };
    // The label is shared by the rows; each one ends with the pointer outside and the capture
    // released, so the next can take it afresh.
    for (const auto& row : rows) {
        outs.clear();
        MoveTo(50, 20);
        EXPECT_TRUE(label->MouseCapture()) << row.what << ": taken on the first move";
        MoveTo(row.lastInside.x(), row.lastInside.y());
        EXPECT_TRUE(label->MouseCapture()) << row.what;
        EXPECT_TRUE(outs.empty()) << row.what;
        MoveTo(row.firstOutside.x(), row.firstOutside.y());
        EXPECT_FALSE(label->MouseCapture()) << row.what;
        // A second move outside must add nothing, so outs is compared only after it.
        MoveTo(row.firstOutside.x() + 3, row.firstOutside.y());
        EXPECT_EQ(outs, std::vector<std::string>{"out"}) << row.what;
    }
}

TEST_F(Label3dMouseOutTest, AClickEndsTheCaptureWithoutOnMouseOut) {
    MoveTo(50, 20);
    ASSERT_TRUE(label->MouseCapture());
    // The click is given in window coordinates: (70, 50) is (50, 20) of the label.
    QTest::mouseClick(parent.windowHandle(), Qt::LeftButton, {}, QPoint(70, 50));
    EXPECT_FALSE(label->MouseCapture());
    MoveTo(150, 20); // outside: the label no longer hears it
    EXPECT_TRUE(outs.empty());

    MoveTo(50, 20);
    EXPECT_TRUE(label->MouseCapture()) << "taken again over the label";
    MoveTo(150, 20);
    EXPECT_EQ(outs, std::vector<std::string>{"out"});
}

TEST_F(Label3dMouseOutTest, PointerMovesStillReachOnMouseMove) {
    std::vector<QPoint> moves;
    label->OnMouseMove = [&](TObject*, TShiftState, int x, int y) { moves.emplace_back(x, y); };
    MoveTo(5, 6);
    // The point outside arrives too, still counted from the label's corner, hence the negative x.
    MoveTo(-4, 6);
    EXPECT_EQ(moves, (std::vector<QPoint>{{5, 6}, {-4, 6}}));
}

TEST_F(Label3dMouseOutTest, ALabelWithoutAParentNeverCaptures) {
    // Without a parent the label is a window of its own, so the points below are sent to its own
    // handle without the (20, 30) offset of MoveTo.
    TmyLabel3d alone(nullptr);
    alone.SetAutoSize(false);
    alone.SetBounds(0, 0, 100, 40);
    alone.OnMouseOut = [this](TObject*) { outs.push_back("out"); };
    alone.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&alone));
    QTest::mouseMove(alone.windowHandle(), QPoint(50, 20));
    EXPECT_FALSE(alone.MouseCapture());
    QTest::mouseMove(alone.windowHandle(), QPoint(150, 20));
    EXPECT_TRUE(outs.empty());
}
