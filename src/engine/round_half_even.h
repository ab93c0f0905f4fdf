#pragma once

#include <cmath>

// Layout and drawing figures round to the nearest integer, an exact half to
// the even neighbour, whatever rounding mode the processor is left in.
inline int roundHalfEven(double value)
{
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return int(2.0 * std::round(value / 2.0));
    return int(std::round(value));
}
