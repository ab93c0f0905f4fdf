#pragma once

#include "engine/round_half_even.h"

// Sizes of the pieces of a block, all derived from the cell size so that a
// block looks the same at any size.
namespace painter {

// Every size and position the painter computes is rounded this way.
using ::roundHalfEven;

struct CellMetrics
{
    int cell;      // edge of the cell
    int rim;       // width of the bevelled rim, outline included
    int inset;     // distance of a pipe section from the cell edge it runs along
    int pipeWidth; // always even, so a tube splits into a light and a dark half
    int halfCell;  // where a pipe section's halves meet
};

inline CellMetrics cellMetrics(int cell)
{
    CellMetrics m{};
    m.cell = cell;
    m.rim = roundHalfEven(cell / 10.0);
    m.inset = roundHalfEven(cell / 5.0);
    m.pipeWidth = 2 * (roundHalfEven(cell / 7.0) / 2);
    if (m.pipeWidth < 2)
        m.pipeWidth = 2;
    m.halfCell = roundHalfEven(cell / 2.0);
    return m;
}

// The preview is never drawn larger than this, whatever the board's size.
constexpr int kLargestPreviewCell = 41;

} // namespace painter
