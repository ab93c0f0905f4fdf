/*
 * Builds WAVE images in memory and turns a song into a looping MP3. A track is rendered, extended
 * at both ends with its own wrapped audio, written as a scratch WAVE, encoded by lame, read back
 * and saved behind a tag that says where the loop lies. Failure to write or encode ends the
 * process with status 1, so callers get no error to check.
 */
#include "writer.h"

#include "voices.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace makeaudio {

namespace {

// Pre- and post-roll around the loop in the encoded file, in samples.
constexpr int kRoll = 8192;

// Low byte first, as WAVE wants: 44100 is 0xAC44 and goes out as 44 AC. Bits above the sixteenth
// are dropped.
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

// A file that can't be opened gives an empty vector, not an error.
std::vector<std::uint8_t> readFile(const std::string &path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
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
        // Counts the body only, not the ten-byte frame header, and is written as a plain
        // big-endian number.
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
    // Unlike the frame sizes, the tag size holds seven bits per byte, so 200 becomes 0, 0, 1, 72.
    tag.insert(tag.end(), {std::uint8_t((size >> 21) & 0x7f), std::uint8_t((size >> 14) & 0x7f),
                           std::uint8_t((size >> 7) & 0x7f), std::uint8_t(size & 0x7f)});
    tag.insert(tag.end(), frames.begin(), frames.end());
    return tag;
}

} // namespace

std::vector<std::uint8_t> waveFile(int rate, int bits, int channels, const std::vector<std::uint8_t> &data)
{
    std::vector<std::uint8_t> out;
    const int blockAlign = channels * bits / 8;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The 36 is what follows this field before the samples: 4 for WAVE, 24 for the format chunk
    // and 8 for the data chunk's header.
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
    // One test covers both opening and writing, because a stream that failed to open stays failed.
    if (!f) {
        std::cerr << "cannot write " << path << "\n";
        std::exit(1);
    }
}

std::vector<std::uint8_t> pcm8(const std::vector<double> &s)
{
    std::vector<std::uint8_t> out;
    // Eight-bit samples are unsigned around 128: 1.0 gives 255 and -1.0 gives 1, with louder
    // values clamped.
    for (double v : s)
        out.push_back(std::uint8_t(std::clamp(int(std::lround(128 + v * 127)), 0, 255)));
    return out;
}

std::vector<std::uint8_t> pcm16(const std::vector<double> &s)
{
    std::vector<std::uint8_t> out;
    // The range is symmetric, so -1.0 becomes -32767, stored as 0x8001. The L suffixes match the
    // long that lround returns, as clamp needs a single type.
    for (double v : s)
        put16(out, unsigned(std::uint16_t(std::int16_t(std::clamp(std::lround(v * 32767), -32767L, 32767L)))));
    return out;
}

// Both folders must exist. The scratch names are fixed, so two runs must not share a scratch
// folder at the same time.
void makeTrack(const Song &s, const std::string &folder, const std::string &scratch)
{
    const Loop loop = renderSong(s);
    const int n = loop.size();
    std::vector<double> interleaved;
    for (int i = -kRoll; i < n + kRoll; ++i) {
        // Index -1 reads the last sample and n reads the first, so the encoder hears continuous
        // sound across both loop points. The loop must be at least kRoll samples long, or the
        // index would go negative.
        const std::size_t k = std::size_t((i + n) % n);
        interleaved.push_back(loop.l[k]);
        interleaved.push_back(loop.r[k]);
    }
    const std::string wav = scratch + "/track.wav";
    const std::string mp3 = scratch + "/track.mp3";
    writeFile(wav, waveFile(kMusicRate, 16, 2, pcm16(interleaved)));
    // Keeping the rate at 44.1 kHz lets the tag's sample counts hold for the encoded track.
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

} // namespace makeaudio
