#pragma once

#include <QByteArray>

namespace formats {

// The format and sample data of a RIFF WAVE image with uncompressed PCM.
struct WaveImage
{
    bool valid = false;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int channels = 0;
    qsizetype dataOffset = 0; // where the samples begin in the image
    qsizetype dataBytes = 0;
};

// Reads the chunks of a WAVE image; anything that is not plain 8- or
// 16-bit PCM in one or two channels at a rate from 5000 to 192000, or whose
// chunks run past the end, is not valid.
constexpr int kLowestWaveRate = 5000;
constexpr int kHighestWaveRate = 192000;
WaveImage readWaveImage(const QByteArray &image);

} // namespace formats
