#pragma once

#include <cstdint>

// The game's sound effects. An effect's clip is the sound numbered
// effect + 101 in the game's resources; there is no effect 1.
enum class SoundEffect : std::int16_t {
    Click = 0,         // a block comes to rest, blocks drop into gaps, a puzzle board fills
    Laser = 2,         // a laser run starts alone, or as the last of a blast
    LaserChain = 3,    // a laser run starts and another follows on the next tick
    Bomb = 4,          // the bomb explodes
    LevelComplete = 5, // a puzzle level is completed
};
