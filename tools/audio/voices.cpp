/*
 * Synthesises notes and drum hits one sample at a time and derives reverb and echo from a finished
 * buffer. Notes and drums are added through Loop::add, which wraps, so a tail running past the end
 * sounds at the start of the loop. Reverb and echo leave their input alone and return the wet
 * signal only, so the dry sound has to be mixed back in. The random source is shared by reference
 * and moves on with each note or drum, so changing the order of calls changes the sound.
 */
#include "voices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace makeaudio {

void renderNote(Loop &out, long at, int length, double midi, double velocity, const Instrument &ins,
                Rng &rng)
{
    const double f0 = midiToHz(midi);
    // The tail leaves room for the release, and plucks and bells get one more second to ring out.
    const int tail = int(ins.release * kMusicRate) + (ins.wave == Wave::Pluck || ins.wave == Wave::Bell ? kMusicRate : 0);
    const int total = length + tail;
    // Harmonics stop at 0.45 of the sample rate, 19845 Hz: A at 440 Hz may use 45 of them, and a
    // very high note still keeps its fundamental.
    const int maxHarm = std::max(1, int(kMusicRate * 0.45 / f0));
    double lp = 0;
    // One-pole filter coefficient that follows the pitch. At 440 Hz and brightness 0.5 the corner
    // is 440 * 12 = 5280 Hz, giving about 0.75; the cap keeps the filter stable on high notes.
    const double cutoff = std::min(0.95, (f0 * (2 + 20 * ins.brightness)) * 2 * kPi / kMusicRate);
    // Karplus-Strong string for plucked notes.
    std::vector<double> string;
    std::size_t pos = 0;
    if (ins.wave == Wave::Pluck) {
        // The string's length sets the pitch: 440 Hz gives 100 samples. Two is the least that
        // still has a neighbour to average with.
        string.resize(std::size_t(std::max(2.0, kMusicRate / f0)));
        double prev = 0;
        for (double &v : string) {
            prev += 0.5 * (rng.noise() - prev);
            v = prev;
        }
    }
    double phase = 0, phase2 = rng.uniform() * 2 * kPi;
    double releaseFrom = 1;
    for (int i = 0; i < total; ++i) {
        const double t = double(i) / kMusicRate;
        double env;
        if (i < length) {
            // A zero attack never reaches the division, because t < 0 is false from the first
            // sample.
            env = t < ins.attack ? t / ins.attack
                                 : ins.sustain + (1 - ins.sustain) * std::exp(-(t - ins.attack) / std::max(1e-3, ins.decay));
            // Remembers the level reached, so a note that ends during its attack is released from
            // there without a jump.
            releaseFrom = env;
        } else {
            // Dividing by 4.6 brings the level down to about 1% after the release time; the + 1
            // keeps the divisor above zero when release is 0.
            env = releaseFrom * std::exp(-double(i - length) / (ins.release * kMusicRate / 4.6 + 1));
        }
        const double vib = ins.vibrato * std::sin(2 * kPi * 5.2 * t) * std::min(1.0, t * 2);
        const double f = f0 * std::pow(2.0, vib / 12);
        // Phase is accumulated, not computed from t, so vibrato bends the pitch without breaking
        // the waveform.
        phase += 2 * kPi * f / kMusicRate;
        double v = 0;
        switch (ins.wave) {
        case Wave::Sine:
            v = std::sin(phase) + 0.08 * std::sin(2 * phase);
            break;
        case Wave::Triangle:
            for (int h = 1; h <= std::min(maxHarm, 15); h += 2)
                v += ((h / 2) % 2 ? -1.0 : 1.0) * std::sin(h * phase) / (h * h);
            v *= 0.8;
            break;
        case Wave::Saw:
            for (int h = 1; h <= std::min(maxHarm, 30); ++h)
                v += std::sin(h * phase) / h;
            v *= 0.55;
            break;
        case Wave::Square:
            for (int h = 1; h <= std::min(maxHarm, 25); h += 2)
                v += std::sin(h * phase) / h;
            v *= 0.6;
            break;
        case Wave::Reed:
            for (int h = 1; h <= std::min(maxHarm, 12); ++h)
                v += std::sin(h * phase) / (h * (h % 2 ? 1.0 : 2.5));
            v *= 0.6;
            break;
        case Wave::Bell: {
            // The modulation depth fades faster than the tone itself, so the strike is bright and
            // the ring is purer.
            const double index = 2.2 * std::exp(-t * 3);
            v = std::sin(phase + index * std::sin(3.5 * phase)) * std::exp(-t * 1.8);
            break;
        }
        case Wave::Pluck: {
            const std::size_t next = (pos + 1) % string.size();
            v = string[pos];
            // Averaging neighbours wears away the high partials first, and the factor just under
            // one half makes the string die out by itself.
            string[pos] = 0.4985 * (string[pos] + string[next]);
            pos = next;
            v *= 1.6;
            break;
        }
        case Wave::Pad: {
            phase2 += 2 * kPi * f * std::pow(2.0, ins.detune / 1200) / kMusicRate;
            for (int h = 1; h <= std::min(maxHarm, 12); ++h)
                v += (std::sin(h * phase) + std::sin(h * phase2)) / h;
            v *= 0.3;
            break;
        }
        }
        // Runs even when brightness is 1 or more, where the unfiltered value is used instead.
        lp += cutoff * (v - lp);
        const double sample = (ins.brightness >= 1 ? v : lp) * env * velocity * ins.gain;
        out.add(at + i, sample, ins.pan);
    }
}

void renderDrum(Loop &out, long at, Drum kind, double velocity, Rng &rng)
{
    const int n = kind == Drum::Kick ? 14000 : kind == Drum::OpenHat ? 12000 : kind == Drum::Tom ? 12000 : 7000;
    double phase = 0, lp = 0, hpPrev = 0, hp = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kMusicRate;
        double v = 0, pan = 0;
        // Drawn for every kind, even those that ignore it, so a hit uses up one random number per
        // sample.
        const double noise = rng.noise();
        switch (kind) {
        case Drum::Kick:
            // The pitch drops from 138 Hz towards 48 Hz, which gives the beat its thump.
            phase += 2 * kPi * (48 + 90 * std::exp(-t * 28)) / kMusicRate;
            v = std::sin(phase) * std::exp(-t * 9) * 0.9;
            break;
        case Drum::Snare:
            phase += 2 * kPi * 190 / kMusicRate;
            lp += 0.5 * (noise - lp);
            v = 0.35 * std::sin(phase) * std::exp(-t * 30) + 0.45 * lp * std::exp(-t * 18);
            pan = 0.1;
            break;
        case Drum::Rim:
            phase += 2 * kPi * 820 / kMusicRate;
            v = 0.4 * std::sin(phase) * std::exp(-t * 90) + 0.15 * noise * std::exp(-t * 120);
            pan = -0.2;
            break;
        case Drum::Hat:
        case Drum::OpenHat:
        case Drum::Shaker:
            hp = 0.6 * (hp + noise - hpPrev);
            hpPrev = noise;
            v = hp * std::exp(-t * (kind == Drum::Hat ? 90 : kind == Drum::OpenHat ? 14 : 45))
                * (kind == Drum::Shaker ? std::min(1.0, t * 120) : 1.0) * 0.22;
            pan = kind == Drum::Shaker ? -0.35 : 0.3;
            break;
        case Drum::Tom:
            phase += 2 * kPi * (110 + 60 * std::exp(-t * 20)) / kMusicRate;
            v = 0.6 * std::sin(phase) * std::exp(-t * 8);
            pan = -0.3;
            break;
        }
        out.add(at + i, v * velocity, pan);
    }
}

// The size is the combs' feedback gain, so it must stay below 1 for the tail to die away. The
// right combs are each 23 samples longer than the left before doubling, which keeps the two sides
// from sounding alike.
Loop reverb(const Loop &in, double size)
{
    Loop out(in.size());
    const std::array<int, 4> combsL{1557, 1617, 1491, 1422};
    const std::array<int, 4> combsR{1580, 1640, 1514, 1445};
    auto side = [&](const std::vector<double> &x, std::vector<double> &y, const std::array<int, 4> &combs) {
        std::vector<std::vector<double>> buf;
        std::vector<double> damp(4, 0.0);
        for (int c : combs)
            buf.emplace_back(std::size_t(c * 2), 0.0);
        std::array<std::vector<double>, 2> ap{std::vector<double>(556), std::vector<double>(441)};
        std::array<std::size_t, 2> apPos{0, 0};
        std::vector<std::size_t> pos(4, 0);
        const int n = int(x.size());
        for (int pass = 0; pass < 3; ++pass) {
            for (int i = 0; i < n; ++i) {
                double acc = 0;
                for (std::size_t c = 0; c < 4; ++c) {
                    std::vector<double> &b = buf[c];
                    const double o = b[pos[c]];
                    damp[c] = o * 0.6 + damp[c] * 0.4;
                    b[pos[c]] = x[std::size_t(i)] * 0.03 + damp[c] * size;
                    pos[c] = (pos[c] + 1) % b.size();
                    acc += o;
                }
                for (std::size_t a = 0; a < 2; ++a) {
                    const double bo = ap[a][apPos[a]];
                    ap[a][apPos[a]] = acc + bo * 0.5;
                    acc = bo - acc;
                    apPos[a] = (apPos[a] + 1) % ap[a].size();
                }
                // The first two passes only fill the delay lines, so the start of the output
                // already carries the tail of the end.
                if (pass == 2)
                    y[std::size_t(i)] = acc;
            }
        }
    };
    side(in.l, out.l, combsL);
    side(in.r, out.r, combsR);
    return out;
}

// The delay is in samples and must be at least 1; feedback must stay below 1. With feedback 0.5, a
// left-hand click of 1 returns as 0.5 left, 0.25 right, then 0.125 left, one delay apart.
Loop echo(const Loop &in, int delay, double feedback)
{
    Loop out(in.size());
    std::vector<double> dl(std::size_t(delay), 0.0), dr(std::size_t(delay), 0.0);
    std::size_t p = 0;
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < in.size(); ++i) {
            // Both lines are read before either is written, since each feeds the other.
            const double ol = dl[p], orr = dr[p];
            dl[p] = in.l[std::size_t(i)] * 0.5 + orr * feedback;
            dr[p] = in.r[std::size_t(i)] * 0.5 + ol * feedback;
            p = (p + 1) % dl.size();
            if (pass == 2) {
                out.l[std::size_t(i)] = ol;
                out.r[std::size_t(i)] = orr;
            }
        }
    return out;
}

Instrument ins(Wave w, double a, double d, double s, double r, double bright, double gain, double pan,
               double detune, double vib)
{
    Instrument i;
    i.wave = w;
    i.attack = a;
    i.decay = d;
    i.sustain = s;
    i.release = r;
    i.brightness = bright;
    i.gain = gain;
    i.pan = pan;
    i.detune = detune;
    i.vibrato = vib;
    return i;
}

} // namespace makeaudio
