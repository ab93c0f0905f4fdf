#include "engine/form_vorn.h"
#include "render/painter_metrics.h"

#include <algorithm>

void FormVorn::PaintBoard()
{
    // A paused game hides the board, so that a pause cannot be used to think.
    for (std::int16_t col = 1; col <= kColumns; ++col) {
        for (std::int16_t row = 1; row <= kRows; ++row) {
            const std::int16_t flags = m_bPaused ? std::int16_t(0) : m_aBoard[col][row];
            PaintBlock(col, row, 0, flags, target::Board, quarter::Whole, 1, 0, 0);
        }
    }
}

void FormVorn::PaintNextBlock()
{
    // The preview has to fit the status bar, so its cells stop growing.
    const int previewCell = std::min<int>(m_iCellSize, painter::kLargestPreviewCell);
    const auto offsetX = std::int16_t(roundHalfEven((PictureStatusBar->width() - previewCell) / 2.0));
    PaintBlock(1, 1, 0, m_iNextFlags, target::Preview, quarter::Whole, 1, offsetX, 7);
}

void FormVorn::ShowFigure(platform::Label &label, std::int32_t value)
{
    label.setText(QString::number(value));
}
