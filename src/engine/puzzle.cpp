#include "engine/form_vorn.h"
#include "engine/max_level.h"

#include <QCoreApplication>

#include <algorithm>

// The puzzle game's levels are laid out, announced and completed here.

namespace {

constexpr std::int16_t kAnnouncementFontSize = 13;
constexpr std::int16_t kPuzzleRows = 5; // rows laid out from level 11 on
constexpr std::int16_t kTargetRow = kRows;
constexpr std::int16_t kFirstLevelTargetCol = 4;
const QString kLineBreak = QStringLiteral("\r\n");

// A block that would complete a run of three with the two cells before it.
bool completesRun(std::int16_t block, std::int16_t first, std::int16_t second, std::int16_t pipe)
{
    return (block & pipe) && (first & pipe) && (second & pipe);
}

bool completesRow(std::int16_t block, std::int16_t left1, std::int16_t left2)
{
    return completesRun(block, left1, left2, cell::PipeUpper)
        || completesRun(block, left1, left2, cell::PipeLower);
}

bool completesColumn(std::int16_t block, std::int16_t below1, std::int16_t below2)
{
    return completesRun(block, below1, below2, cell::PipeLeft)
        || completesRun(block, below1, below2, cell::PipeRight);
}

bool hasBoth(std::int16_t flags, std::int16_t pipes) { return (flags & pipes) == pipes; }

} // namespace

void FormVorn::InitGarbage()
{
    m_iFillCol = 0;
    m_iFillRow = 0;
    m_iState = state::PuzzleFill;
    StartNewTimer(100);
    m_iTargetCol = 0;
    m_iTargetRow = 0;
}

void FormVorn::BeginFillRow()
{
    m_iFillCol = 1;
    m_iFillRow = m_iFillRow == 0 ? kRows : std::int16_t(m_iFillRow - 1);
    const int i = std::clamp(m_iLevel - 1 > 20 ? 19 : m_iLevel - 1, 0, 20);
    if (m_vFillRows[i] == kRows + 1 - m_iFillRow) {
        // The topmost row is centred and may be narrower than the board.
        iFillFirstCol = std::int16_t((kColumns - m_vFillWidth[i]) / 2 + 1);
        iFillLastCol = std::int16_t(kColumns + 1 - iFillFirstCol);
    } else {
        iFillFirstCol = 1;
        iFillLastCol = kColumns;
    }
}

std::int16_t FormVorn::FillCellValue()
{
    const std::int16_t col = m_iFillCol;
    const std::int16_t row = m_iFillRow;
    if (col < iFillFirstCol || col > iFillLastCol)
        return 0;
    if (m_bReplay)
        return m_aSavedBoard[col][row];

    // Only the cells to the left and below are filled yet, so only runs
    // ending here can form; a layout checked this way has none.
    const bool rowCheck = col >= 3;
    const bool columnCheck = row <= kRows - 2;
    if (!rowCheck && !columnCheck) {
        MakeNextBlock(false);
        return m_iNextFlags;
    }
    const std::int16_t left1 = rowCheck ? m_aBoard[col - 1][row] : 0;
    const std::int16_t left2 = rowCheck ? m_aBoard[col - 2][row] : 0;
    const std::int16_t below1 = columnCheck ? m_aBoard[col][row + 1] : 0;
    const std::int16_t below2 = columnCheck ? m_aBoard[col][row + 2] : 0;

    constexpr std::int16_t horizontal = cell::PipeUpper | cell::PipeLower;
    constexpr std::int16_t vertical = cell::PipeLeft | cell::PipeRight;
    if (rowCheck && columnCheck && hasBoth(left1, horizontal) && hasBoth(left2, horizontal)
        && hasBoth(below1, vertical) && hasBoth(below2, vertical))
        return cell::WallBlock; // every block would finish a run: no block can pass

    for (;;) {
        MakeNextBlock(false);
        const std::int16_t block = m_iNextFlags;
        if (rowCheck && completesRow(block, left1, left2))
            continue;
        if (columnCheck && completesColumn(block, below1, below2))
            continue;
        return block;
    }
}

void FormVorn::FillStep()
{
    for (;;) {
        ++m_iFillCol;
        if (m_iFillCol > kColumns || (m_iFillCol == 1 && m_iFillRow == 0))
            BeginFillRow();

        const std::int16_t rows = m_iLevel > 10
                                      ? kPuzzleRows
                                      : m_vFillRows[std::clamp(m_iLevel - 1, 0, 9)];
        if (m_iFillRow == kRows - rows) {
            EndFill();
            return;
        }

        const std::int16_t value = FillCellValue();
        m_aBoard[m_iFillCol][m_iFillRow] = value;
        if (value == 0)
            continue; // an empty cell costs no tick
        PaintBlock(m_iFillCol, m_iFillRow, 0, value, target::Board, quarter::Whole, 1, 0, 0);
        PlaySoundEffect(SoundEffect::Click);
        m_platform.yield();
        return;
    }
}

std::int16_t FormVorn::FillTargetColumn()
{
    if (m_bReplay)
        return m_iSavedTargetCol;
    if (m_iLevel == 1)
        return kFirstLevelTargetCol; // the level's only block
    // One of the middle three, preferring a block a horizontal run can clear.
    const bool fromLeft = Rnd() < 0.5f;
    for (int k = 0; k < 3; ++k) {
        const std::int16_t col = std::int16_t(fromLeft ? 3 + k : 5 - k);
        if (m_aBoard[col][kTargetRow] & (cell::PipeUpper | cell::PipeLower))
            return col;
    }
    return Rnd() < 0.5f ? 3 : 4;
}

void FormVorn::EndFill()
{
    m_iTargetRow = kTargetRow;
    m_iFillRow = 0;
    m_iFillCol = 0;
    m_iTargetCol = FillTargetColumn();

    for (int col = 1; col <= kColumns; ++col) {
        for (int row = 1; row <= kRows; ++row)
            m_aSavedBoard[col][row] = m_aBoard[col][row];
    }
    m_iSavedTargetCol = m_iTargetCol;
    m_bReplay = false;

    // Nothing has landed: a bomb that was falling when the last level was
    // left must not explode in the scan that follows.
    m_iFallFlags = 0;
    MakeNextBlock(true);
    m_bFreshNext = false;
    PaintNextBlock();
    StartNewTimer(0);
    m_iState = state::Landed; // the scan finds no run and announces the level
}

QString FormVorn::PuzzleContinuePrompt() const
{
    return m_iControl == control::Keyboard ? QCoreApplication::translate("Overlay", "Press Enter")
                                            : QCoreApplication::translate("Overlay", "Click Mouse");
}

void FormVorn::AnnounceLevel()
{
    const std::int32_t serial = m_lGameSerial;
    const int c = m_iCellSize;
    PictureBlinkBlock->move((m_iTargetCol - 1) * c, (m_iTargetRow - 1) * c);
    PictureBlinkBlock->show();
    TimerBlinkBlock->setEnabled(true);
    m_platform.yield();
    if (GameReplacedSince(serial))
        return;

    QString message = QCoreApplication::translate("Overlay", "Level %1").arg(m_iLevel) + kLineBreak + kLineBreak;
    if (m_iLevel == 1)
        message += QCoreApplication::translate("Overlay", "Remove the blinking block") + kLineBreak + kLineBreak;
    message += QCoreApplication::translate("Overlay", "%1 to Start").arg(PuzzleContinuePrompt());
    LabelMessage->setPointSize(kAnnouncementFontSize);
    ShowMessage(message, kAnnouncementFontSize);
    Announce(SpokenMessage(message));
    UpdateBoardDescription(); // the target is on the board from now on

    m_iState = state::LevelAnnounced;
    m_bDownLock = false;
    m_platform.yield();
    if (GameReplacedSince(serial))
        return;
    TimerPlayLevelMusicDelayed->setEnabled(true);
}

void FormVorn::CompleteLevel()
{
    AddScore(100);
    StopMusic();
    PlaySoundEffect(SoundEffect::LevelComplete);
    const QString message = QCoreApplication::translate("Overlay", "Level Completed") + kLineBreak + kLineBreak
                            + kLineBreak + PuzzleContinuePrompt();
    ShowMessage(message, kAnnouncementFontSize);
    Announce(SpokenMessage(message));

    PictureBlinkBlock->hide();
    TimerBlinkBlock->setEnabled(false);
    StartNewTimer(0);

    m_iState = state::LevelCompleted;
    m_bDownLock = false;

    // The level after a completed one may be chosen to start from.
    const bool unlocked = m_iMaxLevelPuzzle < nextLevel(m_iLevel);
    if (unlocked)
        m_iMaxLevelPuzzle = nextLevel(m_iLevel);
    UncheckStartLevels();
    UpdateStartLevelMenu();
    // Written at once, in the pause between levels: a crash later in the
    // run must not lock the level again.
    if (unlocked)
        SaveSettings();
}
