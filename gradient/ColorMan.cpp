/*
 * Packs and unpacks colours with red in the lowest byte: 0x00FF8000 splits into red 0, green 128
 * and blue 255.
 */
#include "ColorMan.h"

#include "NumMan.h"

void SplitColor(TColor color, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) {
    red = color & 0xFF;
    green = (color >> 8) & 0xFF;
    blue = (color >> 16) & 0xFF;
}

TColor RealsToColor(TReal48 red, TReal48 green, TReal48 blue) {
    return static_cast<TColor>(RealToByte(red)) | static_cast<TColor>(RealToByte(green)) << 8 |
           static_cast<TColor>(RealToByte(blue)) << 16;
}
