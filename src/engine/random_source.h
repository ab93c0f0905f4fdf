#pragma once

#include <cstdint>
#include <random>

// The game's only source of chance. Seeded once; a test seeds it to replay
// a game exactly.
class RandomSource
{
public:
    explicit RandomSource(std::uint64_t seed = 1) : m_engine(seed) {}

    void seed(std::uint64_t seed) { m_engine.seed(seed); }

    // Uniform in [0, 1), in single precision with 24 random bits, so every
    // value is exact and never rounds up to 1.
    float next() { return float(m_engine() >> 40) * (1.0f / 16777216.0f); }

private:
    std::mt19937_64 m_engine;
};
