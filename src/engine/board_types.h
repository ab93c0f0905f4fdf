#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Cell flags: one 16-bit value describes a block wherever it is.
namespace cell {
constexpr std::int16_t Present = 0x01;
constexpr std::int16_t PipeUpper = 0x02; // horizontal, upper half
constexpr std::int16_t PipeLower = 0x04; // horizontal, lower half
constexpr std::int16_t PipeLeft = 0x08;  // vertical, left half
constexpr std::int16_t PipeRight = 0x10; // vertical, right half
constexpr std::int16_t Bomb = 0x20;
constexpr std::int16_t Wall = 0x40;
constexpr std::int16_t Pipes = PipeUpper | PipeLower | PipeLeft | PipeRight;
constexpr std::int16_t BombBlock = Present | Bomb;
constexpr std::int16_t WallBlock = Present | Wall;
} // namespace cell

// A block turned a quarter clockwise. Every other bit is dropped, so a
// turned bomb becomes a block without sections.
constexpr std::int16_t turnedClockwise(std::int16_t flags)
{
    std::int16_t turned = cell::Present;
    if (flags & cell::PipeLeft)
        turned |= cell::PipeUpper;
    if (flags & cell::PipeUpper)
        turned |= cell::PipeRight;
    if (flags & cell::PipeRight)
        turned |= cell::PipeLower;
    if (flags & cell::PipeLower)
        turned |= cell::PipeLeft;
    return turned;
}

// Parts of a block for the painter.
namespace quarter {
constexpr std::int32_t TopLeft = 1;
constexpr std::int32_t TopRight = 2;
constexpr std::int32_t BottomLeft = 4;
constexpr std::int32_t BottomRight = 8;
constexpr std::int32_t Whole = 16;
} // namespace quarter

// Columns 1..7 and rows 1..10 are the play area; column 0 and 8 and rows 0
// and 11 are a border that always stays empty, so neighbour tests at the
// edges find an empty cell.
constexpr int kColumns = 7;
constexpr int kRows = 10;
using BoardArray = std::array<std::array<std::int16_t, kRows + 2>, kColumns + 2>;

class CLaserTask
{
public:
    std::int16_t iTime = 0;
    std::int16_t iX = 0;
    std::int16_t iY = 0;
    std::int32_t iPipeLocation = 0;
    std::int32_t iPipePart = 0;
    std::int32_t iPipeType = 0;
    bool bStart = false;
};

class CEmptyBlock
{
public:
    std::int16_t iX = 0;
    std::int16_t iY = 0;
    bool bLaserField = false;
};

// The loop's collections are replaced wholesale, never emptied; a loop that
// walks one keeps it alive even if a nested event replaces it meanwhile.
using LaserTaskList = std::shared_ptr<std::vector<CLaserTask>>;
using EmptyBlockList = std::shared_ptr<std::vector<CEmptyBlock>>;

// The two games: endless levels of 30 blocks, or laid-out puzzle levels.
namespace mode {
constexpr std::int32_t Original = 0;
constexpr std::int32_t Puzzle = 1;
} // namespace mode

// The player's device, m_iControl.
namespace control {
constexpr std::int32_t Keyboard = 1;
constexpr std::int32_t Mouse = 2;
} // namespace control

// Every block enters the board here.
constexpr std::int16_t kSpawnCol = 4;
constexpr std::int16_t kSpawnRow = 1;
// Removed blocks that take the original game to its next level.
constexpr std::int16_t kBlocksPerLevel = 30;

// Game-loop states.
namespace state {
constexpr std::int32_t NoGame = 0;
constexpr std::int32_t PuzzleFill = 1;
constexpr std::int32_t Spawn = 2;
constexpr std::int32_t Falling = 3;
constexpr std::int32_t Landed = 4;
constexpr std::int32_t Laser = 5;
constexpr std::int32_t RemovalFade = 6;
constexpr std::int32_t Packing = 7;
constexpr std::int32_t BombFade = 8;
constexpr std::int32_t StartUpScreen = 9;
constexpr std::int32_t LevelAnnounced = 10;
constexpr std::int32_t LevelCompleted = 11;
} // namespace state

// Targets of the block painter.
namespace target {
constexpr std::int32_t Board = 0;
constexpr std::int32_t FallingTile = 1;
constexpr std::int32_t Preview = 2;
constexpr std::int32_t BombTile = 3;
} // namespace target
