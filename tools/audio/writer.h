#pragma once

#include "songs.h"

#include <cstdint>
#include <string>
#include <vector>

// Writing the results: WAVE images, and a track encoded by lame with its
// loop note in front.
namespace makeaudio {

std::vector<std::uint8_t> waveFile(int rate, int bits, int channels, const std::vector<std::uint8_t> &data);

void writeFile(const std::string &path, const std::vector<std::uint8_t> &bytes);

std::vector<std::uint8_t> pcm8(const std::vector<double> &s);

std::vector<std::uint8_t> pcm16(const std::vector<double> &s);

// Renders a track, encodes it and writes it with its loop note into folder.
void makeTrack(const Song &s, const std::string &folder, const std::string &scratch);

} // namespace makeaudio
