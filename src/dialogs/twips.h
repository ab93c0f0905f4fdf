#pragma once

#include "engine/round_half_even.h"

#include <algorithm>
#include <cstdint>

// Stored window sizes and the designs of the windows are in twips (1/1440
// inch); on screen they become whole pixels at the screen's density. This is
// the one conversion: every window rounds the same way.
inline int pixelsFromTwips(std::int64_t twips, int twipsPerPixel)
{
    return roundHalfEven(double(twips) / std::max(twipsPerPixel, 1));
}
