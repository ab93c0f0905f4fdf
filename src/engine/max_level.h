#pragma once

#include <cstdint>

// The highest level a game reaches or a store may name. Levels beyond the
// speed tables keep their last speed, so this only keeps the counters well
// inside their 16 bits: a level-up at the top stays at the top.
constexpr std::int16_t kMaxLevel = 999;

// The level after this one, stopping at the top.
constexpr std::int16_t nextLevel(std::int16_t level)
{
    return level < kMaxLevel ? std::int16_t(level + 1) : kMaxLevel;
}
