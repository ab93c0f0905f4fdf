/*
 * Fills the per-level tables of fall steps and fill sizes, and empties the board. Levels past the
 * listed values share a constant tail.
 */
#include "engine/form_vorn.h"

namespace {

// Fall step per level, in tenths of a second.
constexpr double speedForIndex(int index)
{
    // The index counts from 0 and must not be negative; 12 passes this list by and gives 1.7.
    constexpr double firstTen[] = {4.7, 3.7, 3.1, 2.7, 2.4, 2.1, 2.0, 1.9, 1.8, 1.8};
    if (index < 10)
        return firstTen[index];
    if (index < 15)
        return 1.7;
    if (index < 20)
        return 1.6;
    return 1.5;
}

constexpr std::int16_t fillRowsForIndex(int index)
{
    constexpr std::int16_t firstSeven[] = {1, 1, 2, 3, 4, 4, 4};
    return index < 7 ? firstSeven[index] : 5;
}

constexpr std::int16_t fillWidthForIndex(int index)
{
    constexpr std::int16_t firstNine[] = {1, 5, 3, 5, 3, 5, 7, 3, 5};
    return index < 9 ? firstNine[index] : 7;
}

} // namespace

void FormVorn::BuildTables()
{
    for (int i = 0; i < 30; ++i) {
        // Both modes get the same speeds, held in separate tables.
        m_vSpeedOriginal[i] = speedForIndex(i);
        m_vSpeedPuzzle[i] = speedForIndex(i);
        m_vFillRows[i] = fillRowsForIndex(i);
        m_vFillWidth[i] = fillWidthForIndex(i);
    }
}

void FormVorn::ClearBoard()
{
    // The border cells are skipped because they stay empty.
    for (int col = 1; col <= kColumns; ++col) {
        for (int row = 1; row <= kRows; ++row) {
            m_aBoard[col][row] = 0;
            m_aLaser1[col][row] = 0;
            m_aLaser2[col][row] = 0;
        }
    }
    // Painted last, so that the cleared cells are what is drawn.
    PaintBoard();
}
