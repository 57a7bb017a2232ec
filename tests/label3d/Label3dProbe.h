#pragma once
// A 3D label that counts its repaint requests and lets tests paint it on a
// canvas of their choice.

#include <label3d/Mylabel.h>

class Label3dProbe : public TmyLabel3d {
public:
    using TmyLabel3d::Paint;
    using TmyLabel3d::TmyLabel3d;

    void Invalidate() override {
        ++repaints;
        TmyLabel3d::Invalidate();
    }

    int repaints = 0;
};
