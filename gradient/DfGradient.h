#pragma once
// A windowless control that shows a gradient. It keeps a rendering of its
// description in an off-screen bitmap and repaints by copying from it.
//
// It renders only when its description changes (a setting, or CopyFrom), when
// its Color changes (its own or, until it is set, its parent's) and when its
// size changes; a move alone, or a repaint, renders nothing. Each change
// renders at once; nothing is put off or gathered.
//
// A new control is 144 × 144, rendered with black and white horizontal bands:
// gsLine, LineSize 2, stops black, white, black, white, black, ColorCount 4,
// diHorizonal.

#include "GradientDescription.h"

#include <graphics/Bitmap.h>
#include <graphics/GraphicControl.h>

#include <memory>

class TDfGradient : public TGraphicControl {
    Q_OBJECT

public:
    explicit TDfGradient(QWidget* owner);
    ~TDfGradient() override;

    // The control's own description, bound to the control for its whole life:
    // changing a setting renders again and asks for a repaint.
    TGradient* Gradient() { return gradient_.get(); }
    const TGradient* Gradient() const { return gradient_.get(); }
    // Copies every setting of `gradient`, which stays its owner's; that always
    // renders and asks for a repaint, then a repaint is asked once more.
    // Writing the control's own description, or none, does nothing.
    void SetGradient(const TGradient* gradient);

    // The rendering that repaints copy from: Width × Height pixels of the
    // control's Color with the gradient drawn over the client rectangle.
    const TBitmap& Bitmap() const { return *bitmap_; }

protected:
    // Copies the area being repainted from the same place of the bitmap.
    void Paint(TCanvas& canvas) override;
    // Asks for a repaint, then renders.
    void ColorChanged() override;
    // Renders when the size no longer matches the bitmap's.
    void BoundsChanged() override;

    // The description's listener: renders, then asks for a repaint.
    void GradientChanged(TObject* sender);

    // Sizes the bitmap to the control, fills it with Color and draws the
    // gradient over it. Asks for no repaint.
    virtual void RebuildBitmap();

private:
    std::unique_ptr<TGradient> gradient_;
    std::unique_ptr<TBitmap> bitmap_;
};
