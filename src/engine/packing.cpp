#include "engine/form_vorn.h"

namespace {

// The empty cells at (col, row) and straight above it, counted at most
// three deep.
int gapAbove(const BoardArray &board, int col, int row)
{
    int gap = 1;
    if (board[col][row - 1] == 0) {
        gap = 2;
        if (row >= 3 && board[col][row - 2] == 0)
            gap = 3;
    }
    return gap;
}

// Shifts the column down by gap into (col, row) and empties the rows
// vacated at the top. True if a block moved.
bool shiftColumnDown(BoardArray &board, int col, int row, int gap)
{
    bool moved = false;
    for (int k = row; k >= gap + 1; --k) {
        board[col][k] = board[col][k - gap];
        if (board[col][k] != 0)
            moved = true;
    }
    for (int k = gap; k >= 1; --k)
        board[col][k] = 0;
    return moved;
}

} // namespace

bool FormVorn::Pack()
{
    const std::int32_t serial = m_lGameSerial;
    bool moved = false;
    for (int row = kRows; row >= 2; --row) {
        for (int col = 1; col <= kColumns; ++col) {
            // A gap deeper than three is measured and shifted again until
            // it is closed, so no block is left hanging over it.
            while (m_aBoard[col][row] == 0) {
                if (!shiftColumnDown(m_aBoard, col, row, gapAbove(m_aBoard, col, row)))
                    break;
                moved = true;
            }
        }
    }
    if (moved) {
        PaintBoard();
        m_platform.yield();
        if (!GameReplacedSince(serial))
            PlaySoundEffect(SoundEffect::Click);
    }
    return moved;
}
