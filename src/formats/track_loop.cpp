/*
 * Finds the stretch of a decoded track that repeats and steps a play position round it. The three
 * mark texts are parsed first, and the resulting marks, if any, are scaled to the decoded rate and
 * tested against the track's length. When they are missing or do not fit, the loop runs from the
 * first loud frame to the last. The overload that takes samples only measures the track and leaves
 * the choice to the one that takes frame counts.
 */
#include "formats/track_loop.h"

#include <QString>

#include <cmath>
#include <cstdlib>

namespace formats {

bool loudFrame(const qint16 *frame, int channels)
{
    for (int c = 0; c < channels; ++c)
        if (std::abs(int(frame[c])) > 8) // above about -72 dB
            return true;
    return false;
}

std::optional<LoopMarks> readLoopMarks(const QString &start, const QString &length, const QString &rate)
{
    bool startOk = false, lengthOk = false, rateOk = false;
    LoopMarks marks;
    marks.start = start.trimmed().toLongLong(&startOk);
    marks.length = length.trimmed().toLongLong(&lengthOk);
    marks.rate = rate.trimmed().toInt(&rateOk);
    if (!startOk || !lengthOk || !rateOk || marks.start < 0 || marks.length <= 0 || marks.rate < kLowestLoopRate
        || marks.rate > kHighestLoopRate)
        return std::nullopt;
    return marks;
}

// A position ahead of the loop moves on unwrapped until it reaches the loop's end. With startFrame
// 100 and frames 50, going 25 on from 140 gives 165, which wraps to 100 + 65 % 50 = 115. An empty
// loop never wraps, which also keeps the remainder from dividing by zero.
qint64 LoopRange::advance(qint64 from, qint64 count) const
{
    const qint64 to = from + count;
    const qint64 end = startFrame + frames;
    if (to < end || frames <= 0)
        return to;
    return startFrame + (to - startFrame) % frames;
}

LoopRange loopRange(const std::optional<LoopMarks> &marks, qint64 frames, qint64 firstLoud, qint64 endLoud,
                    int sampleRate)
{
    auto sane = [](int rate) { return rate >= kLowestLoopRate && rate <= kHighestLoopRate; };
    if (marks && sane(marks->rate) && sane(sampleRate)) {
        // Checked in floating point before rounding, and by subtraction, so
        // that no mark, however large, can overflow.
        const double scale = double(sampleRate) / marks->rate;
        const double start = double(marks->start) * scale;
        const double length = double(marks->length) * scale;
        if (start >= 0 && start < double(frames) && length >= 1 && length <= double(frames) - start) {
            const qint64 first = qint64(std::llround(start));
            const qint64 count = qint64(std::llround(length));
            // Rounding can push a fitting loop past the end: in 10 frames, start 0.5 and length
            // 9.5 round to 1 and 10, but only 9 frames remain, so the marks are dropped.
            if (first >= 0 && first < frames && count > 0 && count <= frames - first)
                return {first, count};
        }
    }
    // A wholly silent track has no loud stretch to keep, so all of it loops.
    if (endLoud <= firstLoud)
        return {0, frames};
    return {firstLoud, endLoud - firstLoud};
}

LoopRange loopRange(const std::optional<LoopMarks> &marks, const QByteArray &pcm, int channels,
                    int sampleRate)
{
    // The division drops an incomplete last frame, and no channels means no frames.
    const qint64 frames = channels > 0 ? pcm.size() / qsizetype(2 * channels) : 0;
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    qint64 first = 0;
    while (first < frames && !loudFrame(samples + first * channels, channels))
        ++first;
    qint64 last = frames;
    while (last > first && !loudFrame(samples + (last - 1) * channels, channels))
        --last;
    return loopRange(marks, frames, first, last, sampleRate);
}

} // namespace formats
