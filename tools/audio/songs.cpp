/*
 * Composes the music tracks from Song records and renders each into a loop of samples. renderSong
 * leads: it composes the melody as notes, renders it, lays chords, bass, arpeggio and drums bar by
 * bar, folds reverb and echo back in and evens out the loudness. Musical time is counted in steps,
 * 16 to a bar, and becomes samples through s.step only at rendering. One random source seeded by
 * the song runs through all parts, so the order of the calls shapes the result.
 */
#include "songs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace makeaudio {

namespace {

// Semitones above the root for the seven degrees of a scale; pitch() relies on there being exactly
// seven.
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};

constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};

// Minor with its sixth degree raised from 8 to 9 semitones.
constexpr std::array<int, 7> kDorian{0, 2, 3, 5, 7, 9, 10};

// Major with its seventh degree lowered from 11 to 10 semitones.
constexpr std::array<int, 7> kMixolydian{0, 2, 4, 5, 7, 9, 10};

int pitch(const Song &s, int degree, int octave)
{
    // Splits any degree, negative ones too, into a place in the scale and whole octaves. Degree 9
    // gives d = 2 and o = 1; degree -1 gives d = 6 and o = -1. The second modulo is needed because
    // % keeps the sign in C++.
    const int d = ((degree % 7) + 7) % 7;
    const int o = (degree - d) / 7;
    return s.root + s.scale[std::size_t(d)] + 12 * (o + octave);
}

// The melody of two bars: a rhythm picked from a few shapes and a walk over
// the scale that lands on a chord tone on the strong beats.
struct Note
{
    // Step and length count sixteenths, from the start of the phrase at first and from the start
    // of the song once composeMelody has shifted them. Degree counts scale steps, 7 being the root
    // one octave up.
    int step, length, degree;
};

std::vector<Note> phrase(const Song &s, Rng &rng, int chordA, int chordB, int startDegree, bool ending)
{
    // Where the notes of a bar begin, in steps. Each row must ascend and stay below 16, since a
    // note's length is the distance to the next entry.
    static const std::vector<std::vector<int>> rhythms{
        {0, 4, 6, 8, 12},  {0, 3, 6, 8, 10, 12}, {0, 2, 4, 8, 12, 14}, {0, 6, 8, 12},
        {0, 4, 8, 10, 12}, {0, 8, 11, 12, 14},  {2, 4, 6, 8, 12},     {0, 3, 4, 8, 12, 13}};
    std::vector<Note> notes;
    int degree = startDegree;
    for (int bar = 0; bar < 2; ++bar) {
        const int chord = bar == 0 ? chordA : chordB;
        std::vector<int> rhythm = rhythms[std::size_t(rng.below(int(rhythms.size())))];
        // A sparse lead loses its last two notes and the one before them rings on: {0, 4, 6, 8,
        // 12} becomes {0, 4, 6}, whose last note lasts 16 - 6 = 10 steps.
        if (s.leadDensity < 0.5 && rhythm.size() > 4)
            rhythm.resize(rhythm.size() - 2);
        // Replaces the shape only after it was drawn, so the draw is used up either way. The last
        // note starts at 8 and fills the half bar.
        if (ending && bar == 1)
            rhythm = {0, 4, 8};
        for (std::size_t k = 0; k < rhythm.size(); ++k) {
            const int at = rhythm[k];
            const int next = k + 1 < rhythm.size() ? rhythm[k + 1] : 16;
            if (at % 4 == 0) {
                // strong beat: the nearest chord tone
                int best = degree, bestDist = 99;
                // Chord tones lie 0, 2 and 4 degrees above the chord's root, at most 3 apart, so
                // this range holds one even when the current degree is passed over. A coin toss
                // does that half the time, to avoid repeats: from 7 over chord 0, the walk then
                // moves to 9, as 4 is farther away. On a tie the lower one wins.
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
                // Off the beat the line moves by one degree; one time in five a second move
                // follows, which may double the first or cancel it.
                degree += rng.chance(0.5) ? 1 : -1;
                if (rng.chance(0.2))
                    degree += rng.chance(0.5) ? 1 : -1;
            }
            // Keeps the walk within five degrees either side of 7, the home note.
            degree = std::clamp(degree, 2, 12);
            if (ending && bar == 1 && k == rhythm.size() - 1)
                degree = 7; // home
            notes.push_back({bar * 16 + at, std::max(1, next - at), degree});
        }
    }
    return notes;
}

// The three signals a song is rendered into: heard as they are, sent to
// the reverb, and sent to the echo.
struct Mix
{
    // All three loops have the same length, so the effects can be mixed back sample for sample.
    explicit Mix(int n) : dry(n), send(n), echoSend(n) {}
    Loop dry, send, echoSend;
};

// The progression repeats for as long as the song lasts: with chords {0, 5, 3, 4}, bar 6 takes
// entry 2, which is 3. The list must not be empty.
int chordOf(const Song &s, int bar) { return s.chords[std::size_t(bar) % s.chords.size()]; }

// An eight-bar section of phrases A A' B A'', then the same section again
// (played an octave up in a long song).
std::vector<Note> composeMelody(const Song &s, Rng &rng)
{
    std::vector<Note> melody;
    for (int section = 0; section < s.bars / 8; ++section) {
        // Seeded afresh with the same value in each section, so the theme A returns note for note,
        // while the shared rng moves on and makes the other phrases differ.
        Rng themeRng(s.seed * 7 + 1);
        std::vector<Note> a = phrase(s, themeRng, chordOf(s, 0), chordOf(s, 1), 7, false);
        for (int p = 0; p < 4; ++p) {
            const int bar = section * 8 + p * 2;
            std::vector<Note> ph;
            if (p == 0)
                ph = a;
            else if (p == 2)
                ph = phrase(s, rng, chordOf(s, bar), chordOf(s, bar + 1), 9, false);
            else {
                ph = a;
                // a variation: the second half re-written over its own chords
                std::vector<Note> tail = phrase(s, rng, chordOf(s, bar), chordOf(s, bar + 1), a[a.size() / 2].degree, p == 3);
                // Halves the theme by number of notes, not by time, so its remainder may overlap
                // the new tail. The second phrase takes only the tail's second bar; the fourth
                // takes both bars, ending included.
                ph.resize(ph.size() / 2);
                for (const Note &t : tail)
                    if (t.step >= 16 || p == 3)
                        ph.push_back(t);
                // Sorting has to come first, because std::unique drops only neighbours that share
                // a step.
                std::sort(ph.begin(), ph.end(), [](const Note &x, const Note &y) { return x.step < y.step; });
                ph.erase(std::unique(ph.begin(), ph.end(), [](const Note &x, const Note &y) { return x.step == y.step; }), ph.end());
                // Cuts each note where the next begins, so the melody stays one voice: a note at
                // step 12 of length 4 shrinks to 2 if another starts at 14.
                for (std::size_t k = 0; k + 1 < ph.size(); ++k)
                    ph[k].length = std::min(ph[k].length, ph[k + 1].step - ph[k].step);
            }
            for (Note note : ph) {
                // From phrase time to song time: step 4 of a phrase at bar 10 becomes 164.
                note.step += bar * 16;
                melody.push_back(note);
            }
        }
    }
    return melody;
}

// Each note goes into all three signals with the same timing and velocity, but more softly into
// the two effect sends.
void renderMelody(const Song &s, const std::vector<Note> &melody, Rng &rng, Mix &mix)
{
    for (const Note &note : melody) {
        const int section = note.step / (8 * 16);
        const double vel = 0.8 + 0.2 * rng.uniform();
        // Every second section is raised, so in a song of 24 bars only the middle one sounds an
        // octave higher.
        const int octave = (section % 2 == 1 && s.bars >= 16) ? 1 : 0;
        // Odd steps come an eighth of a step late, for a light swing.
        const int at = note.step * s.step + ((note.step % 2) ? s.step / 8 : 0);
        // Leaves a third of a step of air before the next note, but never goes below one full
        // step.
        const int length = std::max(s.step, note.length * s.step - s.step / 3);
        renderNote(mix.dry, at, length, pitch(s, note.degree, 4 + octave), vel, s.lead, rng);
        renderNote(mix.send, at, length, pitch(s, note.degree, 4 + octave), vel * 0.8, s.lead, rng);
        renderNote(mix.echoSend, at, length, pitch(s, note.degree, 4 + octave), vel * 0.6, s.lead, rng);
    }
}

// One bar of the accompaniment: what the parts play of a bar and where it starts.
struct Bar
{
    int chord;
    long start;
    int length;
    // Scale degrees, not pitches; they may pass 6, as pitch() carries them into the next octave.
    // Chord 5 gives {5, 7, 9}.
    std::array<int, 3> tones;
};

void renderChords(const Song &s, const Bar &b, Rng &rng, Mix &mix)
{
    // Style 0 holds the chord for 15 of the bar's 16 steps.
    if (s.chordStyle == 0) {
        for (int t : b.tones) {
            renderNote(mix.dry, b.start, b.length - s.step, pitch(s, t, 3), 0.6, s.chord, rng);
            renderNote(mix.send, b.start, b.length - s.step, pitch(s, t, 3), 0.6, s.chord, rng);
        }
        return;
    }
    // Style 1 plays an uneven pattern of three stabs; any other style plays halfway between the
    // beats.
    const std::vector<int> hits = s.chordStyle == 1 ? std::vector<int>{0, 6, 10} : std::vector<int>{2, 6, 10, 14};
    for (int h : hits)
        for (int t : b.tones) {
            renderNote(mix.dry, b.start + h * s.step, s.step * 2, pitch(s, t, 3), 0.5, s.chord, rng);
            renderNote(mix.send, b.start + h * s.step, s.step * 2, pitch(s, t, 3), 0.4, s.chord, rng);
        }
}

void renderBass(const Song &s, const Bar &b, Rng &rng, Mix &mix)
{
    // Pairs of step and degrees above the chord's root, where 4 is the fifth. The line gets busier
    // with the drum style, and the larger styles must be tested first.
    const std::vector<std::pair<int, int>> bassLine =
        s.drumStyle >= 3 ? std::vector<std::pair<int, int>>{{0, 0}, {3, 0}, {6, 4}, {8, 0}, {11, 0}, {14, 4}}
        : s.drumStyle >= 1 ? std::vector<std::pair<int, int>>{{0, 0}, {6, 0}, {8, 4}, {12, 0}}
                           : std::vector<std::pair<int, int>>{{0, 0}, {8, 4}};
    for (std::size_t k = 0; k < bassLine.size(); ++k) {
        const int at = bassLine[k].first;
        // The last note runs to the end of the bar.
        const int next = k + 1 < bassLine.size() ? bassLine[k + 1].first : 16;
        renderNote(mix.dry, b.start + at * s.step, (next - at) * s.step - s.step / 4, pitch(s, b.chord + bassLine[k].second, 2), 0.9, s.bass, rng);
    }
}

void renderArpeggio(const Song &s, const Bar &b, Rng &rng, Mix &mix)
{
    if (s.arpStyle == 0)
        return;
    // Six entries do not divide the 16 steps, so the figure is cut off and starts anew with each
    // bar: steps 12 to 15 play 0, 1, 2, 3.
    const std::array<int, 6> upDown{0, 1, 2, 3, 2, 1};
    // Style 1 plays every other step and holds each note for two.
    const int stride = s.arpStyle == 1 ? 2 : 1;
    for (int st = 0; st < 16; st += stride) {
        int idx;
        if (s.arpStyle == 1)
            idx = (st / 2) % 4;
        else if (s.arpStyle == 2)
            idx = upDown[std::size_t(st % 6)];
        else
            idx = std::array<int, 8>{0, 2, 1, 3, 2, 1, 3, 0}[std::size_t(st % 8)];
        // Index 3 stands for the root an octave up. It must not reach tones, which has only three
        // entries.
        const int degree = idx == 3 ? b.chord + 7 : b.tones[std::size_t(idx)];
        const double vel = (st % 4 == 0 ? 0.75 : 0.5) + 0.1 * rng.uniform();
        renderNote(mix.dry, b.start + st * s.step, stride * s.step, pitch(s, degree, 4), vel, s.arp, rng);
        renderNote(mix.echoSend, b.start + st * s.step, stride * s.step, pitch(s, degree, 4), vel * 0.5, s.arp, rng);
    }
}

// Drums go into the one loop passed in, the dry one, so they get neither reverb nor echo. A style
// without a case, such as 0, stays silent.
void renderDrums(const Song &s, const Bar &b, bool fill, Rng &rng, Loop &d)
{
    for (int st = 0; st < 16; ++st) {
        const long at = b.start + st * s.step + ((st % 2) ? s.step / 10 : 0);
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
            // Toms on the last four steps lead into the next section; the other styles ignore the
            // fill flag.
            if (fill && st >= 12)
                renderDrum(d, at, Drum::Tom, 0.6, rng);
            break;
        case 4: // dance
            if (st % 4 == 0)
                renderDrum(d, at, Drum::Kick, 0.9, rng);
            if (st == 4 || st == 12)
                renderDrum(d, at, Drum::Snare, 0.65, rng);
            // Open hats fall midway between the beats and closed ones on the odd steps.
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

// Slow swells of filtered noise, the whole loop long, so they wrap too.
void addSea(const Song &s, Rng &rng, Loop &dry)
{
    const int n = dry.size();
    double lp = 0;
    Loop sea(n);
    // The first pass writes nothing. It only runs the filter, so that lp has settled by the time
    // the second pass is heard.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < n; ++i) {
            const double x = double(i) / n;
            lp += 0.02 * (rng.noise() - lp);
            // One swell every two bars, eight in a song of 16, so an even number of bars ends on a
            // whole cycle. Squaring makes the quiet stretches longer.
            const double swell = std::pow(0.5 + 0.5 * std::sin(2 * kPi * x * s.bars / 2), 2);
            if (pass == 1)
                sea.add(i, lp * swell * 0.5, std::sin(2 * kPi * x * 3) * 0.5);
        }
    dry.mix(sea, 1.0);
}

// Every track at the same loudness, peaks rounded off softly below
// kMusicPeak.
void master(Loop &dry)
{
    const int n = dry.size();
    // Starts just above zero so that a silent loop does not divide by zero.
    double power = 1e-12;
    for (int i = 0; i < n; ++i)
        power += dry.l[std::size_t(i)] * dry.l[std::size_t(i)] + dry.r[std::size_t(i)] * dry.r[std::size_t(i)];
    // Target level over the root mean square of both channels, hence 2n samples. A loop twice as
    // loud as the target gets a gain of 0.5.
    const double gain = kMusicLoudness / std::sqrt(power / (2.0 * n));
    for (int i = 0; i < n; ++i) {
        // Quiet samples pass almost unchanged, as tanh(x) is close to x there, and loud ones bend
        // towards kMusicPeak without going past it.
        dry.l[std::size_t(i)] = kMusicPeak * std::tanh(gain * dry.l[std::size_t(i)] / kMusicPeak);
        dry.r[std::size_t(i)] = kMusicPeak * std::tanh(gain * dry.r[std::size_t(i)] / kMusicPeak);
    }
}

} // namespace

// Returns the finished loop, exactly s.bars bars long. An added or dropped random draw changes
// everything rendered after it.
Loop renderSong(const Song &s)
{
    Rng rng(s.seed);
    const int barLength = 16 * s.step;
    Mix mix(s.bars * barLength);

    // The whole melody is composed, with all its draws, before the first note of it is rendered.
    renderMelody(s, composeMelody(s, rng), rng, mix);
    // The parts draw from the one random source bar by bar, in this order.
    for (int bar = 0; bar < s.bars; ++bar) {
        const int chord = chordOf(s, bar);
        const Bar b{chord, long(bar) * barLength, barLength, {chord, chord + 2, chord + 4}};
        renderChords(s, b, rng, mix);
        renderBass(s, b, rng, mix);
        renderArpeggio(s, b, rng, mix);
        // The last bar of each eight asks for a drum fill.
        renderDrums(s, b, bar % 8 == 7, rng, mix.dry);
    }
    // Drawn after the parts, so turning the waves on leaves the notes as they were.
    if (s.waves)
        addSea(s, rng, mix.dry);

    // The effects come before master(), so their tails count towards the measured loudness. The
    // echo is three steps long and so follows the tempo.
    mix.dry.mix(reverb(mix.send, 0.84), s.space);
    mix.dry.mix(echo(mix.echoSend, s.step * 3, 0.35), 0.4);
    master(mix.dry);
    return mix.dry;
}

// The entries are filled by position and must follow the order of Song's fields. make_audio
// compares the file name with its optional track argument, so it has to match exactly.
std::vector<Song> songs()
{
    // These four are shared, so a change to one is heard in each track that names it.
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

} // namespace makeaudio
