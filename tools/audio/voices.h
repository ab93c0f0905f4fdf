#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// The voices of the music: instruments and drums rendered into a loop, and the
// rooms they sound in (reverb, echo).
namespace makeaudio {

inline constexpr double kPi = 3.14159265358979323846;

inline constexpr int kMusicRate = 44100;

// Levels. The game plays the music at 900/1000 and a clip on top of it, so
// the two peaks together stay below full scale with room for the encoder's
// overshoot: 0.9 x 0.5 + 0.45 < 1.
inline constexpr double kClipPeak = 0.45;
inline constexpr double kMusicPeak = 0.5;
inline constexpr double kMusicLoudness = 0.15; // RMS

// The generator's own random source: a seed makes the same song on any machine.
struct Rng
{
    std::uint64_t state;
    explicit Rng(std::uint64_t seed) : state(seed * 2862933555777941757ULL + 3037000493ULL) {}
    std::uint32_t next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return std::uint32_t(state >> 11);
    }
    double uniform() { return next() / 2097152.0 / 2048.0; } // [0, 1)
    double noise() { return uniform() * 2.0 - 1.0; }
    int below(int n) { return int(next() % std::uint32_t(n)); }
    bool chance(double p) { return uniform() < p; }
};

inline double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A stereo signal that is one exact loop: writes past the end wrap round.
struct Loop
{
    explicit Loop(int n) : l(std::size_t(n)), r(std::size_t(n)) {}
    std::vector<double> l, r;
    int size() const { return int(l.size()); }
    void add(long at, double v, double pan) // pan -1 left .. 1 right
    {
        const std::size_t i = std::size_t(((at % size()) + size()) % size());
        l[i] += v * std::sqrt(0.5 * (1 - pan));
        r[i] += v * std::sqrt(0.5 * (1 + pan));
    }
    void mix(const Loop &o, double gain)
    {
        for (int i = 0; i < size(); ++i) {
            l[std::size_t(i)] += gain * o.l[std::size_t(i)];
            r[std::size_t(i)] += gain * o.r[std::size_t(i)];
        }
    }
};

enum class Wave { Sine, Triangle, Saw, Square, Bell, Pluck, Pad, Reed };

struct Instrument
{
    Wave wave = Wave::Sine;
    double attack = 0.01, decay = 0.3, sustain = 0.6, release = 0.2; // seconds, level
    double brightness = 0.5; // low-pass: 0 dark .. 1 open
    double gain = 0.3;
    double pan = 0;
    double detune = 0; // cents between the two oscillators of a pad
    double vibrato = 0; // depth in semitones
};

enum class Drum { Kick, Snare, Hat, OpenHat, Shaker, Rim, Tom };

// Renders one note into the loop, band-limited by summing harmonics below
// the Nyquist frequency.
void renderNote(Loop &out, long at, int length, double midi, double velocity, const Instrument &ins,
                Rng &rng);

void renderDrum(Loop &out, long at, Drum kind, double velocity, Rng &rng);

// A simple stereo reverb: four damped combs and two all-passes per side,
// run round the loop three times so its tail is the loop's own.
Loop reverb(const Loop &in, double size);

// A ping-pong echo, also run round the loop until it has settled.
Loop echo(const Loop &in, int delay, double feedback);

Instrument ins(Wave w, double a, double d, double s, double r, double bright, double gain, double pan = 0,
               double detune = 0, double vib = 0);

} // namespace makeaudio
