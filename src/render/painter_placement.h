#pragma once

#include <cstdint>

class FormVorn;
namespace platform {
class Surface;
}

// Where the painters draw a cell for each target.
namespace painter {

struct Placement
{
    platform::Surface *surface;
    int x;    // the cell's top-left pixel on that surface
    int y;
    int cell; // edge of the cell in pixels
};

// A cell's top-left pixel on the board.
int boardCellLeft(int cell, std::int16_t col, std::int16_t offsetX);
int boardCellTop(int cell, std::int16_t row, float fraction, std::int16_t offsetY);

// The preview's cell: the board's, up to what the status bar has room for.
int previewCell(const FormVorn &form);

// Board and bomb tile take the cell's board position, the preview the
// offsets alone; any other target is the falling tile, which always holds
// its block at its own origin.
Placement placeCell(FormVorn &form, std::int32_t target, std::int16_t col, std::int16_t row,
                    float fraction, std::int16_t offsetX, std::int16_t offsetY);

} // namespace painter
