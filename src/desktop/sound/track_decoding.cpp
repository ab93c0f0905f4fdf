/*
 * Decodes a whole track once, slice by slice from a timer, and turns what it learns into a
 * TrackPlan. start() opens the decoder and reads the loop tags; decodeSlice() then passes each
 * slice to keep(), which writes it to the scratch file, tracks the peak and the loud range, and
 * fills the candidate loop heads. finish() settles the loop and moves either the file or the
 * matching head into the plan, while fail() drops both and reports why. A head has to be
 * registered before its samples go by, because earlier slices are not held in memory.
 */
#include "desktop/sound/track_decoding.h"

#include "desktop/sound/mixer.h"
#include "desktop/sound/sound_logging.h"

#include <QCoreApplication>

#include <mpg123.h>

#include <algorithm>

namespace platform {

namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * 2;
// About a second of sound per event-loop turn: a few milliseconds of work.
constexpr qint64 kSliceFrames = kMixRate;
constexpr qint64 kHeadFrames = qint64(TrackPlan::kHeadSeconds) * kMixRate;

QString textOf(const mpg123_string &text)
{
    // The library keeps the terminating zero within the filled size.
    return text.p ? QString::fromUtf8(text.p, qsizetype(qstrnlen(text.p, text.size))) : QString();
}

// The size of the ID3v2 tag at the file's start, from its header alone.
qint64 tagBytes(QFile &file)
{
    const QByteArray header = file.peek(10);
    if (header.size() < 10 || !header.startsWith("ID3"))
        return 0;
    // Four bytes carry seven bits each, highest first, so 0, 0, 2, 1 give 2 * 128 + 1 = 257. The
    // size leaves out the ten header bytes, hence 267 is returned.
    qint64 size = 0;
    for (int i = 6; i < 10; ++i)
        size = size << 7 | (quint8(header[i]) & 0x7f);
    return size + 10;
}

// The rate of the file's own frames, not of the resampled output. Zero means it is not known.
long fileRate(mpg123_handle *handle)
{
    mpg123_frameinfo info{};
    return mpg123_info(handle, &info) == MPG123_OK ? info.rate : 0;
}

} // namespace

// The handle may be set even when a reason is returned, so the caller must close and delete it
// either way. Playback opens its decoder here too, which keeps its frame numbers in line with
// those found by the pass.
QString openTrackDecoder(QFile &file, mpg123_handle *&handle)
{
    if (tagBytes(file) > TrackDecoding::kLargestTagBytes)
        return QCoreApplication::translate("Messages", "its tag is larger than %1 kB")
            .arg(TrackDecoding::kLargestTagBytes / 1024);
    int error = MPG123_OK;
    handle = mpg123_new(nullptr, &error);
    if (!handle)
        return QString::fromUtf8(mpg123_plain_strerror(error));
    // Always 16-bit stereo at the mix's rate: mono is doubled, another rate
    // resampled by the decoder.
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_FORCE_STEREO | MPG123_QUIET | MPG123_GAPLESS, 0.0);
    // Clearing the list first leaves the next line's format as the only one allowed, so the
    // decoder must convert to it.
    mpg123_format_none(handle);
    mpg123_format(handle, kMixRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    // Asking for the format makes the decoder read up to the first frame, which fileRate() and
    // readLoopNote() depend on.
    if (mpg123_open_fd(handle, file.handle()) != MPG123_OK
        || mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK || rate != kMixRate)
        return QString::fromUtf8(mpg123_strerror(handle));
    return QString();
}

TrackDecoding::TrackDecoding(const QString &path, const QString &scratchFolder)
    : m_file(path), m_scratchFolder(scratchFolder)
{
    // A zero interval fires once pending events are handled, so slices alternate with the rest of
    // the event loop.
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, &TrackDecoding::decodeSlice);
}

TrackDecoding::~TrackDecoding()
{
    // The decoder reads through m_file's descriptor without owning it, so it goes first, before
    // the member closes the file.
    if (m_handle) {
        mpg123_close(m_handle);
        mpg123_delete(m_handle);
    }
}

void TrackDecoding::start()
{
    const QString why = m_file.open(QIODevice::ReadOnly) ? openTrackDecoder(m_file, m_handle) : m_file.errorString();
    if (why.isEmpty()) {
        m_fileRate = fileRate(m_handle);
        m_pcm = PcmFile::create(m_scratchFolder);
        if (!m_pcm)
            qCInfo(lcSound).noquote() << "no file for decoded music in" << m_scratchFolder
                                      << "; the music is decoded as it plays";
        // Frame 0 is one candidate start; it also serves a silent track, whose missing first loud
        // frame finish() takes as 0.
        m_heads.push_back(Head{0, {}});
        readLoopNote();
        m_slice.resize(std::size_t(kSliceFrames * kBytesPerFrame));
        m_slices.start();
        return;
    }
    // The answer always comes from the event loop, as a decoding's would.
    QTimer::singleShot(0, this, [this, why] { fail(why); });
}

void TrackDecoding::readLoopNote()
{
    // The tag before the first frame has been read by now.
    mpg123_id3v1 *v1 = nullptr;
    // These tags belong to the decoder, so their texts are copied out. A note that is absent stays
    // an empty string.
    mpg123_id3v2 *v2 = nullptr;
    if (mpg123_id3(m_handle, &v1, &v2) != MPG123_OK || !v2)
        return;
    QString start, length, rate;
    for (size_t i = 0; i < v2->extras; ++i) {
        const QString name = textOf(v2->extra[i].description);
        if (name == QLatin1String("LOOPSTART"))
            start = textOf(v2->extra[i].text);
        else if (name == QLatin1String("LOOPLENGTH"))
            length = textOf(v2->extra[i].text);
        else if (name == QLatin1String("LOOPRATE"))
            rate = textOf(v2->extra[i].text);
    }
    m_marks = formats::readLoopMarks(start, length, rate);
    if (m_marks) {
        // Marks count in their own rate: a start of 22050 at 44100 is half a second, or kMixRate /
        // 2 here. The limit is tested as a double, before a huge value could overflow qint64.
        // finish() compares starts exactly, so this rounding must agree with that of loopRange().
        const double start = double(m_marks->start) * kMixRate / m_marks->rate;
        if (start < double(kLongestTrackSeconds) * kMixRate)
            m_heads.push_back(Head{qint64(std::llround(start)), {}});
    }
}

void TrackDecoding::keep(const qint16 *frames, qint64 count)
{
    const qint64 from = m_frames;
    // Losing the file does not end the pass: heads are gathered even while a file exists, so they
    // can take over at any point.
    if (m_pcm && !m_pcm->append(frames, count)) {
        qCWarning(lcSound).noquote() << "decoded music could not be written to" << m_scratchFolder
                                     << "; the music is decoded as it plays";
        m_pcm.reset();
    }
    for (qint64 i = 0; i < count; ++i) {
        const qint16 *frame = frames + i * kChannels;
        // Widening to int comes first because the magnitude of -32768 does not fit 16 bits.
        // Divided by 32768 in finish(), it gives exactly 1.0.
        m_peak = std::max({m_peak, std::abs(int(frame[0])), std::abs(int(frame[1]))});
        if (!formats::loudFrame(frame, kChannels))
            continue;
        if (m_firstLoud < 0) {
            m_firstLoud = from + i;
            m_heads.push_back(Head{m_firstLoud, {}});
        }
        // One past the last loud frame, so the loud part is the half-open range from m_firstLoud
        // to m_endLoud.
        m_endLoud = from + i + 1;
    }
    // Each head takes its overlap with this slice. With a head starting at 100 and a slice of 50
    // frames from 60, frames 100 to 109 are copied from offset 40, and the next slice continues at
    // 110.
    for (Head &head : m_heads) {
        const qint64 begin = std::max(head.start, from);
        const qint64 end = std::min(head.start + kHeadFrames, from + count);
        if (begin < end)
            head.pcm.append(reinterpret_cast<const char *>(frames + (begin - from) * kChannels),
                            qsizetype((end - begin) * kBytesPerFrame));
    }
    m_frames += count;
}

void TrackDecoding::decodeSlice()
{
    size_t done = 0;
    const int result = mpg123_read(m_handle, m_slice.data(), m_slice.size(), &done);
    // Samples are kept before the result is looked at, since the last read can deliver some along
    // with its end code.
    keep(reinterpret_cast<const qint16 *>(m_slice.data()), qint64(done) / kBytesPerFrame);
    if (!keepsItsRate())
        fail(QString::fromUtf8(mpg123_plain_strerror(MPG123_BAD_RATE)));
    else if (m_frames > qint64(kLongestTrackSeconds) * kMixRate)
        fail(QCoreApplication::translate("Messages", "it is longer than %1 minutes").arg(kLongestTrackSeconds / 60));
    else if (result == MPG123_DONE)
        finish();
    else if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
        fail(QString::fromUtf8(mpg123_strerror(m_handle)));
}

bool TrackDecoding::keepsItsRate()
{
    // One track plays at one rate: frames at another would play too fast or
    // too slow, and the length cap counts in the first rate.
    const long rate = fileRate(m_handle);
    return rate == 0 || rate == m_fileRate;
}

void TrackDecoding::finish()
{
    m_slices.stop();
    m_slice = {};
    auto plan = std::make_shared<TrackPlan>();
    plan->path = m_file.fileName();
    plan->frames = m_frames;
    // Without marks or any loud frame the range still has to start at a real frame, so -1 becomes
    // 0.
    const formats::LoopRange loop =
        formats::loopRange(m_marks, m_frames, std::max<qint64>(0, m_firstLoud), m_endLoud, kMixRate);
    plan->loopStart = loop.startFrame;
    plan->loopFrames = loop.frames;
    if (m_pcm)
        plan->pcm = std::move(m_pcm);
    else
        for (Head &head : m_heads)
            if (head.start == loop.startFrame)
                plan->head = std::move(head.pcm);
    m_heads.clear();
    plan->peak = m_peak / 32768.0;
    // Set before the handler runs, so that plan() already answers inside it.
    m_plan = std::move(plan);
    if (onFinished)
        onFinished();
}

void TrackDecoding::fail(const QString &why)
{
    // Stopping the timer first ensures no further slice is read and no second answer given.
    m_slices.stop();
    m_heads.clear();
    m_pcm.reset();
    if (onFailed)
        onFailed(why);
}

} // namespace platform
