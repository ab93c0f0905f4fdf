#include "engine/form_vorn.h"

namespace {

// The drawing values of the fades: a block without sections, in the
// fade's shade, and at the end nothing.
constexpr std::int16_t kFadingBlock = cell::Present;
constexpr std::int16_t kFadingBomb = cell::BombBlock;
constexpr std::int16_t kErased = 0;

// Each removed block is priced by how many went before it since the block
// spawned, so long chains pay more.
std::int16_t removalPrice(std::int16_t chainBefore)
{
    return std::int16_t(50 + 25 * chainBefore);
}

} // namespace

void FormVorn::RemoveBlock(std::int16_t col, std::int16_t row, bool bPay)
{
    m_aBoard[col][row] = 0;
    CEmptyBlock emptied;
    emptied.iX = col;
    emptied.iY = row;
    m_colEmptyBlocks->push_back(emptied);
    const std::int16_t chainBefore = m_iChain;
    ++m_iRemoved;
    ++m_iChain;
    if (bPay) {
        AddScore(removalPrice(chainBefore));
        ShowFigure(*LabelBlocks, m_iRemoved);
    }
}

std::int16_t FormVorn::AdvanceFade(std::int16_t fadingValue)
{
    // Shade 2, then shade 3, then erased, 50 ms apart; then the board packs.
    std::int16_t drawing = fadingValue;
    if (m_iSubState == 1) {
        m_iSubState = 2;
    } else if (m_iSubState == 2) {
        m_iSubState = 3;
    } else {
        drawing = kErased;
        m_iState = state::Packing;
        StartNewTimer(0);
    }
    for (const CEmptyBlock &block : *m_colEmptyBlocks) {
        if (!block.bLaserField)
            PaintBlock(block.iX, block.iY, 0, drawing, target::Board, quarter::Whole, m_iSubState,
                       0, 0);
    }
    return drawing;
}

void FormVorn::RemovalFadeStep()
{
    if (m_iSubState == 1) {
        // Every block without sections goes, wherever it lies: a turned
        // bomb or an earlier leftover as well as the blast's own.
        for (std::int16_t row = kRows; row >= 1; --row) {
            for (std::int16_t col = 1; col <= kColumns; ++col) {
                if (m_aBoard[col][row] != cell::Present)
                    continue;
                RemoveBlock(col, row, !m_bStartUp);
            }
        }
    }
    const std::int16_t drawing = AdvanceFade(kFadingBlock);
    const EmptyBlockList emptied = m_colEmptyBlocks;

    if (drawing != kErased || GameMode != mode::Puzzle || !IsLevelAnnounced())
        return;
    for (const CEmptyBlock &block : *emptied) {
        if (block.iX == m_iTargetCol && block.iY == m_iTargetRow) {
            CompleteLevel();
            return;
        }
    }
}

void FormVorn::ExplodeBomb()
{
    const std::int32_t serial = m_lGameSerial;
    TimerLaserBomb->setEnabled(false);

    // A bomb never stays on the board: it goes in the tick it lands.
    m_colEmptyBlocks = std::make_shared<std::vector<CEmptyBlock>>();
    CEmptyBlock bomb;
    bomb.iX = m_iFallCol;
    bomb.iY = m_iFallRow;
    m_colEmptyBlocks->push_back(bomb);
    m_aBoard[m_iFallCol][m_iFallRow] = 0;

    // The block it landed on goes with it, walls included; the floor and
    // the puzzle's target withstand it.
    const std::int16_t col = m_iFallCol;
    const std::int16_t below = std::int16_t(m_iFallRow + 1);
    const bool onTarget = GameMode == mode::Puzzle && col == m_iTargetCol && below == m_iTargetRow;
    if (m_iFallRow < kRows && !onTarget && m_aBoard[col][below] != 0) {
        PaintBlock(col, below, 0, std::int16_t(m_aBoard[col][below] | cell::Bomb), target::Board,
                   quarter::Whole, 1, 0, 0);
        RemoveBlock(col, below, true);
    }

    m_iSubState = 1;
    m_iFallFlags = 0;
    StartNewTimer(0);
    m_platform.yield();
    if (GameReplacedSince(serial))
        return;
    PlaySoundEffect(SoundEffect::Bomb);
    m_iState = state::BombFade;
}

void FormVorn::BombFadeStep()
{
    const std::int32_t serial = m_lGameSerial;
    StartNewTimer(50);
    m_platform.yield();
    if (GameReplacedSince(serial))
        return;

    AdvanceFade(kFadingBomb);
}
