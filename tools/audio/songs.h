#pragma once

#include "voices.h"

#include <array>
#include <cstdint>
#include <vector>

// The songs: each a key, a tempo, chords and instruments; a song is
// composed from its seed and rendered into one exact loop.
namespace makeaudio {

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

// Composes the song from its seed and renders it into one exact loop.
Loop renderSong(const Song &s);

// The game's nine tracks.
std::vector<Song> songs();

} // namespace makeaudio
