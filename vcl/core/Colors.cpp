/*
 * Maps a TColor to a QColor, splitting plain values into channels and looking system ones up in
 * the given palette, with no state kept.
 */
#include "Colors.h"

QColor PlainColor(TColor color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QColor ResolveColor(TColor color, const QPalette& palette) {
    // The whole top byte must be 0x80: clMaroon, 0x000080, has 0 there and becomes red 128, green
    // 0, blue 0.
    if ((color & 0xFF000000) != clSystemColor)
        return PlainColor(color);
    switch (color) {
    case clWindow:
        return palette.color(QPalette::Base);
    case clWindowText:
        return palette.color(QPalette::WindowText);
    case clBtnFace:
        return palette.color(QPalette::Button);
    case clBtnShadow:
        return palette.color(QPalette::Dark);
    case clGrayText:
        return palette.color(QPalette::Disabled, QPalette::WindowText);
    case clBtnText:
        return palette.color(QPalette::ButtonText);
    case clBtnHighlight:
        return palette.color(QPalette::Light);
    default:
        return palette.color(QPalette::Window);
    }
}
