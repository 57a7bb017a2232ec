/*
 * Keeps a gradient rendered in a bitmap and answers paint requests by copying from it. Changes to
 * the description arrive through OnChange, changes of colour or size through the overridden
 * notifications, and all of them end in RebuildBitmap. Painting therefore depends on the bitmap
 * having been rebuilt after the latest change.
 */
#include "DfGradient.h"

#include "GradientPainters.h"

TDfGradient::TDfGradient(QWidget* owner)
    : TGraphicControl(owner), gradient_(std::make_unique<TGradient>()),
      bitmap_(std::make_unique<TBitmap>()) {
    // Every pixel comes from the bitmap; nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // Set before the listener is bound, so that they render nothing.
    gradient_->SetGradientStyle(TGradientStyle::gsLine);
    gradient_->SetLineSize(2);
    gradient_->SetColor1(clBlack);
    gradient_->SetColor2(clWhite);
    gradient_->SetColor3(clBlack);
    gradient_->SetColor4(clWhite);
    gradient_->SetColor5(clBlack);
    gradient_->SetColorCount(4);
    gradient_->SetLineDirection(TDirection::diHorizonal);
    gradient_->OnChange = [this](TObject* sender) { GradientChanged(sender); };

    // BoundsChanged reads the bitmap and may render from the description, so the size is set once
    // both are ready.
    SetWidth(144);
    SetHeight(144);
}

TDfGradient::~TDfGradient() = default;

void TDfGradient::SetGradient(const TGradient* gradient) {
    if (!gradient || gradient == gradient_.get())
        return;
    gradient_->CopyFrom(*gradient);
    Invalidate();
}

void TDfGradient::Paint(TCanvas& canvas) {
    const TRect area = canvas.ClipRect();
    canvas.CopyRect(area, bitmap_->Canvas(), area);
}

void TDfGradient::ColorChanged() {
    TGraphicControl::ColorChanged();
    RebuildBitmap();
}

void TDfGradient::BoundsChanged() {
    TGraphicControl::BoundsChanged();
    if (bitmap_->Width() != Width() || bitmap_->Height() != Height())
        RebuildBitmap();
}

void TDfGradient::GradientChanged(TObject*) {
    RebuildBitmap();
    Invalidate();
}

void TDfGradient::RebuildBitmap() {
    bitmap_->SetWidth(Width());
    bitmap_->SetHeight(Height());
    TCanvas& canvas = bitmap_->Canvas();
    // The background goes in first because the ellipse style leaves the corners unpainted.
    canvas.SetBrushColor(Color());
    canvas.FillRect(ClientRect());
    DrawGradient(canvas, ClientRect(), *gradient_);
}
