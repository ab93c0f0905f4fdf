#include "formats/store_document.h"
#include "formats/track_loop.h"
#include "formats/wave_image.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// libFuzzer over the readers of what a player's disk or music folder
// holds. The settings store: whatever the reader takes must be written back
// in a form that it reads again to the very same file, or a save would
// change the player's values. A WAVE image and a track's loop note: what
// they give must lie inside the bytes they were given.

namespace {

[[noreturn]] void broken(const char *what, const QByteArray &written)
{
    std::fprintf(stderr, "fuzz_store: %s\nwritten (%lld bytes): %s\n", what,
                 static_cast<long long>(written.size()), written.toPercentEncoding(" =[];\"\\").constData());
    std::abort();
}

template<typename T> T numberAt(const QByteArray &bytes, qsizetype at)
{
    T value{};
    if (at + qsizetype(sizeof value) <= bytes.size())
        std::memcpy(&value, bytes.constData() + at, sizeof value);
    return value;
}

void checkWave(const QByteArray &bytes)
{
    const formats::WaveImage wave = formats::readWaveImage(bytes);
    if (wave.valid && (wave.dataOffset < 0 || wave.dataBytes < 0 || wave.dataOffset > bytes.size()
                       || wave.dataBytes > bytes.size() - wave.dataOffset))
        broken("the WAVE samples lie outside the image", bytes);
}

void checkLoop(const formats::LoopRange &loop, const QByteArray &pcm)
{
    const qint64 frames = pcm.size() / 4;
    if (loop.startFrame < 0 || loop.frames < 0 || loop.startFrame > frames || loop.frames > frames - loop.startFrame)
        broken("the loop lies outside the track", pcm);
}

// The loop note as three texts, then the track; and raw marks of any size.
void checkLoopNote(const QByteArray &bytes)
{
    const QList<QByteArray> parts = bytes.split('\0');
    if (parts.size() >= 4) {
        const std::optional<formats::LoopMarks> marks = formats::readLoopMarks(
            QString::fromUtf8(parts[0]), QString::fromUtf8(parts[1]), QString::fromUtf8(parts[2]));
        const QByteArray pcm = bytes.mid(parts[0].size() + parts[1].size() + parts[2].size() + 3);
        checkLoop(formats::loopRange(marks, pcm, 2, 44100), pcm);
    }
    const formats::LoopMarks raw{numberAt<qint64>(bytes, 0), numberAt<qint64>(bytes, 8), numberAt<int>(bytes, 16)};
    const QByteArray pcm = bytes.mid(24);
    checkLoop(formats::loopRange(raw, pcm, 2, numberAt<int>(bytes, 20)), pcm);
}

// The store grown to a few bytes either side of the reader's limit: a save
// writes only what the reader takes back (a larger one is refused, with
// the usual box), so what fits is read back whole and what does not is
// what the reader refuses too.
void checkNearTheLimit(formats::StoreDocument document, qsizetype written, int beyond)
{
    const qsizetype padding = formats::StoreDocument::kMaxBytes - written - qsizetype(sizeof "\n[Fuzz]\nPad=\n") + 1 + beyond;
    if (padding < 0)
        return;
    document.setValue(QStringLiteral("Fuzz"), QStringLiteral("Pad"), QString(padding, QChar(u'x')));
    const QByteArray grown = document.toBytes();
    const bool fits = grown.size() <= formats::StoreDocument::kMaxBytes;
    const std::optional<formats::StoreDocument> back = formats::StoreDocument::parse(grown);
    if (fits != back.has_value())
        broken(fits ? "a store within the limit does not read back" : "a store over the limit reads back", grown.left(256));
    if (back && back->toBytes() != grown)
        broken("a store at the limit reads back to other values", grown.left(256));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    checkWave(bytes);
    checkLoopNote(bytes);
    QString problem;
    const std::optional<formats::StoreDocument> document = formats::StoreDocument::parse(bytes, &problem);
    if (!document)
        return 0;
    const QByteArray written = document->toBytes();
    const std::optional<formats::StoreDocument> again = formats::StoreDocument::parse(written, &problem);
    if (!again)
        broken("the store as written does not read back", written);
    if (again->toBytes() != written)
        broken("the store as written reads back to other values", written);
    checkNearTheLimit(*document, written.size(), size > 0 ? int(data[0]) - 128 : 0);
    return 0;
}
