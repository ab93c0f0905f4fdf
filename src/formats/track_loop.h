#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace formats {

// Where a track's loop lies, as its maker marked it in the file's ID3v2
// tag (user text frames "LOOPSTART" and "LOOPLENGTH" in samples at the rate
// "LOOPRATE", from 8000 to 192000). The tracks are made periodic around the marked loop, so any
// stretch of its length from there on repeats without a seam.
struct LoopMarks
{
    qint64 start = 0;
    qint64 length = 0;
    int rate = 0;
};
constexpr int kLowestLoopRate = 8000;
constexpr int kHighestLoopRate = 192000;
// The marks from the three texts; none unless all three are whole numbers
// that make sense.
std::optional<LoopMarks> readLoopMarks(const QString &start, const QString &length, const QString &rate);

// The frames of a decoded track (16-bit samples, interleaved) that repeat.
struct LoopRange
{
    qint64 startFrame = 0;
    qint64 frames = 0;

    // The frame reached from `from` after `count` more frames, round the loop.
    qint64 advance(qint64 from, qint64 count) const;
};
// The marked loop when the marks fit the decoded track; otherwise the
// whole track without the silence before and after it.
LoopRange loopRange(const std::optional<LoopMarks> &marks, const QByteArray &pcm, int channels,
                    int sampleRate);

// The same from what a pass over the track found: its length in frames and
// its sounding frames [firstLoud, endLoud) (equal when none sounds).
LoopRange loopRange(const std::optional<LoopMarks> &marks, qint64 frames, qint64 firstLoud, qint64 endLoud,
                    int sampleRate);

// Whether a frame of 16-bit samples is above the silence of a track's ends.
bool loudFrame(const qint16 *frame, int channels);

} // namespace formats
