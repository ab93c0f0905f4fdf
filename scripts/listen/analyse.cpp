// Lines up a recording of the private sound server's output with the
// game's sound log and prints what was heard, for scripts/listen.sh.
// Usage: analyse <log> <events> <sounds folder> <segment prefix>...
// The log holds the game's "zonkoflarq.sound" lines; the events file the
// script's own marks ("restart <us>"); each segment prefix names a
// recording (<prefix>.raw) and its clock (<prefix>.times) from recorder.c.
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kRate = 44100;

struct Segment
{
    std::vector<float> left, right;
    double startUs = 0; // when its first frame was played
    // The recorder's clock readings: a frame and when the recording's first
    // frame was played by that reading, a median over the readings of the
    // ten seconds around it. A null sink plays a few hundred frames in a
    // million more than the clock's time, so one start for the whole
    // recording would put its end late by milliseconds.
    std::vector<std::pair<double, double>> starts;

    std::size_t frames() const { return left.size(); }
    double startAt(double frame) const
    {
        if (starts.empty())
            return startUs;
        const auto after = std::lower_bound(starts.begin(), starts.end(), std::make_pair(frame, -1e300));
        if (after == starts.begin())
            return after->second;
        if (after == starts.end())
            return starts.back().second;
        const auto before = std::prev(after);
        const double share = (frame - before->first) / (after->first - before->first);
        return before->second + share * (after->second - before->second);
    }
    double timeOf(double frame) const { return startAt(frame) + frame * 1e6 / kRate; }
    long frameAt(double us) const
    {
        double frame = (us - startUs) * kRate / 1e6;
        for (int i = 0; i < 3; ++i)
            frame = (us - startAt(frame)) * kRate / 1e6;
        return long(std::lround(frame));
    }
    float mid(long i) const { return 0.5f * (left[std::size_t(i)] + right[std::size_t(i)]); }
    bool holds(long i) const { return i >= 0 && i < long(frames()); }
};

struct Track
{
    std::vector<float> left, right;
    long rate = 0;
};

std::vector<std::uint8_t> readBytes(const std::string &path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::optional<Segment> readSegment(const std::string &prefix)
{
    Segment s;
    const std::vector<std::uint8_t> raw = readBytes(prefix + ".raw");
    for (std::size_t i = 0; i + 4 <= raw.size(); i += 4) {
        s.left.push_back(float(std::int16_t(raw[i] | raw[i + 1] << 8)) / 32768.0f);
        s.right.push_back(float(std::int16_t(raw[i + 2] | raw[i + 3] << 8)) / 32768.0f);
    }
    // The clock readings, each moved back to the first frame; a reading
    // stands for the median of those within five seconds either side.
    std::ifstream times(prefix + ".times");
    std::vector<std::pair<double, double>> readings;
    long long frames = 0, us = 0;
    while (times >> frames >> us)
        readings.emplace_back(double(frames), double(us) - double(frames) * 1e6 / kRate);
    if (readings.empty() || s.left.empty())
        return std::nullopt;
    const long reach = long(5 * kRate);
    std::size_t first = 0, last = 0;
    for (const auto &[frame, start] : readings) {
        while (readings[first].first < frame - reach)
            ++first;
        while (last < readings.size() && readings[last].first <= frame + reach)
            ++last;
        std::vector<double> near;
        for (std::size_t i = first; i < last; ++i)
            near.push_back(readings[i].second);
        std::nth_element(near.begin(), near.begin() + long(near.size() / 2), near.end());
        s.starts.emplace_back(frame, near[near.size() / 2]);
    }
    s.startUs = s.starts.front().second;
    return s;
}

// A clip of the game as the server plays it: mono, at 44100 Hz.
std::vector<float> readClip(const std::string &path)
{
    const std::vector<std::uint8_t> w = readBytes(path);
    auto le = [&w](std::size_t at, int bytes) {
        unsigned v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = v << 8 | w[at + std::size_t(i)];
        return v;
    };
    if (w.size() < 44)
        return {};
    const unsigned rate = le(24, 4), bits = le(34, 2);
    std::vector<float> samples;
    for (std::size_t at = 44; at + bits / 8 <= w.size(); at += bits / 8)
        samples.push_back(bits == 8 ? (float(w[at]) - 128.0f) / 128.0f : float(std::int16_t(le(at, 2))) / 32768.0f);
    std::vector<float> out;
    for (double t = 0; t < double(samples.size() - 1); t += rate / kRate) {
        const std::size_t i = std::size_t(t);
        out.push_back(float(samples[i] + (samples[i + 1] - samples[i]) * (t - double(i))));
    }
    return out;
}

// The bare client's reference sound, as bare.c makes it.
std::vector<float> referenceClip()
{
    std::vector<float> out;
    for (int i = 0; i < int(kRate) / 50; ++i) {
        const double rise = i < int(kRate) / 2000 ? double(i) / (int(kRate) / 2000) : 1.0;
        out.push_back(float(std::lround(rise * 10922.0 * std::sin(2 * M_PI * 2000.0 * i / kRate)) / 32768.0));
    }
    return out;
}

// How loud the clip sounds in the recording, over its frames [from, to)
// placed at `at`, by correlation (what else sounds there does not count).
double clipGain(const Segment &s, const std::vector<float> &clip, long at, long from, long to)
{
    double dot = 0, energy = 0;
    for (long i = from; i < to && i < long(clip.size()) && s.holds(at + i); ++i) {
        dot += double(s.mid(at + i)) * clip[std::size_t(i)];
        energy += double(clip[std::size_t(i)]) * clip[std::size_t(i)];
    }
    return energy > 0 ? dot / energy : 0.0;
}

// The clip's first audible frame: several of the clips begin with a
// millisecond or two of near silence, where nothing can be missed.
long firstAudible(const std::vector<float> &clip)
{
    const long n = std::min<long>(long(clip.size()), long(kRate * 0.012));
    float peak = 0;
    for (long i = 0; i < n; ++i)
        peak = std::max(peak, std::abs(clip[std::size_t(i)]));
    for (long i = 0; i < n; ++i)
        if (std::abs(clip[std::size_t(i)]) > 0.1f * peak)
            return i;
    return 0;
}

// The first millisecond of sound in the clip against the whole opening, as
// heard from `at`: 1 when whole, about 0 when that millisecond is missing.
double firstMillisecondLevel(const Segment &s, const std::vector<float> &clip, long at)
{
    const double opening = clipGain(s, clip, at, 0, long(kRate * 0.012));
    const long first = firstAudible(clip);
    return opening > 0 ? clipGain(s, clip, at, first, first + long(kRate / 1000)) / opening : 0.0;
}

bool cutAt(const Segment &s, const std::vector<float> &clip, long at)
{
    return firstMillisecondLevel(s, clip, at) < 0.5;
}

// A 20 ms or 3 ms fade as the game makes it: a raised cosine from 1 down
// to 0 over `length` frames.
double fadingGain(long step, long length)
{
    return step <= 0 ? 1.0 : step >= length ? 0.0 : 0.5 * (1.0 + std::cos(M_PI * double(step) / double(length)));
}

// Takes out of the recording the tail of a clip found at `start` that one
// found at `cut` cut off: the game fades it out over 3 ms from there.
void removeCutTail(Segment &s, const std::vector<float> &clip, long start, double gain, long cut)
{
    const long fade = long(kRate * 0.003);
    for (long i = 0; i < fade && s.holds(cut + i) && cut + i - start < long(clip.size()); ++i) {
        const float tail = float(gain * fadingGain(i, fade)) * clip[std::size_t(cut + i - start)];
        s.left[std::size_t(cut + i)] -= tail;
        s.right[std::size_t(cut + i)] -= tail;
    }
}

std::optional<Track> decode(const std::string &path)
{
    mpg123_handle *h = mpg123_new(nullptr, nullptr);
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_FORCE_STEREO | MPG123_QUIET | MPG123_GAPLESS, 0.0);
    mpg123_format_none(h);
    mpg123_format(h, 44100, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    Track t;
    int channels = 0, encoding = 0;
    if (mpg123_open(h, path.c_str()) != MPG123_OK || mpg123_getformat(h, &t.rate, &channels, &encoding) != MPG123_OK) {
        mpg123_delete(h);
        return std::nullopt;
    }
    std::vector<std::int16_t> buffer(44100 * 2);
    size_t done = 0;
    int result = MPG123_OK;
    while ((result = mpg123_read(h, buffer.data(), buffer.size() * 2, &done)) == MPG123_OK || done > 0) {
        for (std::size_t i = 0; i + 1 < done / 2; i += 2) {
            t.left.push_back(buffer[i] / 32768.0f);
            t.right.push_back(buffer[i + 1] / 32768.0f);
        }
        if (result != MPG123_OK)
            break;
    }
    mpg123_close(h);
    mpg123_delete(h);
    return t;
}

struct Event
{
    std::string kind; // effect, skipped, track, start, fade, lost, restart
    int clip = 0;
    long place = 0;
    double us = 0;
    std::string path;
};

std::vector<Event> readEvents(const std::string &log, const std::string &marks)
{
    std::vector<Event> events;
    const std::regex effect(R"(effect (\d+) (played|skipped) at (\d+))");
    const std::regex track(R"re(music track "?([^"]*)"?$)re");
    const std::regex start(R"(music start place (\d+) (?:of \d+ )?rate \d+ at (\d+))");
    const std::regex fadeOrLost(R"(music (fade|lost) place (\d+) at (\d+))");
    std::ifstream in(log);
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        Event e;
        if (std::regex_search(line, m, effect)) {
            e.kind = m[2] == "played" ? "effect" : "skipped";
            e.clip = std::stoi(m[1]);
            e.us = std::stod(m[3]);
        } else if (std::regex_search(line, m, track)) {
            e.kind = "track";
            e.path = m[1];
        } else if (std::regex_search(line, m, start)) {
            e.kind = "start";
            e.place = std::stol(m[1]);
            e.us = std::stod(m[2]);
        } else if (std::regex_search(line, m, fadeOrLost)) {
            e.kind = m[1];
            e.place = std::stol(m[2]);
            e.us = std::stod(m[3]);
        } else {
            continue;
        }
        events.push_back(e);
    }
    std::ifstream more(marks);
    std::string kind;
    double us = 0;
    while (more >> kind >> us)
        events.push_back(Event{kind, 0, 0, us, {}});
    return events;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
}

double rms(const Segment &s, long from, long count)
{
    double sum = 0;
    long n = 0;
    for (long i = std::max(0L, from); i < from + count && s.holds(i); ++i, ++n)
        sum += double(s.mid(i)) * s.mid(i);
    return n ? std::sqrt(sum / double(n)) : 0;
}

// Where in [from, to) the clip begins: the first place where the recording
// follows its opening closely, or nothing.
std::optional<long> findClip(const Segment &s, const std::vector<float> &clip, long from, long to,
                             double *bestSeen = nullptr)
{
    // The opening only: a clip may be cut off by the next one.
    const long n = long(std::min<std::size_t>(clip.size(), std::size_t(kRate * 0.012)));
    double clipEnergy = 0;
    for (long i = 0; i < n; ++i)
        clipEnergy += double(clip[std::size_t(i)]) * clip[std::size_t(i)];
    std::optional<long> best;
    double bestScore = 0.6;
    for (long k = std::max(0L, from); k + n <= long(s.frames()) && k < to; ++k) {
        double dot = 0, energy = 0;
        for (long i = 0; i < n; ++i) {
            dot += double(s.mid(k + i)) * clip[std::size_t(i)];
            energy += double(s.mid(k + i)) * s.mid(k + i);
        }
        const double score = energy > 0 ? dot / std::sqrt(energy * clipEnergy) : 0;
        if (bestSeen)
            *bestSeen = std::max(*bestSeen, score);
        if (score > bestScore) {
            bestScore = score;
            best = k;
        } else if (best && k > *best + n) {
            break; // the first clear match, not a later one
        }
    }
    return best;
}

// The track's frame that the recording at `at` plays, searched near `guess`.
std::optional<long> placeInTrack(const Segment &s, long at, const Track &t, long guess, long reach)
{
    const long n = long(kRate * 0.04);
    if (!s.holds(at) || !s.holds(at + n))
        return std::nullopt;
    double bestScore = 0.8;
    std::optional<long> best;
    for (long k = std::max(0L, guess - reach); k <= guess + reach && k + n < long(t.left.size()); ++k) {
        double dot = 0, a = 0, b = 0;
        for (long i = 0; i < n; ++i) {
            dot += double(s.left[std::size_t(at + i)]) * t.left[std::size_t(k + i)]
                   + double(s.right[std::size_t(at + i)]) * t.right[std::size_t(k + i)];
            a += double(s.left[std::size_t(at + i)]) * s.left[std::size_t(at + i)]
                 + double(s.right[std::size_t(at + i)]) * s.right[std::size_t(at + i)];
            b += double(t.left[std::size_t(k + i)]) * t.left[std::size_t(k + i)]
                 + double(t.right[std::size_t(k + i)]) * t.right[std::size_t(k + i)];
        }
        const double score = a > 0 && b > 0 ? dot / std::sqrt(a * b) : 0;
        if (score > bestScore) {
            bestScore = score;
            best = k;
        }
    }
    return best;
}

// Where the music heard from `at` on (the track's frame `place` there)
// begins to fade: the first of two 4 ms stretches in a row that follow the
// track at less than 85 % of the level of the 40 ms before, less the 3 ms
// a 20 ms raised cosine takes to fall that far, on average over a stretch.
std::optional<long> fadeStart(const Segment &s, long at, const Track &t, long place, long reach)
{
    const auto gain = [&](long from, long n) {
        double dot = 0, energy = 0;
        for (long i = 0; i < n && s.holds(from + i) && place + (from - at) + i < long(t.left.size()); ++i) {
            const std::size_t k = std::size_t(place + (from - at) + i);
            dot += double(s.left[std::size_t(from + i)]) * t.left[k] + double(s.right[std::size_t(from + i)]) * t.right[k];
            energy += double(t.left[k]) * t.left[k] + double(t.right[k]) * t.right[k];
        }
        return energy > 0 ? dot / energy : 0.0;
    };
    const long steady = long(kRate * 0.04), step = long(kRate * 0.004);
    const double level = gain(at, steady);
    if (level <= 0)
        return std::nullopt;
    for (long k = at + steady; k < at + reach; k += step / 4)
        if (gain(k, step) < 0.85 * level && gain(k + step, step) < 0.85 * level)
            return k - long(kRate * 0.003);
    return std::nullopt;
}

// The first frame from `from` on where sound is heard again, in 1 ms steps.
std::optional<long> onset(const Segment &s, long from, long to)
{
    const long step = long(kRate / 1000);
    for (long k = std::max(0L, from); k < to && s.holds(k + step); k += step)
        if (rms(s, k, step) > 0.005)
            return k;
    return std::nullopt;
}

// The largest step between two neighbouring samples in [from, from + count).
double largestStep(const Segment &s, long from, long count)
{
    double largest = 0;
    for (long i = std::max(1L, from); i < from + count && s.holds(i); ++i)
        largest = std::max({largest, double(std::abs(s.left[std::size_t(i)] - s.left[std::size_t(i - 1)])),
                            double(std::abs(s.right[std::size_t(i)] - s.right[std::size_t(i - 1)]))});
    return largest;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: analyse <log> <events> <sounds folder> <segment prefix>...\n");
        return 2;
    }
    mpg123_init();
    const std::vector<Event> events = readEvents(argv[1], argv[2]);
    std::map<int, std::vector<float>> clips;
    for (int clip : {101, 103, 104, 105, 106})
        clips[clip] = readClip(std::string(argv[3]) + "/" + std::to_string(clip) + ".wav");
    std::vector<Segment> segments;
    for (int i = 4; i < argc; ++i)
        if (auto s = readSegment(argv[i]))
            segments.push_back(std::move(*s));
    auto segmentAt = [&segments](double us) -> const Segment * {
        for (const Segment &s : segments)
            if (s.holds(s.frameAt(us)) && s.holds(s.frameAt(us + 500000)))
                return &s;
        return nullptr;
    };

    // Clipping: samples at full scale anywhere.
    long clipped = 0;
    for (const Segment &s : segments)
        for (std::size_t i = 0; i < s.frames(); ++i)
            clipped += (std::abs(s.left[i]) >= 32767.0f / 32768.0f) + (std::abs(s.right[i]) >= 32767.0f / 32768.0f);

    std::map<std::string, Track> tracks;
    auto trackOf = [&tracks](const std::string &path) -> const Track * {
        if (!tracks.count(path))
            if (auto t = decode(path))
                tracks[path] = std::move(*t);
        return tracks.count(path) ? &tracks[path] : nullptr;
    };

    // Effects: each one asked of a connected server must be heard. Where
    // music sounds, the track (found by its samples) is taken out of the
    // recording first, so that only the clips are left to find.
    int requested = 0, heard = 0, skipped = 0, unrecorded = 0, cut = 0, duringStall = 0;
    std::vector<double> latencies, bareLatencies, clickOverMusic;
    const std::vector<float> reference = referenceClip();
    const Track *playing = nullptr;
    std::string playingPath;
    std::optional<Event> musicStart;
    // Where the last clip was found and when it was asked for: a clip asked
    // for while that one still sounds starts about as long after it as it
    // was asked for after it (a clip that repeats itself would otherwise be
    // found inside the one it cuts off).
    struct Found
    {
        const Segment *segment;
        long at;
        double askedUs;
        const std::vector<float> *clip;
        double gain;
    };
    std::optional<Found> lastFound;
    double stalledFrom = -1, stalledTo = -1;
    std::vector<double> fades;
    double fadedUs = -1; // the last fade, while no new start followed
    for (const Event &e : events) {
        if (e.kind == "fade")
            fades.push_back(e.us);
        if (e.kind == "stall")
            stalledFrom = e.us;
        if (e.kind == "resume")
            stalledTo = e.us;
    }
    // The bare client's references first, then the effects with the
    // references heard near them taken out: a reference that overlaps a
    // clip's opening would otherwise pass for a cut.
    struct Heard
    {
        const Segment *segment;
        long at;
    };
    std::vector<Heard> referencesHeard;
    for (const bool bareOnly : {true, false}) {
        playing = nullptr;
        playingPath.clear();
        musicStart.reset();
        fadedUs = -1;
        lastFound.reset();
        // Where the music was last found, and whether it came back after a
        // lost server: a new server may hold the new stream behind the
        // silence its idle output had already played ahead (over a second
        // on a null sink), so the log's start is no guide there.
        double heardUs = 0;
        long heardPlace = -1;
        bool lost = false, startAfterLoss = false;
        for (const Event &e : events) {
            if (e.kind == "track")
                playingPath = e.path;
            if (e.kind == "start") {
                playing = trackOf(playingPath);
                musicStart = e;
                fadedUs = -1;
                heardPlace = -1;
                startAfterLoss = lost;
                lost = false;
            }
            // The log names a fade with the time it is heard, which may come
            // after effects asked for in the same moment: the music is taken out
            // of those as it faded.
            if (e.kind == "fade")
                fadedUs = e.us;
            if (e.kind == "lost") {
                musicStart.reset();
                lost = true;
            }
            if (e.kind == "skipped" && !bareOnly)
                ++skipped;
            if (e.kind != (bareOnly ? "bare" : "effect"))
                continue;
            const bool bare = bareOnly;
            if (!bare && e.us >= stalledFrom && e.us <= stalledTo) {
                ++duringStall; // dropped when stale, by design: not counted
                continue;
            }
            const Segment *recorded = segmentAt(e.us);
            // After a stall the recorder's clock readings are off by up to
            // the stall's length until it is started again: what the rest
            // of its recording holds cannot be lined up.
            if (recorded && stalledTo > 0 && e.us > stalledTo && segmentAt(stalledFrom) == recorded)
                recorded = nullptr;
            if (!recorded) {
                if (!bare)
                    ++unrecorded;
                continue;
            }
            Segment clean = *recorded;
            const Segment *s = &clean;
            const long at = s->frameAt(e.us);
            for (const Heard &r : referencesHeard)
                if (!bare && r.segment == recorded && r.at > at - long(kRate * 0.1) && r.at < at + long(kRate * 0.4)) {
                    const double gain = clipGain(clean, reference, r.at, 0, long(reference.size()));
                    for (long i = 0; i < long(reference.size()) && clean.holds(r.at + i); ++i) {
                        clean.left[std::size_t(r.at + i)] -= float(gain) * reference[std::size_t(i)];
                        clean.right[std::size_t(r.at + i)] -= float(gain) * reference[std::size_t(i)];
                    }
                }
            if (musicStart && playing && (fadedUs < 0 || e.us < fadedUs + 100000)) {
                const long look = at - long(kRate * 0.08);
                std::optional<long> p;
                if (heardPlace >= 0)
                    p = placeInTrack(clean, look, *playing,
                                     heardPlace + long((e.us - 80000 - heardUs) * kRate / 1e6), long(kRate * 0.001));
                if (!p)
                    p = placeInTrack(clean, look, *playing,
                                     musicStart->place + long((e.us - musicStart->us - 80000) * kRate / 1e6),
                                     long(kRate * (startAfterLoss ? 2.0 : 0.4)));
                if (p) {
                    heardUs = e.us - 80000;
                    heardPlace = *p;
                    // A fade asked for nearby is taken out as it was heard.
                    const bool fadeNear = std::any_of(fades.begin(), fades.end(),
                                                      [&](double us) { return us > e.us - 80000 && us < e.us + 500000; });
                    const std::optional<long> faded =
                        fadeNear ? fadeStart(clean, look, *playing, *p, long(kRate * 0.5)) : std::nullopt;
                    const long fade = long(kRate * 0.02);
                    for (long i = 0; i < long(kRate * 0.5) && clean.holds(look + i) && *p + i < long(playing->left.size()); ++i) {
                        const double level = faded ? fadingGain(look + i - *faded, fade) : 1.0;
                        clean.left[std::size_t(look + i)] -= float(0.9 * level) * playing->left[std::size_t(*p + i)];
                        clean.right[std::size_t(look + i)] -= float(0.9 * level) * playing->right[std::size_t(*p + i)];
                    }
                }
            }
            const std::vector<float> &clip = bare ? reference : clips[e.clip];
            double bestSeen = 0;
            long from = at - long(kRate * 0.02);
            if (!bare && lastFound && lastFound->segment == recorded && e.us - lastFound->askedUs < 60000)
                from = std::max(from, lastFound->at + long((e.us - lastFound->askedUs) * kRate / 1e6) - long(kRate * 0.008));
            const std::optional<long> found = findClip(*s, clip, from, at + long(kRate * 0.3), &bestSeen);
            const std::optional<Found> previous = lastFound;
            if (!bare && found)
                lastFound = Found{recorded, *found, e.us, &clip, clipGain(*s, clip, *found, 0, long(kRate * 0.012))};
            if (bare) {
                if (found) {
                    bareLatencies.push_back((s->timeOf(double(*found)) - e.us) / 1000.0);
                    referencesHeard.push_back(Heard{recorded, *found});
                }
                continue;
            }
            ++requested;
            if (!found) {
                if (std::getenv("LISTEN_DETAIL"))
                    std::fprintf(stderr, "missed: effect %d at %.0f (best match %.2f)\n", e.clip, e.us, bestSeen);
                continue;
            }
            ++heard;
            if (previous && previous->segment == recorded && previous->at < *found)
                removeCutTail(clean, *previous->clip, previous->at, previous->gain, *found);
            const bool clipCut = cutAt(*s, clip, *found);
            cut += clipCut;
            if (std::getenv("LISTEN_DETAIL"))
                std::fprintf(stderr, "heard: effect %d at %.0f after %.1f ms%s (first ms at %.2f of the opening's level)\n",
                             e.clip, e.us, (s->timeOf(double(*found)) - e.us) / 1000.0, clipCut ? " (cut)" : "",
                             firstMillisecondLevel(*s, clip, *found));
            latencies.push_back((s->timeOf(double(*found)) - e.us) / 1000.0);
            if (e.clip == 101) {
                const double music = rms(*recorded, at - long(kRate * 0.12), long(kRate * 0.1));
                if (music > 0.01)
                    clickOverMusic.push_back(20 * std::log10(rms(*s, *found, long(clips[101].size())) / music));
            }
        }
    }
    // Measured over what a bare client gets from the same server.
    const double bareMedian = bareLatencies.empty() ? 0.0 : median(bareLatencies);
    for (double &l : latencies)
        l -= bareMedian;

    // Music: track changes, pauses and a lost server, from the log's order.
    const Track *track = nullptr;
    int changes = 0, pauses = 0;
    std::vector<double> gaps, clickRatios, pauseErrors;
    std::optional<double> soundBackMs, serverResumeErrorMs;
    std::optional<Event> lastEnd; // the last fade or loss
    bool newTrack = false;
    // The script's marks come after the game's log lines.
    double restartUs = -1;
    for (const Event &e : events)
        if (e.kind == "restart")
            restartUs = e.us;
    std::ostringstream detail;
    for (const Event &e : events) {
        if (e.kind == "track") {
            track = trackOf(e.path);
            newTrack = true;
        }
        if (e.kind == "fade" || e.kind == "lost") {
            lastEnd = e;
            continue;
        }
        if (e.kind != "start" || !track)
            continue;
        if (e.place > 0 && lastEnd && lastEnd->kind == "lost") {
            serverResumeErrorMs = double(e.place - lastEnd->place) * 1000 / kRate;
            // The game's own word for when its music sounds again; the
            // recording below corrects it where it began in time.
            if (restartUs > 0 && e.us > restartUs)
                soundBackMs = (e.us - restartUs) / 1000.0;
        }
        const Segment *s = segmentAt(e.us);
        if (!s) {
            newTrack = false;
            lastEnd.reset();
            continue;
        }
        const long requested_at = s->frameAt(e.us);
        const std::optional<long> heardAt = onset(*s, requested_at - long(kRate * 0.05), requested_at + long(kRate * 1.0));
        if (e.place == 0 && lastEnd && lastEnd->kind == "fade" && e.us - lastEnd->us < 1e5
            && s->holds(s->frameAt(lastEnd->us))) {
            // A track change (or the same track again): fade, gap, first
            // sample, asked for together. A start after a stop is the
            // game's own silence.
            ++changes;
            const long fadeAt = s->frameAt(lastEnd->us);
            const long fadeEnd = fadeAt + long(kRate * 0.02);
            if (heardAt) {
                gaps.push_back(std::max(0.0, double(*heardAt - fadeEnd) * 1000 / kRate));
            }
            const double before = largestStep(*s, fadeAt - long(kRate * 1.0), long(kRate * 0.95));
            const double around = largestStep(*s, fadeAt - long(kRate * 0.005), long(kRate * 0.05));
            if (before > 0)
                clickRatios.push_back(around / before);
        } else if (e.place > 0 && lastEnd && lastEnd->kind == "fade" && !newTrack) {
            if (segmentAt(lastEnd->us - 100000) == s) {
                // A pause: the place heard before the fade against the place
                // heard once the music is back.
                ++pauses;
                const long look = s->frameAt(lastEnd->us) - long(kRate * 0.06);
                const auto before = placeInTrack(*s, look, *track, lastEnd->place - long(kRate * 0.06), long(kRate * 0.2));
                const auto faded = before ? fadeStart(*s, look, *track, *before, long(kRate * 0.3)) : std::nullopt;
                if (heardAt && faded) {
                    // The place where the sound began to fade, as heard.
                    const long pausedAt = *before + (*faded - look);
                    const auto after = placeInTrack(*s, *heardAt + long(kRate * 0.015), *track, e.place, long(kRate * 0.2));
                    if (after)
                        pauseErrors.push_back(double(*after - long(kRate * 0.015) - pausedAt) * 1000 / kRate);
                    if (after && std::getenv("LISTEN_DETAIL"))
                        std::fprintf(stderr, "pause: faded %.1f ms after the log, resumed %.1f ms off\n",
                                     s->timeOf(double(*faded)) / 1000.0 - lastEnd->us / 1000.0, pauseErrors.back());
                }
            }
        }
        newTrack = false;
        lastEnd.reset();
    }

    // Sound again after the server came back: the first sound the recording
    // made from the new server holds (it starts with the server, so this is
    // at most the time it took), where the recorder was back that soon.
    if (restartUs > 0)
        for (const Segment &s : segments)
            if (s.startUs <= restartUs + 1e6 && s.holds(s.frameAt(restartUs + 1e6)))
                if (auto heardAt = onset(s, std::max(0L, s.frameAt(restartUs)), long(s.frames())))
                    soundBackMs = (s.timeOf(double(*heardAt)) - restartUs) / 1000.0;

    auto print = [](const char *key, double value) {
        if (std::isnan(value))
            std::printf("%s=none\n", key);
        else
            std::printf("%s=%.1f\n", key, value);
    };
    std::printf("effects_requested=%d\neffects_heard=%d\neffects_missed=%d\neffects_cut=%d\n", requested, heard,
                requested - heard, cut);
    std::printf("effects_during_stall=%d\nbare_references=%zu\n", duringStall, bareLatencies.size());
    print("bare_latency_median_ms", bareLatencies.empty() ? NAN : bareMedian);
    std::printf("effects_without_server=%d\neffects_not_recorded=%d\n", skipped, unrecorded);
    print("latency_median_ms", median(latencies));
    print("latency_max_ms", latencies.empty() ? NAN : *std::max_element(latencies.begin(), latencies.end()));
    print("click_over_music_db_median", median(clickOverMusic));
    std::printf("track_changes=%d\n", changes);
    print("track_change_gap_ms_max", gaps.empty() ? NAN : *std::max_element(gaps.begin(), gaps.end()));
    print("track_change_step_ratio_max",
          clickRatios.empty() ? NAN : *std::max_element(clickRatios.begin(), clickRatios.end()));
    std::printf("pauses=%d\n", pauses);
    double worstPause = NAN;
    for (double p : pauseErrors)
        if (std::isnan(worstPause) || std::abs(p) > std::abs(worstPause))
            worstPause = p;
    print("pause_place_error_ms_worst", worstPause);
    std::printf("pauses_measured=%zu\n", pauseErrors.size());
    print("server_back_sound_ms", soundBackMs.value_or(NAN));
    print("server_back_place_error_ms", serverResumeErrorMs.value_or(NAN));
    std::printf("clipped_samples=%ld\n", clipped);
    const char *label = std::getenv("LISTEN_LABEL");
    std::printf("listen (%s): %d effects, %d missed, %d cut, latency median %.0f ms max %.0f ms, %ld clipped\n",
                label ? label : "?", requested, requested - heard, cut, median(latencies),
                latencies.empty() ? NAN : *std::max_element(latencies.begin(), latencies.end()), clipped);
    return 0;
}
