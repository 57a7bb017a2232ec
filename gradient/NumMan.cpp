/*
 * Rounds a channel value to a byte; the negated first test also sends NaN to 0 before any integer
 * conversion.
 */
#include "NumMan.h"

#include <cmath>

int RealToByte(TReal48 value) {
    if (!(value > 0))
        return 0;
    if (value >= 255)
        return 255;
    const double whole = std::floor(value);
    const double fraction = value - whole;
    int byte = static_cast<int>(whole);
    if (fraction > 0.5 || (fraction == 0.5 && byte % 2 == 1))
        ++byte;
    return byte;
}
