#pragma once

#include "render/round_half_even.h"

#include <algorithm>
#include <cstdint>

// Stored window sizes and the high-score window's design are in twips
// (1/1440 inch); on screen they become whole pixels at the screen's density.
inline int pixelsFromTwips(std::int64_t twips, int twipsPerPixel)
{
    return roundHalfEven(double(twips) / std::max(twipsPerPixel, 1));
}
