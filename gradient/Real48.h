#pragma once
// The gradient's channel values: numbers of the 48-bit real format (a sign,
// an 8-bit exponent and a 40-bit significand), which a double holds exactly.

using TReal48 = double;
