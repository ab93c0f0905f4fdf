#pragma once

#include <QByteArray>

#include <optional>

namespace platform {

// Where a track's loop lies, as its maker marked it in the file's ID3v2
// tag (user text frames "LOOPSTART" and "LOOPLENGTH" in samples at the rate
// "LOOPRATE"). The tracks are made periodic around the marked loop, so any
// stretch of its length from there on repeats without a seam.
struct LoopMarks
{
    qint64 start = 0;
    qint64 length = 0;
    int rate = 0;
};
std::optional<LoopMarks> readLoopMarks(const QByteArray &fileHead);

// The frames of a decoded track (16-bit samples, interleaved) that repeat.
struct LoopRange
{
    qint64 startFrame = 0;
    qint64 frames = 0;
};
// The marked loop when the marks fit the decoded track; otherwise the
// whole track without the silence the encoder put before and after it.
LoopRange loopRange(const std::optional<LoopMarks> &marks, const QByteArray &pcm, int channels,
                    int sampleRate);

} // namespace platform
