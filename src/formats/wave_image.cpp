/*
 * Walks the chunks of a RIFF image from byte 12 and notes the format and where the samples lie,
 * without copying them. The walk ends at the first data chunk, so the format chunk has to come
 * before it for the result to be valid. Other chunks are skipped by their size.
 */
#include "formats/wave_image.h"

#include <QtEndian>

namespace formats {

namespace {

quint32 le32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 le16(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

} // namespace

WaveImage readWaveImage(const QByteArray &image)
{
    WaveImage wave;
    if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE")
        return wave;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= image.size()) {
        const QByteArray id = image.mid(at, 4);
        const qsizetype size = le32(image, at + 4);
        const qsizetype body = at + 8;
        // Compared by subtraction, so that a huge size is not added to an offset before it is
        // checked.
        if (size > image.size() - body)
            return wave;
        if (id == "fmt " && size >= 16) {
            if (le16(image, body) != 1) // PCM only
                return wave;
            wave.channels = le16(image, body + 2);
            wave.sampleRate = int(le32(image, body + 4));
            wave.bitsPerSample = le16(image, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            wave.dataOffset = body;
            wave.dataBytes = size;
            wave.valid = haveFormat && wave.channels >= 1 && wave.channels <= 2 && wave.sampleRate >= kLowestWaveRate
                         && wave.sampleRate <= kHighestWaveRate
                         && (wave.bitsPerSample == 8 || wave.bitsPerSample == 16);
            return wave;
        }
        // A 3-byte chunk at 12 has its body at 20 and the next chunk at 24.
        at = body + size + (size & 1); // chunks are padded to even sizes
    }
    return wave;
}

} // namespace formats
