#include "clips.h"

#include "voices.h"
#include "writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace makeaudio {

namespace {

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

} // namespace

void makeClips(const std::string &folder)
{
    writeFile(folder + "/101.wav", waveFile(44100, 8, 1, pcm8(clickClip(322, 44100))));
    writeFile(folder + "/103.wav", waveFile(22050, 16, 1, pcm16(laserClip(10672, 22050, 2600, 240, 1))));
    writeFile(folder + "/104.wav", waveFile(22050, 16, 1, pcm16(laserClip(12687, 22050, 2300, 300, 2))));
    writeFile(folder + "/105.wav", waveFile(22050, 16, 1, pcm16(bombClip(21734, 22050))));
    writeFile(folder + "/106.wav", waveFile(5500, 8, 1, pcm8(fanfareClip(3500, 5500))));
}

} // namespace makeaudio
