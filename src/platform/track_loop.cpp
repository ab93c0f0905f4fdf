/*
 * Finds the part of a track to repeat. readLoopMarks() takes the start, length and rate from the
 * user texts of an ID3 tag, and gives nothing unless all three are usable numbers. loopRange()
 * scales those marks to the rate of the decoded samples; without marks, or when they do not fit
 * the track, it trims the silence at both ends instead.
 */
#include "platform/track_loop.h"

#include <QMap>
#include <QString>
#include <QtEndian>

#include <cstdlib>

namespace platform {

namespace {

// Four bytes of seven bits each, highest first: 00 00 02 01 gives 2 * 128 + 1 = 257.
qint64 syncSafe(const QByteArray &b, qsizetype at)
{
    qint64 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 7) | (quint8(b[at + i]) & 0x7f);
    return v;
}

// The user text frames (TXXX) of an ID3v2.3 or 2.4 tag, as name and value.
QMap<QString, QString> userTexts(const QByteArray &head)
{
    QMap<QString, QString> texts;
    if (head.size() < 10 || !head.startsWith("ID3"))
        return texts;
    const int version = quint8(head[3]);
    if (version != 3 && version != 4)
        return texts;
    // The tag's size leaves out its own 10-byte header, and the head passed in may be shorter than
    // the tag.
    const qsizetype end = qMin<qsizetype>(head.size(), 10 + syncSafe(head, 6));
    qsizetype at = 10;
    while (at + 10 <= end) {
        const QByteArray id = head.mid(at, 4);
        if (id.at(0) == '\0')
            break; // padding
        // Version 2.4 stores frame sizes seven bits to a byte, 2.3 as plain 32-bit numbers.
        const qint64 size = version == 4 ? syncSafe(head, at + 4)
                                         : qint64(qFromBigEndian<quint32>(head.constData() + at + 4));
        const qsizetype body = at + 10;
        if (size < 0 || size > end - body)
            break;
        // An empty frame gets -1, which matches neither encoding accepted below (0 is Latin-1, 3
        // is UTF-8), so its body is not read.
        const char encoding = size > 0 ? head[body] : char(-1);
        if (id == "TXXX" && (encoding == 0 || encoding == 3)) {
            const QByteArray content = head.mid(body + 1, size - 1);
            const qsizetype zero = content.indexOf('\0');
            if (zero >= 0) {
                QByteArray value = content.mid(zero + 1);
                while (value.endsWith('\0'))
                    value.chop(1);
                const QByteArray name = content.left(zero);
                texts.insert(encoding == 0 ? QString::fromLatin1(name) : QString::fromUtf8(name),
                             encoding == 0 ? QString::fromLatin1(value) : QString::fromUtf8(value));
            }
        }
        at = body + size;
    }
    return texts;
}

bool loud(const qint16 *frame, int channels)
{
    for (int c = 0; c < channels; ++c)
        if (std::abs(int(frame[c])) > 8) // above about -72 dB
            return true;
    return false;
}

} // namespace

std::optional<LoopMarks> readLoopMarks(const QByteArray &fileHead)
{
    const QMap<QString, QString> texts = userTexts(fileHead);
    bool startOk = false, lengthOk = false, rateOk = false;
    LoopMarks marks;
    // A missing text yields an empty string, which fails to convert and leaves its flag false.
    marks.start = texts.value(QStringLiteral("LOOPSTART")).toLongLong(&startOk);
    marks.length = texts.value(QStringLiteral("LOOPLENGTH")).toLongLong(&lengthOk);
    marks.rate = texts.value(QStringLiteral("LOOPRATE")).toInt(&rateOk);
    if (!startOk || !lengthOk || !rateOk || marks.start < 0 || marks.length <= 0 || marks.rate <= 0)
        return std::nullopt;
    return marks;
}

LoopRange loopRange(const std::optional<LoopMarks> &marks, const QByteArray &pcm, int channels,
                    int sampleRate)
{
    const qint64 frames = channels > 0 ? pcm.size() / qsizetype(2 * channels) : 0;
    if (marks) {
        // Marks made at 44100 for samples at 48000 scale by about 1.088, so a start of 44100
        // becomes 48000.
        const double scale = double(sampleRate) / marks->rate;
        const qint64 start = qRound64(marks->start * scale);
        const qint64 length = qRound64(marks->length * scale);
        if (length > 0 && start + length <= frames)
            return {start, length};
    }
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    qint64 first = 0;
    while (first < frames && !loud(samples + first * channels, channels))
        ++first;
    qint64 last = frames;
    // Stops at first, so a wholly silent track ends with last == first and is looped whole rather
    // than as an empty range.
    while (last > first && !loud(samples + (last - 1) * channels, channels))
        --last;
    if (last == first)
        return {0, frames};
    return {first, last - first};
}

} // namespace platform
