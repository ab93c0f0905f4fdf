#include "engine/form_vorn.h"

namespace {

bool insidePlayArea(int col, int row)
{
    return col >= 1 && col <= kColumns && row >= 1 && row <= kRows;
}

} // namespace

bool FormVorn::MoveFallingBlock(bool bIgnoreSound)
{
    // The falling block only ever stands in an empty cell of the play area;
    // a full spawn cell is how the game notices that it is over.
    if (!insidePlayArea(m_iFallCol, m_iFallRow) || m_aBoard[m_iFallCol][m_iFallRow] != 0)
        return false;

    const std::int32_t serial = m_lGameSerial;
    PaintBlock(m_iFallCol, m_iFallRow, 0, m_iFallFlags, target::FallingTile, quarter::Whole, 1, 0, 0);
    UpdateBoardDescription();
    m_platform.yield();
    // A game started or ended meanwhile owns the board now: this block is
    // not part of it and must not click on it.
    if (GameReplacedSince(serial))
        return true;

    // The click sounds when the block reaches the row it will rest on.
    if (!bIgnoreSound && IsLanded()) {
        PlaySoundEffect(SoundEffect::Click);
        m_platform.yield();
    }
    return true;
}

bool FormVorn::IsLanded() const
{
    if (m_iFallRow > 9)
        return true;
    if (!insidePlayArea(m_iFallCol, m_iFallRow))
        return true; // nowhere to fall to
    return m_aBoard[m_iFallCol][m_iFallRow + 1] != 0;
}

void FormVorn::SettleBlock()
{
    if (insidePlayArea(m_iFallCol, m_iFallRow)) {
        m_aBoard[m_iFallCol][m_iFallRow] = m_iFallFlags;
        // The landing changes one cell, and the rest of the board already
        // shows the board: redrawing that cell gives the pixels of a whole repaint.
        PaintBoardCell(m_iFallCol, m_iFallRow);
    }
    PictureBlock->hide();
}

void FormVorn::StepDown()
{
    if (IsLanded()) {
        m_iState = state::Landed;
        SettleBlock();
        TimerHandler(); // bomb or run scan in the same tick
        return;
    }
    ++m_iFallRow;
    MoveFallingBlock(false);
}

void FormVorn::DropBlock()
{
    if (IsLanded()) {
        SettleBlock();
        m_iState = state::Landed;
        TimerHandler();
        return;
    }
    while (!IsLanded()) {
        ++m_iFallRow;
        AddScore(1);
    }
    // Drawn on its resting row but not yet written into the board: for one
    // tick it can still slide or turn.
    MoveFallingBlock(false);
}

bool FormVorn::IsBlockedLeft() const
{
    if (m_iFallCol <= 1 || !insidePlayArea(m_iFallCol, m_iFallRow))
        return true;
    return m_aBoard[m_iFallCol - 1][m_iFallRow] != 0;
}

bool FormVorn::IsBlockedRight() const
{
    if (m_iFallCol >= kColumns || !insidePlayArea(m_iFallCol, m_iFallRow))
        return true;
    return m_aBoard[m_iFallCol + 1][m_iFallRow] != 0;
}

void FormVorn::MoveLeft()
{
    if (IsBlockedLeft())
        return;
    --m_iFallCol;
    MoveFallingBlock(false);
}

void FormVorn::MoveRight()
{
    if (IsBlockedRight())
        return;
    ++m_iFallCol;
    MoveFallingBlock(false);
}

void FormVorn::MoveToColumn(std::int16_t target)
{
    // Only play-area columns are targets: a pointer dragged off the board's
    // left edge must not pull the block into the border.
    if (target < 1 || target > kColumns)
        return;
    if (!insidePlayArea(m_iFallCol, m_iFallRow) || m_aBoard[target][m_iFallRow] != 0)
        return;

    const std::int16_t row = m_iFallRow;
    const std::int16_t own = m_iFallCol;
    if (target == own) {
        MoveFallingBlock(true);
        return;
    }
    // Slide along the row as far towards the pointer as the row allows.
    const int step = target > own ? 1 : -1;
    for (int k = own; k != target + step; k += step) {
        if (m_aBoard[k][row] != 0) {
            const int stop = k - step;
            if (stop != own && stop >= 1 && stop <= kColumns) {
                m_iFallCol = std::int16_t(stop);
                MoveFallingBlock(false);
            }
            return;
        }
    }
    m_iFallCol = target;
    MoveFallingBlock(false);
}

void FormVorn::TurnBlock()
{
    m_iFallFlags = turnedClockwise(m_iFallFlags);
    // A turned bomb is a plain block: its flicker ends with it.
    TimerLaserBomb->setEnabled(false);
    PictureLaserBomb->hide();
    m_bBlockDrawn = false; // the tile must show the turned block
    MoveFallingBlock(false);
}
