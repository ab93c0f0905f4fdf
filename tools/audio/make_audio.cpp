// Makes the game's own audio: the five sound clips (assets/sounds/*.wav) and
// the nine looping music tracks (music/*.mp3), all synthesised here from
// nothing but arithmetic. Run through tools/audio/make_audio.sh, which builds
// this file and hands the tracks to lame for encoding.
//
// Every track is rendered as one exact loop of whole bars into a circular
// buffer, so notes and echoes that ring past the end come round to the start:
// the loop is periodic to the sample. The WAVE handed to the encoder is that
// loop with a short piece of its own tail before it and of its head after it,
// and the finished MP3 carries an ID3 note "LOOPSTART"/"LOOPLENGTH" in
// samples at the rate "LOOPRATE". Whatever delay the decoder adds, any stretch of LOOPLENGTH samples
// from the middle of that periodic signal repeats without a seam.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kMusicRate = 44100;
// Pre- and post-roll around the loop in the encoded file, in samples.
constexpr int kRoll = 8192;
// Levels. The game plays the music at 900/1000 and a clip on top of it, so
// the two peaks together stay below full scale with room for the encoder's
// overshoot: 0.9 x 0.5 + 0.45 < 1.
constexpr double kClipPeak = 0.45;
constexpr double kMusicPeak = 0.5;
constexpr double kMusicLoudness = 0.15; // RMS

// ---------------------------------------------------------------- helpers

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

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

void put16(std::vector<std::uint8_t> &out, unsigned v)
{
    out.push_back(std::uint8_t(v & 0xff));
    out.push_back(std::uint8_t((v >> 8) & 0xff));
}
void put32(std::vector<std::uint8_t> &out, std::uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

std::vector<std::uint8_t> waveFile(int rate, int bits, int channels, const std::vector<std::uint8_t> &data)
{
    std::vector<std::uint8_t> out;
    const int blockAlign = channels * bits / 8;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    put32(out, std::uint32_t(36 + data.size()));
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, unsigned(channels));
    put32(out, std::uint32_t(rate));
    put32(out, std::uint32_t(rate * blockAlign));
    put16(out, unsigned(blockAlign));
    put16(out, unsigned(bits));
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, std::uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

void writeFile(const std::string &path, const std::vector<std::uint8_t> &bytes)
{
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    if (!f) {
        std::cerr << "cannot write " << path << "\n";
        std::exit(1);
    }
}

std::vector<std::uint8_t> readFile(const std::string &path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Scales to the given peak and gives the first and last few milliseconds a
// short fade, so a clip starts and stops without a click.
void finishClip(std::vector<double> &s, double peak, int rate)
{
    // The fades are measured in the clip's own samples, and the closing one
    // takes at most its last quarter, so a clip of a few milliseconds keeps
    // its peak.
    const int fade = std::max(2, rate / 400);
    const int fadeOut = std::max(2, std::min(fade * 4, int(s.size()) / 4));
    double most = 1e-9;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double g = 1.0;
        if (int(i) < fade)
            g *= double(i) / fade;
        const std::size_t fromEnd = s.size() - 1 - i;
        if (int(fromEnd) < fadeOut)
            g *= double(fromEnd) / fadeOut;
        s[i] *= g;
        most = std::max(most, std::abs(s[i]));
    }
    // The peak is the one heard, after the fades.
    for (double &v : s)
        v *= peak / most;
}

std::vector<std::uint8_t> pcm8(const std::vector<double> &s)
{
    std::vector<std::uint8_t> out;
    for (double v : s)
        out.push_back(std::uint8_t(std::clamp(int(std::lround(128 + v * 127)), 0, 255)));
    return out;
}

std::vector<std::uint8_t> pcm16(const std::vector<double> &s)
{
    std::vector<std::uint8_t> out;
    for (double v : s)
        put16(out, unsigned(std::uint16_t(std::int16_t(std::clamp(std::lround(v * 32767), -32767L, 32767L)))));
    return out;
}

// ---------------------------------------------------------------- the clips

// 101: the click of a block coming to rest, about 7 ms. It is short, so it
// is made dense to be heard over the music: a knock that rings through the
// whole clip rather than a spike that is gone in a millisecond.
std::vector<double> clickClip(int n, int rate)
{
    Rng rng(101);
    std::vector<double> s(static_cast<std::size_t>(n));
    double lp = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        const double env = std::exp(-t * 250);
        lp += 0.35 * (rng.noise() - lp);
        s[std::size_t(i)] = std::tanh(1.8 * (env * (0.6 * std::sin(2 * kPi * 1900 * t) + 0.5 * lp)
                                             + 0.6 * std::exp(-t * 150) * std::sin(2 * kPi * 420 * t)));
    }
    finishClip(s, kClipPeak, rate);
    return s;
}

// 103 and 104: a laser zap, a falling square-ish sweep with a shimmer.
std::vector<double> laserClip(int n, int rate, double from, double to, int zaps)
{
    std::vector<double> s(static_cast<std::size_t>(n));
    const int zapLength = n / zaps;
    for (int z = 0; z < zaps; ++z) {
        double phase = 0;
        const double start = from * (z == 0 ? 1.0 : 1.19);
        for (int i = 0; i < zapLength; ++i) {
            const double x = double(i) / zapLength;
            const double t = double(i) / rate;
            const double f = to + (start - to) * std::pow(1 - x, 2.2);
            phase += 2 * kPi * f * (1 + 0.01 * std::sin(2 * kPi * 31 * t)) / rate;
            // Only the harmonics below the clip's Nyquist frequency, each
            // faded out as the sweep brings it near, so nothing folds back.
            double v = 0;
            for (int h = 1; h <= 7; h += 2)
                v += std::sin(h * phase) / h * std::clamp((0.42 * rate - h * f) / (0.06 * rate), 0.0, 1.0);
            v = 0.7 * v + 0.3 * std::sin(2.01 * phase);
            const double env = std::min(1.0, t * 300) * std::pow(1 - x, 1.3);
            s[std::size_t(z * zapLength + i)] += env * v;
        }
    }
    finishClip(s, kClipPeak, rate);
    return s;
}

// 105: the bomb, a noise burst over a falling rumble.
std::vector<double> bombClip(int n, int rate)
{
    Rng rng(105);
    std::vector<double> s(static_cast<std::size_t>(n));
    double lp1 = 0, lp2 = 0, phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        const double x = double(i) / n;
        const double cutoff = 0.5 * std::exp(-t * 5) + 0.02;
        lp1 += cutoff * (rng.noise() - lp1);
        lp2 += cutoff * (lp1 - lp2);
        phase += 2 * kPi * (38 + 80 * std::exp(-t * 9)) / rate;
        const double body = std::sin(phase) * std::exp(-t * 4.5);
        const double crack = lp2 * 3.0 * std::exp(-t * 3.2);
        s[std::size_t(i)] = std::tanh(1.6 * (0.9 * body + crack)) * (1 - x);
    }
    finishClip(s, kClipPeak, rate);
    return s;
}

// 106: a level completed, a rising four-note chime at a low sample rate.
std::vector<double> fanfareClip(int n, int rate)
{
    std::vector<double> s(static_cast<std::size_t>(n));
    const std::array<double, 4> notes{72, 76, 79, 84};
    const int step = n / 6;
    for (std::size_t k = 0; k < notes.size(); ++k) {
        const double f = midiToHz(notes[k]);
        for (int i = int(k) * step; i < n; ++i) {
            const double t = double(i - int(k) * step) / rate;
            const double env = std::exp(-t * (k == 3 ? 4.0 : 7.0)) * std::min(1.0, t * 200);
            s[std::size_t(i)] += env * (std::sin(2 * kPi * f * t) + 0.25 * std::sin(4 * kPi * f * t));
        }
    }
    finishClip(s, kClipPeak, rate);
    return s;
}

void makeClips(const std::string &folder)
{
    writeFile(folder + "/101.wav", waveFile(44100, 8, 1, pcm8(clickClip(322, 44100))));
    writeFile(folder + "/103.wav", waveFile(22050, 16, 1, pcm16(laserClip(10672, 22050, 2600, 240, 1))));
    writeFile(folder + "/104.wav", waveFile(22050, 16, 1, pcm16(laserClip(12687, 22050, 2300, 300, 2))));
    writeFile(folder + "/105.wav", waveFile(22050, 16, 1, pcm16(bombClip(21734, 22050))));
    writeFile(folder + "/106.wav", waveFile(5500, 8, 1, pcm8(fanfareClip(3500, 5500))));
}

// ---------------------------------------------------------------- the music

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

// Renders one note into the loop, band-limited by summing harmonics below
// the Nyquist frequency.
void renderNote(Loop &out, long at, int length, double midi, double velocity, const Instrument &ins,
                Rng &rng)
{
    const double f0 = midiToHz(midi);
    const int tail = int(ins.release * kMusicRate) + (ins.wave == Wave::Pluck || ins.wave == Wave::Bell ? kMusicRate : 0);
    const int total = length + tail;
    const int maxHarm = std::max(1, int(kMusicRate * 0.45 / f0));
    double lp = 0;
    const double cutoff = std::min(0.95, (f0 * (2 + 20 * ins.brightness)) * 2 * kPi / kMusicRate);
    // Karplus-Strong string for plucked notes.
    std::vector<double> string;
    std::size_t pos = 0;
    if (ins.wave == Wave::Pluck) {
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
            env = t < ins.attack ? t / ins.attack
                                 : ins.sustain + (1 - ins.sustain) * std::exp(-(t - ins.attack) / std::max(1e-3, ins.decay));
            releaseFrom = env;
        } else {
            env = releaseFrom * std::exp(-double(i - length) / (ins.release * kMusicRate / 4.6 + 1));
        }
        const double vib = ins.vibrato * std::sin(2 * kPi * 5.2 * t) * std::min(1.0, t * 2);
        const double f = f0 * std::pow(2.0, vib / 12);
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
            const double index = 2.2 * std::exp(-t * 3);
            v = std::sin(phase + index * std::sin(3.5 * phase)) * std::exp(-t * 1.8);
            break;
        }
        case Wave::Pluck: {
            const std::size_t next = (pos + 1) % string.size();
            v = string[pos];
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
        lp += cutoff * (v - lp);
        const double sample = (ins.brightness >= 1 ? v : lp) * env * velocity * ins.gain;
        out.add(at + i, sample, ins.pan);
    }
}

enum class Drum { Kick, Snare, Hat, OpenHat, Shaker, Rim, Tom };

void renderDrum(Loop &out, long at, Drum kind, double velocity, Rng &rng)
{
    const int n = kind == Drum::Kick ? 14000 : kind == Drum::OpenHat ? 12000 : kind == Drum::Tom ? 12000 : 7000;
    double phase = 0, lp = 0, hpPrev = 0, hp = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kMusicRate;
        double v = 0, pan = 0;
        const double noise = rng.noise();
        switch (kind) {
        case Drum::Kick:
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

// A simple stereo reverb: four damped combs and two all-passes per side,
// run round the loop three times so its tail is the loop's own.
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
                if (pass == 2)
                    y[std::size_t(i)] = acc;
            }
        }
    };
    side(in.l, out.l, combsL);
    side(in.r, out.r, combsR);
    return out;
}

// A ping-pong echo, also run round the loop until it has settled.
Loop echo(const Loop &in, int delay, double feedback)
{
    Loop out(in.size());
    std::vector<double> dl(std::size_t(delay), 0.0), dr(std::size_t(delay), 0.0);
    std::size_t p = 0;
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < in.size(); ++i) {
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

struct Song
{
    const char *file;
    std::uint64_t seed;
    int root;                  // MIDI note of the key
    std::array<int, 7> scale;  // semitones of the seven degrees
    int step;                  // samples per sixteenth note
    int bars;
    std::vector<int> chords;   // scale degree of each bar's chord, repeated
    Instrument lead, chord, bass, arp;
    int drumStyle;             // 0 none .. 4
    int arpStyle;              // 0 none, 1 eighths up, 2 sixteenths up-down, 3 broken
    int chordStyle;            // 0 held, 1 stabs, 2 offbeats
    double space;              // reverb
    double leadDensity;        // 0..1
    bool waves;                // a sea-like swell of noise
};

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kDorian{0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> kMixolydian{0, 2, 4, 5, 7, 9, 10};

int pitch(const Song &s, int degree, int octave)
{
    const int d = ((degree % 7) + 7) % 7;
    const int o = (degree - d) / 7;
    return s.root + s.scale[std::size_t(d)] + 12 * (o + octave);
}

// The melody of two bars: a rhythm picked from a few shapes and a walk over
// the scale that lands on a chord tone on the strong beats.
struct Note
{
    int step, length, degree;
};

std::vector<Note> phrase(const Song &s, Rng &rng, int chordA, int chordB, int startDegree, bool ending)
{
    static const std::vector<std::vector<int>> rhythms{
        {0, 4, 6, 8, 12},  {0, 3, 6, 8, 10, 12}, {0, 2, 4, 8, 12, 14}, {0, 6, 8, 12},
        {0, 4, 8, 10, 12}, {0, 8, 11, 12, 14},  {2, 4, 6, 8, 12},     {0, 3, 4, 8, 12, 13}};
    std::vector<Note> notes;
    int degree = startDegree;
    for (int bar = 0; bar < 2; ++bar) {
        const int chord = bar == 0 ? chordA : chordB;
        std::vector<int> rhythm = rhythms[std::size_t(rng.below(int(rhythms.size())))];
        if (s.leadDensity < 0.5 && rhythm.size() > 4)
            rhythm.resize(rhythm.size() - 2);
        if (ending && bar == 1)
            rhythm = {0, 4, 8};
        for (std::size_t k = 0; k < rhythm.size(); ++k) {
            const int at = rhythm[k];
            const int next = k + 1 < rhythm.size() ? rhythm[k + 1] : 16;
            if (at % 4 == 0) {
                // strong beat: the nearest chord tone
                int best = degree, bestDist = 99;
                for (int cand = degree - 3; cand <= degree + 3; ++cand) {
                    const int rel = (((cand - chord) % 7) + 7) % 7;
                    if ((rel == 0 || rel == 2 || rel == 4) && std::abs(cand - degree) < bestDist
                        && !(cand == degree && rng.chance(0.5))) {
                        best = cand;
                        bestDist = std::abs(cand - degree);
                    }
                }
                degree = best;
            } else {
                degree += rng.chance(0.5) ? 1 : -1;
                if (rng.chance(0.2))
                    degree += rng.chance(0.5) ? 1 : -1;
            }
            degree = std::clamp(degree, 2, 12);
            if (ending && bar == 1 && k == rhythm.size() - 1)
                degree = 7; // home
            notes.push_back({bar * 16 + at, std::max(1, next - at), degree});
        }
    }
    return notes;
}

Loop renderSong(const Song &s)
{
    Rng rng(s.seed);
    const int barLength = 16 * s.step;
    const int n = s.bars * barLength;
    Loop dry(n), send(n), echoSend(n);
    auto chordOf = [&](int bar) { return s.chords[std::size_t(bar) % s.chords.size()]; };

    // Melody: an eight-bar section of phrases A A' B A'', then the same
    // section again an octave up with a reply in the gaps.
    std::vector<Note> melody;
    for (int section = 0; section < s.bars / 8; ++section) {
        Rng themeRng(s.seed * 7 + 1);
        std::vector<Note> a = phrase(s, themeRng, chordOf(0), chordOf(1), 7, false);
        for (int p = 0; p < 4; ++p) {
            const int bar = section * 8 + p * 2;
            std::vector<Note> ph;
            if (p == 0)
                ph = a;
            else if (p == 2)
                ph = phrase(s, rng, chordOf(bar), chordOf(bar + 1), 9, false);
            else {
                ph = a;
                // a variation: the second half re-written over its own chords
                std::vector<Note> tail = phrase(s, rng, chordOf(bar), chordOf(bar + 1), a[a.size() / 2].degree, p == 3);
                ph.resize(ph.size() / 2);
                for (const Note &t : tail)
                    if (t.step >= 16 || p == 3)
                        ph.push_back(t);
                std::sort(ph.begin(), ph.end(), [](const Note &x, const Note &y) { return x.step < y.step; });
                ph.erase(std::unique(ph.begin(), ph.end(), [](const Note &x, const Note &y) { return x.step == y.step; }), ph.end());
                for (std::size_t k = 0; k + 1 < ph.size(); ++k)
                    ph[k].length = std::min(ph[k].length, ph[k + 1].step - ph[k].step);
            }
            for (Note note : ph) {
                note.step += bar * 16;
                melody.push_back(note);
            }
        }
    }
    for (const Note &note : melody) {
        const int section = note.step / (8 * 16);
        const double vel = 0.8 + 0.2 * rng.uniform();
        const int octave = (section % 2 == 1 && s.bars >= 16) ? 1 : 0;
        const int at = note.step * s.step + ((note.step % 2) ? s.step / 8 : 0);
        const int length = std::max(s.step, note.length * s.step - s.step / 3);
        renderNote(dry, at, length, pitch(s, note.degree, 4 + octave), vel, s.lead, rng);
        renderNote(send, at, length, pitch(s, note.degree, 4 + octave), vel * 0.8, s.lead, rng);
        renderNote(echoSend, at, length, pitch(s, note.degree, 4 + octave), vel * 0.6, s.lead, rng);
    }

    for (int bar = 0; bar < s.bars; ++bar) {
        const int chord = chordOf(bar);
        const long barStart = long(bar) * barLength;
        const std::array<int, 3> tones{chord, chord + 2, chord + 4};
        // chords
        if (s.chordStyle == 0) {
            for (int t : tones) {
                renderNote(dry, barStart, barLength - s.step, pitch(s, t, 3) + (t > chord + 3 ? 0 : 0), 0.6, s.chord, rng);
                renderNote(send, barStart, barLength - s.step, pitch(s, t, 3), 0.6, s.chord, rng);
            }
        } else {
            const std::vector<int> hits = s.chordStyle == 1 ? std::vector<int>{0, 6, 10} : std::vector<int>{2, 6, 10, 14};
            for (int h : hits)
                for (int t : tones) {
                    renderNote(dry, barStart + h * s.step, s.step * 2, pitch(s, t, 3), 0.5, s.chord, rng);
                    renderNote(send, barStart + h * s.step, s.step * 2, pitch(s, t, 3), 0.4, s.chord, rng);
                }
        }
        // bass
        const std::vector<std::pair<int, int>> bassLine =
            s.drumStyle >= 3 ? std::vector<std::pair<int, int>>{{0, 0}, {3, 0}, {6, 4}, {8, 0}, {11, 0}, {14, 4}}
            : s.drumStyle >= 1 ? std::vector<std::pair<int, int>>{{0, 0}, {6, 0}, {8, 4}, {12, 0}}
                               : std::vector<std::pair<int, int>>{{0, 0}, {8, 4}};
        for (std::size_t k = 0; k < bassLine.size(); ++k) {
            const int at = bassLine[k].first;
            const int next = k + 1 < bassLine.size() ? bassLine[k + 1].first : 16;
            renderNote(dry, barStart + at * s.step, (next - at) * s.step - s.step / 4, pitch(s, chord + bassLine[k].second, 2), 0.9, s.bass, rng);
        }
        // arpeggio
        if (s.arpStyle != 0) {
            const std::array<int, 6> upDown{0, 1, 2, 3, 2, 1};
            const int stride = s.arpStyle == 1 ? 2 : 1;
            for (int st = 0; st < 16; st += stride) {
                int idx;
                if (s.arpStyle == 1)
                    idx = (st / 2) % 4;
                else if (s.arpStyle == 2)
                    idx = upDown[std::size_t(st % 6)];
                else
                    idx = std::array<int, 8>{0, 2, 1, 3, 2, 1, 3, 0}[std::size_t(st % 8)];
                const int degree = idx == 3 ? chord + 7 : tones[std::size_t(idx)];
                const double vel = (st % 4 == 0 ? 0.75 : 0.5) + 0.1 * rng.uniform();
                renderNote(dry, barStart + st * s.step, stride * s.step, pitch(s, degree, 4), vel, s.arp, rng);
                renderNote(echoSend, barStart + st * s.step, stride * s.step, pitch(s, degree, 4), vel * 0.5, s.arp, rng);
            }
        }
        // drums
        Loop &d = dry;
        const bool fill = bar % 8 == 7;
        for (int st = 0; st < 16; ++st) {
            const long at = barStart + st * s.step + ((st % 2) ? s.step / 10 : 0);
            switch (s.drumStyle) {
            case 1: // gentle: shaker and a soft pulse
                if (st % 8 == 0)
                    renderDrum(d, at, Drum::Kick, 0.55, rng);
                if (st % 2 == 0)
                    renderDrum(d, at, Drum::Shaker, st % 4 == 0 ? 0.5 : 0.8, rng);
                if (st == 12)
                    renderDrum(d, at, Drum::Rim, 0.5, rng);
                break;
            case 2: // half-time groove
                if (st == 0 || st == 10)
                    renderDrum(d, at, Drum::Kick, 0.8, rng);
                if (st == 8)
                    renderDrum(d, at, Drum::Snare, 0.7, rng);
                if (st % 2 == 0)
                    renderDrum(d, at, Drum::Hat, st % 4 == 0 ? 0.8 : 0.5, rng);
                break;
            case 3: // driving
                if (st % 4 == 0 || st == 14)
                    renderDrum(d, at, Drum::Kick, 0.85, rng);
                if (st == 4 || st == 12)
                    renderDrum(d, at, Drum::Snare, 0.75, rng);
                renderDrum(d, at, Drum::Hat, st % 2 == 0 ? 0.7 : 0.35, rng);
                if (fill && st >= 12)
                    renderDrum(d, at, Drum::Tom, 0.6, rng);
                break;
            case 4: // dance
                if (st % 4 == 0)
                    renderDrum(d, at, Drum::Kick, 0.9, rng);
                if (st == 4 || st == 12)
                    renderDrum(d, at, Drum::Snare, 0.65, rng);
                if (st % 4 == 2)
                    renderDrum(d, at, Drum::OpenHat, 0.5, rng);
                else if (st % 2 == 1)
                    renderDrum(d, at, Drum::Hat, 0.4, rng);
                break;
            default:
                break;
            }
        }
    }

    if (s.waves) {
        // slow swells of filtered noise, whole loop long, so they wrap too
        double lp = 0;
        Loop sea(n);
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < n; ++i) {
                const double x = double(i) / n;
                lp += 0.02 * (rng.noise() - lp);
                const double swell = std::pow(0.5 + 0.5 * std::sin(2 * kPi * x * s.bars / 2), 2);
                if (pass == 1)
                    sea.add(i, lp * swell * 0.5, std::sin(2 * kPi * x * 3) * 0.5);
            }
        dry.mix(sea, 1.0);
    }

    dry.mix(reverb(send, 0.84), s.space);
    dry.mix(echo(echoSend, s.step * 3, 0.35), 0.4);

    // Master: every track at the same loudness, peaks rounded off softly
    // below kMusicPeak.
    double power = 1e-12;
    for (int i = 0; i < n; ++i)
        power += dry.l[std::size_t(i)] * dry.l[std::size_t(i)] + dry.r[std::size_t(i)] * dry.r[std::size_t(i)];
    const double gain = kMusicLoudness / std::sqrt(power / (2.0 * n));
    for (int i = 0; i < n; ++i) {
        dry.l[std::size_t(i)] = kMusicPeak * std::tanh(gain * dry.l[std::size_t(i)] / kMusicPeak);
        dry.r[std::size_t(i)] = kMusicPeak * std::tanh(gain * dry.r[std::size_t(i)] / kMusicPeak);
    }
    return dry;
}

Instrument ins(Wave w, double a, double d, double s, double r, double bright, double gain, double pan = 0,
               double detune = 0, double vib = 0)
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

std::vector<Song> songs()
{
    const Instrument softBass = ins(Wave::Triangle, 0.005, 0.2, 0.7, 0.08, 0.3, 0.5);
    const Instrument roundBass = ins(Wave::Saw, 0.005, 0.15, 0.5, 0.06, 0.12, 0.45);
    const Instrument warmPad = ins(Wave::Pad, 0.5, 1.0, 0.8, 0.8, 0.25, 0.11, 0, 9);
    const Instrument darkPad = ins(Wave::Pad, 0.8, 1.5, 0.8, 1.2, 0.12, 0.12, 0, 12);
    return {
        // The intro: calm, spacious, bells over a slow pad.
        {"Side_Scroller-024_Level_11_-_Silo.mp3", 24, 50, kMinor, 7875, 16, {0, 5, 3, 4},
         ins(Wave::Bell, 0.005, 0.6, 0.0, 0.6, 1.0, 0.22, 0.2), darkPad, softBass,
         ins(Wave::Sine, 0.01, 0.25, 0.2, 0.2, 1.0, 0.07, -0.4), 1, 3, 0, 0.9, 0.3, false},
        {"Side_Scroller-019_Level_8_-_Passsage.mp3", 19, 45, kMinor, 6300, 16, {0, 0, 5, 6, 0, 0, 3, 4},
         ins(Wave::Square, 0.01, 0.2, 0.5, 0.1, 0.25, 0.16, 0.1, 0, 0.15), warmPad, roundBass,
         ins(Wave::Pluck, 0.001, 0.3, 0.0, 0.2, 1.0, 0.22, -0.3), 3, 2, 0, 0.5, 0.7, false},
        {"Side_Scroller-003_Sequence_1_-_Briefing.mp3", 3, 55, kMajor, 6615, 16, {0, 4, 5, 3},
         ins(Wave::Triangle, 0.01, 0.3, 0.6, 0.15, 0.6, 0.26, 0.0, 0, 0.1), warmPad, softBass,
         ins(Wave::Pluck, 0.001, 0.3, 0.0, 0.2, 1.0, 0.2, 0.35), 2, 1, 0, 0.6, 0.6, false},
        {"Side_Scroller-014_Level_6_-_Ice.mp3", 14, 52, kMinor, 7350, 16, {0, 3, 5, 4},
         ins(Wave::Bell, 0.003, 0.5, 0.0, 0.5, 1.0, 0.2, -0.15), darkPad, softBass,
         ins(Wave::Bell, 0.002, 0.2, 0.0, 0.3, 1.0, 0.09, 0.45), 2, 2, 0, 1.0, 0.45, false},
        {"Side_Scroller-010_Level_4_-_Forest.mp3", 10, 55, kMajor, 6300, 16, {0, 3, 4, 0, 5, 3, 1, 4},
         ins(Wave::Sine, 0.03, 0.3, 0.7, 0.15, 1.0, 0.24, 0.15, 0, 0.18),
         ins(Wave::Pluck, 0.001, 0.3, 0.0, 0.2, 1.0, 0.16, -0.2), softBass,
         ins(Wave::Pluck, 0.001, 0.3, 0.0, 0.2, 1.0, 0.18, 0.4), 1, 1, 1, 0.6, 0.65, false},
        {"Side_Scroller-Ocean.mp3", 99, 53, kMajor, 8820, 16, {0, 3, 5, 4},
         ins(Wave::Reed, 0.08, 0.5, 0.7, 0.4, 0.35, 0.2, 0.1, 0, 0.2), warmPad, softBass,
         ins(Wave::Sine, 0.02, 0.3, 0.3, 0.3, 1.0, 0.07, -0.3), 0, 3, 0, 1.0, 0.35, true},
        {"Side_Scroller-025_Sequence_10_-_Menu.mp3", 25, 60, kMajor, 5906, 24, {0, 5, 3, 4},
         ins(Wave::Square, 0.005, 0.15, 0.4, 0.08, 0.35, 0.15, 0.0, 0, 0.05),
         ins(Wave::Saw, 0.005, 0.2, 0.3, 0.1, 0.3, 0.09), roundBass,
         ins(Wave::Square, 0.002, 0.08, 0.0, 0.05, 0.5, 0.07, 0.3), 4, 2, 2, 0.4, 0.8, false},
        {"Side_Scroller-030_Ending_2.mp3", 30, 57, kMixolydian, 7350, 16, {0, 6, 3, 0},
         ins(Wave::Reed, 0.03, 0.3, 0.6, 0.2, 0.4, 0.2, -0.1, 0, 0.15), warmPad, softBass,
         ins(Wave::Pluck, 0.001, 0.3, 0.0, 0.2, 1.0, 0.2, 0.3), 2, 3, 0, 0.8, 0.55, false},
        {"Side_Scroller-011_Sequence_2_-_Discovery.mp3", 11, 50, kDorian, 5512, 24, {0, 3, 0, 6},
         ins(Wave::Saw, 0.01, 0.2, 0.5, 0.12, 0.22, 0.15, 0.2, 0, 0.1), darkPad, roundBass,
         ins(Wave::Bell, 0.002, 0.2, 0.0, 0.2, 1.0, 0.08, -0.35), 3, 2, 2, 0.6, 0.6, false},
    };
}

// An ID3v2.3 tag with two user text frames, prepended to the MP3.
std::vector<std::uint8_t> loopTag(int loopStart, int loopLength)
{
    std::vector<std::uint8_t> frames;
    auto text = [&](const std::string &name, const std::string &value) {
        std::vector<std::uint8_t> body{0}; // ISO-8859-1
        body.insert(body.end(), name.begin(), name.end());
        body.push_back(0);
        body.insert(body.end(), value.begin(), value.end());
        frames.insert(frames.end(), {'T', 'X', 'X', 'X'});
        const std::uint32_t size = std::uint32_t(body.size());
        frames.insert(frames.end(), {std::uint8_t(size >> 24), std::uint8_t(size >> 16), std::uint8_t(size >> 8),
                                     std::uint8_t(size), 0, 0});
        frames.insert(frames.end(), body.begin(), body.end());
    };
    text("LOOPSTART", std::to_string(loopStart));
    text("LOOPLENGTH", std::to_string(loopLength));
    text("LOOPRATE", std::to_string(kMusicRate));
    std::vector<std::uint8_t> tag{'I', 'D', '3', 3, 0, 0};
    const std::uint32_t size = std::uint32_t(frames.size());
    tag.insert(tag.end(), {std::uint8_t((size >> 21) & 0x7f), std::uint8_t((size >> 14) & 0x7f),
                           std::uint8_t((size >> 7) & 0x7f), std::uint8_t(size & 0x7f)});
    tag.insert(tag.end(), frames.begin(), frames.end());
    return tag;
}

void makeTrack(const Song &s, const std::string &folder, const std::string &scratch)
{
    const Loop loop = renderSong(s);
    const int n = loop.size();
    std::vector<double> interleaved;
    for (int i = -kRoll; i < n + kRoll; ++i) {
        const std::size_t k = std::size_t((i + n) % n);
        interleaved.push_back(loop.l[k]);
        interleaved.push_back(loop.r[k]);
    }
    const std::string wav = scratch + "/track.wav";
    const std::string mp3 = scratch + "/track.mp3";
    writeFile(wav, waveFile(kMusicRate, 16, 2, pcm16(interleaved)));
    const std::string command = "lame --quiet --noreplaygain -q 2 -b 96 -m j --resample 44.1 '" + wav + "' '" + mp3 + "'";
    if (std::system(command.c_str()) != 0) {
        std::cerr << "lame failed for " << s.file << "\n";
        std::exit(1);
    }
    std::vector<std::uint8_t> out = loopTag(kRoll, n);
    const std::vector<std::uint8_t> body = readFile(mp3);
    out.insert(out.end(), body.begin(), body.end());
    writeFile(folder + "/" + s.file, out);
    std::cout << s.file << ": " << double(n) / kMusicRate << " s, " << out.size() / 1024 << " KiB\n";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::cerr << "usage: make_audio <sounds folder> <music folder> <scratch folder> [track file name]\n";
        return 2;
    }
    makeClips(argv[1]);
    for (const Song &s : songs())
        if (argc < 5 || std::string(argv[4]) == s.file)
            makeTrack(s, argv[2], argv[3]);
    return 0;
}
