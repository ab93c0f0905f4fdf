#pragma once

#include <cstdint>

// The game's sound effects, from the rules down to the sound engine. Each
// sounds the clip of its resource number, ":/sounds/<resource>.wav"; there
// is no effect 1.
enum class SoundEffect : std::int16_t {
    Click = 0,         // a block comes to rest, blocks drop into gaps, a puzzle board fills
    Laser = 2,         // a laser run starts alone, or as the last of a blast
    LaserChain = 3,    // a laser run starts and another follows on the next tick
    Bomb = 4,          // the bomb explodes
    LevelComplete = 5, // a puzzle level is completed
};

struct SoundEffectClip
{
    SoundEffect effect;
    int resource;
};

// Every effect with its clip; an engine loads exactly these.
constexpr SoundEffectClip kSoundEffectClips[] = {
    {SoundEffect::Click, 101},         {SoundEffect::Laser, 103}, {SoundEffect::LaserChain, 104},
    {SoundEffect::Bomb, 105},          {SoundEffect::LevelComplete, 106},
};
