// A box's window: the frame buttons it asks for, its modality, its place.

#include <window/BoxWindow.h>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// The window's type and its frame hints share one flags value, so each is checked apart.
TEST(BoxWindow, AsksForATitleAndACloseButtonOnly) {
    QDialog box;
    MakeBoxWindow(&box);
    const Qt::WindowFlags flags = box.windowFlags();
    // Qt::Dialog includes the bit of Qt::Window, so the masked type is compared whole; a plain bit
    // test would pass for an ordinary window too.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
}

TEST(BoxWindow, IsModalToItsOwnerOnly) {
    QWidget owner;
    QDialog box(&owner);
    MakeBoxWindow(&box);
    EXPECT_EQ(box.windowModality(), Qt::WindowModal);
    EXPECT_EQ(box.parentWidget(), &owner);
}

TEST(BoxWindow, StandsInTheMiddleOfTheScreenEachTimeItIsShown) {
    QWidget owner;
    // Near the corner, so that a box centred on its owner instead of the screen would fail.
    owner.setGeometry(10, 10, 100, 100);
    TCentredBox<QDialog> box(&owner);
    MakeBoxWindow(&box);
    box.setFixedSize(300, 120);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (int time = 0; time < 2; ++time) {
        box.show();
        // Read once the box is shown, since the frame counts as well as the 300 x 120 inside it.
        const QSize frame = box.frameGeometry().size();
        const QPoint middle(screen.x() + (screen.width() - frame.width()) / 2,
                            screen.y() + (screen.height() - frame.height()) / 2);
        EXPECT_EQ(box.frameGeometry().topLeft(), middle) << "showing " << time;
        // Without this move the second showing could pass merely by keeping the first one's place.
        box.move(0, 0);
        box.hide();
    }
}
