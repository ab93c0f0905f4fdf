/*
 * Turns a drawing target and a board position into a surface, a top-left pixel and a cell size for
 * the painters. Only the board and the bomb tile go through boardCellLeft and boardCellTop.
 */
#include "render/painter_placement.h"

#include "engine/form_vorn.h"
#include "render/painter_metrics.h"

#include <algorithm>

namespace painter {

int previewCell(const FormVorn &form)
{
    return std::min<int>(form.m_iCellSize, roundHalfEven(kLargestPreviewCell * form.SceneScale()));
}

int boardCellLeft(int cell, std::int16_t col, std::int16_t offsetX)
{
    // Columns count from 1: with a 24-pixel cell, column 3 starts at 48 + offsetX.
    return cell * (col - 1) + offsetX;
}

int boardCellTop(int cell, std::int16_t row, float fraction, std::int16_t offsetY)
{
    // Summed in double and rounded once, so a falling cell gathers no second rounding error: cell
    // 24, row 3, fraction 0.5 and offset 0 give 12 + 48 = 60.
    return roundHalfEven(double(cell) * double(fraction) + double(cell) * (row - 1) + offsetY);
}

Placement placeCell(FormVorn &form, std::int32_t target, std::int16_t col, std::int16_t row,
                    float fraction, std::int16_t offsetX, std::int16_t offsetY)
{
    const int cell = form.m_iCellSize;
    switch (target) {
    case target::Board:
        return {form.PictureBg.get(), boardCellLeft(cell, col, offsetX),
                boardCellTop(cell, row, fraction, offsetY), cell};
    case target::BombTile:
        return {form.PictureLaserBomb.get(), boardCellLeft(cell, col, offsetX),
                boardCellTop(cell, row, fraction, offsetY), cell};
    case target::Preview:
        // The status bar is narrow: a large board must not push the preview out of it.
        return {form.PictureNext.get(), offsetX, offsetY, previewCell(form)};
    default:
        return {form.PictureBlock.get(), 0, 0, cell};
    }
}

} // namespace painter
