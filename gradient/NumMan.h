#pragma once
// Number helpers of the gradient painters.

#include "Real48.h"

// The byte nearest to a channel value, ties to the even byte (2.5 gives 2,
// 3.5 gives 4); below 0 gives 0, above 255 gives 255.
int RealToByte(TReal48 value);
