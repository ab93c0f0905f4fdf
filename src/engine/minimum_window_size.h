#pragma once

#include <algorithm>

// The smallest outer window that still shows the whole status bar and both
// bottom labels: 5775 by 6525 twips, in whole pixels rounded up, so that
// the window is never a pixel too small. Start-up and every resize use it.
struct MinimumWindowSize
{
    int width;
    int height;
};

constexpr MinimumWindowSize minimumWindowSize(int twipsPerPixel)
{
    constexpr int kWidthTwips = 5775;
    constexpr int kHeightTwips = 6525;
    const int perPixel = std::max(twipsPerPixel, 1);
    return {(kWidthTwips + perPixel - 1) / perPixel, (kHeightTwips + perPixel - 1) / perPixel};
}
