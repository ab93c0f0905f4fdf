#include "engine/form_vorn.h"

namespace {

constexpr std::int32_t kLightHalf = 2;
constexpr std::int32_t kRemoveHalf = 1;
constexpr std::int32_t kFirstHalf = 1;
constexpr std::int32_t kLaserStyle = 2;

bool isHorizontal(std::int32_t pipe)
{
    return pipe == cell::PipeUpper || pipe == cell::PipeLower;
}

// One kind of pipe section counted along a line; a run is handed on when
// the line breaks or ends.
struct RunCounter
{
    std::int16_t bit;
    std::int16_t length = 0;
    std::int16_t firstCol = 0;
    std::int16_t firstRow = 0;
};

// The quarter of a block that holds the given half of a section.
std::int32_t quarterOfHalf(std::int32_t pipe, std::int32_t half)
{
    const bool first = half == kFirstHalf;
    switch (pipe) {
    case cell::PipeUpper:
        return first ? quarter::TopLeft : quarter::TopRight;
    case cell::PipeLeft:
        return first ? quarter::TopLeft : quarter::BottomLeft;
    case cell::PipeRight:
        return first ? quarter::TopRight : quarter::BottomRight;
    default: // the lower section
        return first ? quarter::BottomLeft : quarter::BottomRight;
    }
}

} // namespace

bool FormVorn::ScanForRuns()
{
    // Runs are numbered in the order their ends are reached: rows first,
    // then columns.
    std::int16_t run = 0;
    auto countCell = [&](RunCounter &counter, std::int16_t col, std::int16_t row, bool lineEnds) {
        const bool has = (m_aBoard[col][row] & counter.bit) != 0;
        if (has) {
            if (counter.length == 0) {
                counter.firstCol = col;
                counter.firstRow = row;
            }
            ++counter.length;
        }
        if (!has || lineEnds) {
            if (counter.length >= 3) {
                ++run;
                AddLaserRun(run, counter.firstCol, counter.firstRow, counter.length, counter.bit);
            }
            counter.length = 0;
        }
    };

    for (std::int16_t row = 1; row <= kRows; ++row) {
        RunCounter upper{cell::PipeUpper};
        RunCounter lower{cell::PipeLower};
        for (std::int16_t col = 1; col <= kColumns; ++col) {
            countCell(upper, col, row, col == kColumns);
            countCell(lower, col, row, col == kColumns);
        }
    }
    for (std::int16_t col = 1; col <= kColumns; ++col) {
        RunCounter left{cell::PipeLeft};
        RunCounter right{cell::PipeRight};
        for (std::int16_t row = 1; row <= kRows; ++row) {
            countCell(left, col, row, row == kRows);
            countCell(right, col, row, row == kRows);
        }
    }
    return !m_colLaserTasks->empty();
}

void FormVorn::AddLaserRun(std::int16_t iRun, std::int16_t iCol, std::int16_t iRow,
                           std::int16_t iLength, std::int32_t iPipe)
{
    // Run k lights one half per tick from tick k on, then takes the halves
    // out in the same order; later runs trail by one tick each.
    for (int p = 0; p <= 1; ++p) {
        for (int j = 0; j < 2 * iLength; ++j) {
            CLaserTask task;
            task.iPipeType = p == 0 ? kLightHalf : kRemoveHalf;
            task.bStart = p == 0 && j == 0;
            task.iTime = std::int16_t(iRun + j + 2 * iLength * p);
            if (isHorizontal(iPipe)) {
                task.iX = std::int16_t(iCol + j / 2);
                task.iY = iRow;
            } else {
                task.iX = iCol;
                task.iY = std::int16_t(iRow + j / 2);
            }
            task.iPipePart = j % 2 == 0 ? 1 : 2;
            task.iPipeLocation = iPipe;
            // The target's cover must not blink over a laser passing through it.
            if (GameMode == mode::Puzzle && task.iPipePart == kFirstHalf && task.iX == m_iTargetCol
                && task.iY == m_iTargetRow)
                m_bStopBlink = true;
            m_colLaserTasks->push_back(task);
        }
    }
}

bool FormVorn::LaserTick()
{
    const std::int32_t serial = m_lGameSerial;
    ++m_iLaserTick;

    // A run that starts now while another starts on the next tick gets the
    // double-blast sound.
    int starting = 0;
    for (const CLaserTask &task : *m_colLaserTasks) {
        if (task.bStart && (task.iTime == m_iLaserTick || task.iTime == m_iLaserTick + 1))
            ++starting;
    }

    // Held here: a game started while the sound waits replaces the list.
    const LaserTaskList tasks = m_colLaserTasks;
    bool anyDue = false;
    for (const CLaserTask &task : *tasks) {
        if (task.iTime != m_iLaserTick)
            continue;
        anyDue = true;
        std::int16_t &board = m_aBoard[task.iX][task.iY];
        if (task.iPipeType == kLightHalf) {
            PaintPipe(task.iX, task.iY, 0, task.iPipeLocation, task.iPipePart, target::Board,
                      kLaserStyle, (board & cell::PipeUpper) != 0, (board & cell::PipeLower) != 0,
                      0, 0);
            if (task.bStart && starting != 0) {
                m_platform.yield();
                if (GameReplacedSince(serial))
                    return true; // the blast belonged to a game that is gone
                if (starting == 2) {
                    PlaySoundEffect(SoundEffect::LaserChain);
                    starting = 0;
                } else {
                    PlaySoundEffect(SoundEffect::Laser);
                }
            }
            if (task.iPipePart == kFirstHalf) {
                m_aLaser1[task.iX][task.iY] |= std::int16_t(task.iPipeLocation);
                if (!m_bStartUp)
                    AddScore(5);
            } else {
                m_aLaser2[task.iX][task.iY] |= std::int16_t(task.iPipeLocation);
            }
        } else {
            board &= std::int16_t(~task.iPipeLocation);
            if (task.iPipePart == kFirstHalf)
                m_aLaser1[task.iX][task.iY] &= std::int16_t(~task.iPipeLocation);
            else
                m_aLaser2[task.iX][task.iY] &= std::int16_t(~task.iPipeLocation);
            PaintBlock(task.iX, task.iY, 0, board, target::Board,
                       quarterOfHalf(task.iPipeLocation, task.iPipePart), 1, 0, 0);
        }
    }
    return anyDue;
}
