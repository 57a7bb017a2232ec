/*
 * Gives the canvas operations bodies that refuse: each passes its own name to Unsupported, which
 * throws, so a missing operation is noticed rather than silently drawing nothing. Image alone
 * answers, with null, which CopyRect takes as a source without pixels.
 */
#include "Canvas.h"

#include <core/Exception.h>

#include <QString>

void TCanvas::SetBrushColor(TColor) {
    Unsupported("SetBrushColor");
}
void TCanvas::SetBrushStyle(TBrushStyle) {
    Unsupported("SetBrushStyle");
}
void TCanvas::SetPenWidth(int) {
    Unsupported("SetPenWidth");
}
void TCanvas::SetPenStyle(TPenStyle) {
    Unsupported("SetPenStyle");
}
void TCanvas::SetFont(const TFont&) {
    Unsupported("SetFont");
}
void TCanvas::SetFontColor(TColor) {
    Unsupported("SetFontColor");
}
void TCanvas::DrawText(const QString&, const TRect&, TTextFormat) {
    Unsupported("DrawText");
}
void TCanvas::FillRect(const TRect&) {
    Unsupported("FillRect");
}
void TCanvas::Ellipse(int, int, int, int) {
    Unsupported("Ellipse");
}
void TCanvas::CopyRect(const TRect&, TCanvas&, const TRect&) {
    Unsupported("CopyRect");
}
TRect TCanvas::ClipRect() const {
    // No return value is needed: the call throws, so control never reaches the end.
    Unsupported("ClipRect");
}
const QImage* TCanvas::Image() {
    return nullptr;
}

// For "SetPenWidth" the message reads "This canvas cannot SetPenWidth".
void TCanvas::Unsupported(const char* operation) const {
    throw Exception(QStringLiteral("This canvas cannot %1").arg(QLatin1String(operation)));
}
