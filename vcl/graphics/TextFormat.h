#pragma once
// The format flags of TCanvas::DrawText, with the values and meaning of the
// platform's DT_ flags. Flags not listed here are not offered.

using TTextFormat = unsigned;

// Horizontal alignment of each line; DT_LEFT is the absence of the others.
inline constexpr TTextFormat DT_LEFT = 0x0000;
inline constexpr TTextFormat DT_CENTER = 0x0001;
inline constexpr TTextFormat DT_RIGHT = 0x0002;
// Lines break at word boundaries to fit the rectangle's width; a word wider
// than the rectangle stays whole and is cut off at its edge.
inline constexpr TTextFormat DT_WORDBREAK = 0x0010;
// Tabs move to the next multiple of eight average character widths; without
// this flag a tab is as wide as a space.
inline constexpr TTextFormat DT_EXPANDTABS = 0x0040;
// "&" is an ordinary character. Without it, "&" underlines the character
// after it and "&&" shows one "&".
inline constexpr TTextFormat DT_NOPREFIX = 0x0800;
