#include "engine/form_vorn.h"
#include "render/painter_metrics.h"
#include "render/painter_placement.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

bool insideBoard(int col, int row)
{
    return col >= 1 && col <= kColumns && row >= 1 && row <= kRows;
}

// A paused game hides the board, so that a pause cannot be used to think.
std::int16_t shownFlags(const FormVorn &form, int col, int row)
{
    return form.m_bPaused ? std::int16_t(0) : form.m_aBoard[col][row];
}

void paintCell(FormVorn &form, std::int16_t col, std::int16_t row)
{
    form.PaintBlock(col, row, 0, shownFlags(form, col, row), target::Board, quarter::Whole, 1, 0,
                    0);
}

} // namespace

void FormVorn::PaintBoard()
{
    for (std::int16_t col = 1; col <= kColumns; ++col) {
        for (std::int16_t row = 1; row <= kRows; ++row)
            paintCell(*this, col, row);
    }
    UpdateBoardDescription();
}

void FormVorn::PaintBoardCell(std::int16_t col, std::int16_t row)
{
    // A block's lower mitres begin one pixel outside its cell, on a corner
    // pixel of each cell diagonally below it. PaintBoard goes column by
    // column, top to bottom, so on those pixels the later cell wins. Redraw
    // in the same order every cell whose corner pixel the redrawn cells
    // share: the block below to the right (its corner is covered again) and
    // the block above to the right (its mitre lies on the redrawn corner),
    // and for the changed cell the one below to the left, which may hold
    // or lose its mitre.
    std::array<std::array<bool, kRows + 2>, kColumns + 2> due{};
    const auto isBlock = [this](int c, int r) { return insideBoard(c, r) && shownFlags(*this, c, r) != 0; };
    std::vector<std::pair<int, int>> pending{{col, row}, {col - 1, row + 1}};
    while (!pending.empty()) {
        const auto [c, r] = pending.back();
        pending.pop_back();
        if (!insideBoard(c, r) || due[c][r])
            continue;
        due[c][r] = true;
        if (isBlock(c, r))
            pending.emplace_back(c + 1, r + 1);
        if (isBlock(c + 1, r - 1))
            pending.emplace_back(c + 1, r - 1);
    }
    for (std::int16_t c = 1; c <= kColumns; ++c) {
        for (std::int16_t r = 1; r <= kRows; ++r) {
            if (due[c][r])
                paintCell(*this, c, r);
        }
    }
}

void FormVorn::PaintNextBlock()
{
    // The preview has to fit the status bar, so its cells stop growing.
    const int previewCell = painter::previewCell(*this);
    const auto offsetX = std::int16_t(roundHalfEven((PictureStatusBar->width() - previewCell) / 2.0));
    const auto offsetY = std::int16_t(roundHalfEven(7 * SceneScale()));
    PaintBlock(1, 1, 0, m_iNextFlags, target::Preview, quarter::Whole, 1, offsetX, offsetY);
    NameNextBlock(m_iNextFlags);
}

void FormVorn::ShowFigure(platform::Label &label, std::int32_t value)
{
    label.setText(QString::number(value));
    label.setAccessibleName(FigureInWords(label, value));
}
