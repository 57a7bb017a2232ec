// The 3D label's settings: what a new label holds, which writes ask for a
// repaint, and the left-top lock.

#include "Label3dProbe.h"

#include <core/ParentColor.h>

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

TEST(TmyLabel3d, StartsPlainTransparentInItsOwnColour) {
    QWidget parent;
    // A colour other than clWindow, so a label that followed its parent would be found out below.
    SetInheritedColor(&parent, clBtnFace);
    TmyLabel3d label(&parent);
    // Delivers any events posted to the label during its construction, so the values are read once
    // it has settled.
    QCoreApplication::sendPostedEvents(&label);

    EXPECT_EQ(label.AStyle3D(), T3DEffect::Normal3d);
    EXPECT_EQ(sizeof(T3DEffect), 1u);
    EXPECT_EQ(label.AShadeRightBottom(), clGray);
    EXPECT_EQ(label.AShadeLeftTop(), clWhite);
    // A positive offset moves the shadow right and a negative one up, so by default it lies five
    // pixels to the right and five above the face.
    EXPECT_EQ(label.AHShadeOffSet(), 5);
    EXPECT_EQ(label.AVShadeOffSet(), -5);
    EXPECT_FALSE(label.AShadeLTSet());
    EXPECT_FALSE(label.OnMouseOut);

    EXPECT_TRUE(label.Transparent());
    EXPECT_FALSE(label.ParentColor());
    EXPECT_EQ(label.Color(), clWindow) << "not the parent's clBtnFace";
    EXPECT_TRUE(label.AutoSize());
    EXPECT_TRUE(label.ShowAccelChar());
    EXPECT_FALSE(label.WordWrap());
    EXPECT_EQ(label.Alignment(), TAlignment::taLeftJustify);
    EXPECT_TRUE(label.Enabled());
    // The size of a label that was given neither bounds nor caption, although AutoSize is on.
    EXPECT_EQ(label.geometry(), QRect(0, 0, 65, 17));
    EXPECT_TRUE(label.Caption().isEmpty());
}

TEST(TmyLabel3d, ASettingRepaintsOnlyWhenItsValueChanges) {
    // Each writeSame repeats a default value checked in the test above; if a default changes, its
    // row here must change with it, or the write will count as a real change.
    const struct {
        const char* what;
        std::function<void(TmyLabel3d&)> writeSame;
        std::function<void(TmyLabel3d&)> writeOther;
        std::function<bool(const TmyLabel3d&)> holdsOther;
    } rows[] = {
        {"AStyle3D", [](TmyLabel3d& l) { l.SetAStyle3D(T3DEffect::Normal3d); },
         [](TmyLabel3d& l) { l.SetAStyle3D(T3DEffect::Shadowed3d); },
         [](const TmyLabel3d& l) { return l.AStyle3D() == T3DEffect::Shadowed3d; }},
        {"AShadeRightBottom", [](TmyLabel3d& l) { l.SetAShadeRightBottom(clGray); },
         [](TmyLabel3d& l) { l.SetAShadeRightBottom(clBlack); },
         [](const TmyLabel3d& l) { return l.AShadeRightBottom() == clBlack; }},
        {"AShadeLeftTop", [](TmyLabel3d& l) { l.SetAShadeLeftTop(clWhite); },
         [](TmyLabel3d& l) { l.SetAShadeLeftTop(clSilver); },
         [](const TmyLabel3d& l) { return l.AShadeLeftTop() == clSilver; }},
        {"AHShadeOffSet", [](TmyLabel3d& l) { l.SetAHShadeOffSet(5); },
         [](TmyLabel3d& l) { l.SetAHShadeOffSet(-2); },
         [](const TmyLabel3d& l) { return l.AHShadeOffSet() == -2; }},
        {"AVShadeOffSet", [](TmyLabel3d& l) { l.SetAVShadeOffSet(-5); },
         [](TmyLabel3d& l) { l.SetAVShadeOffSet(7); },
         [](const TmyLabel3d& l) { return l.AVShadeOffSet() == 7; }},
    };
    for (const auto& row : rows) {
        // A fresh label for each row, so that it holds its defaults. A repaint asked for by the
        // base constructor does not reach the probe's override, so the count starts at 0.
        Label3dProbe label(nullptr);
        row.writeSame(label);
        EXPECT_EQ(label.repaints, 0) << row.what << ": the value it holds";
        row.writeOther(label);
        EXPECT_TRUE(row.holdsOther(label)) << row.what;
        // The count was not reset after writeSame, so this is the total of both writes: none for
        // the first, one for the second.
        EXPECT_EQ(label.repaints, 1) << row.what;
    }
}

// Unlike every other setting, the lock repaints on every write, and the
// left-top colour written while it is on is dropped, not kept for later.
TEST(TmyLabel3d, TheLeftTopLockKeepsTheColourAsideAndBringsItBack) {
    Label3dProbe label(nullptr);
    label.SetAShadeLeftTop(0x00FF00);
    label.repaints = 0;
    // The steps run in order on one label, and each relies on the state left by the one before.
    // While locked, the label reads clWhite; 0x0000FF written then changes nothing and asks for no
    // repaint, so unlocking brings back 0x00FF00. The same write after unlocking takes effect. The
    // first and third steps write the lock's current value and still expect a repaint.
    const struct {
        const char* what;
        std::function<void()> act;
        bool locked;
        TColor leftTop;
        int repaints;
    } steps[] = {
        {"unlocked written again with its value", [&] { label.SetAShadeLTSet(false); }, false,
         0x00FF00, 1},
        {"locked", [&] { label.SetAShadeLTSet(true); }, true, clWhite, 1},
        {"locked again", [&] { label.SetAShadeLTSet(true); }, true, clWhite, 1},
        {"left-top written while locked", [&] { label.SetAShadeLeftTop(0x0000FF); }, true, clWhite,
         0},
        {"unlocked", [&] { label.SetAShadeLTSet(false); }, false, 0x00FF00, 1},
        {"left-top written while unlocked", [&] { label.SetAShadeLeftTop(0x0000FF); }, false,
         0x0000FF, 1},
    };
    for (const auto& step : steps) {
        // Set back before each step, so that the expected number is that of the step alone and not
        // a running total.
        label.repaints = 0;
        step.act();
        EXPECT_EQ(label.AShadeLTSet(), step.locked) << step.what;
        EXPECT_EQ(label.AShadeLeftTop(), step.leftTop) << step.what;
        EXPECT_EQ(label.repaints, step.repaints) << step.what;
    }
}
