#pragma once
// Colour helpers of the gradient painters. Only the low three bytes of a
// colour count: a system colour is not resolved to the colour it stands for.

#include "Real48.h"

#include <core/Types.h>

#include <cstdint>

// Red is bits 0-7, green bits 8-15, blue bits 16-23; bits 24-31 are ignored.
void SplitColor(TColor color, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue);

// The plain colour of three channel values, each rounded with RealToByte.
TColor RealsToColor(TReal48 red, TReal48 green, TReal48 blue);
