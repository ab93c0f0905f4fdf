#include "desktop/sound/track_decoding.h"

#include <QCoreApplication>

#include <mpg123.h>

namespace platform {

namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * 2;
// About a second of sound per event-loop turn: a few milliseconds of work.
constexpr qint64 kSliceFrames = 48000;

QString textOf(const mpg123_string &text)
{
    // The library keeps the terminating zero within the filled size.
    return text.p ? QString::fromUtf8(text.p, qsizetype(qstrnlen(text.p, text.size))) : QString();
}

} // namespace

TrackDecoding::TrackDecoding(const QString &path) : m_file(path)
{
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, &TrackDecoding::decodeSlice);
}

TrackDecoding::~TrackDecoding()
{
    if (m_handle) {
        mpg123_close(m_handle);
        mpg123_delete(m_handle);
    }
}

void TrackDecoding::start()
{
    const QString why = m_file.open(QIODevice::ReadOnly) ? openStream() : m_file.errorString();
    if (why.isEmpty()) {
        m_slices.start();
        return;
    }
    // The answer always comes from the event loop, as a decoding's would.
    QTimer::singleShot(0, this, [this, why] { fail(why); });
}

QString TrackDecoding::openStream()
{
    int error = MPG123_OK;
    m_handle = mpg123_new(nullptr, &error);
    if (!m_handle)
        return QString::fromUtf8(mpg123_plain_strerror(error));
    // Every rate the decoder knows, always as 16-bit stereo; mono is doubled.
    mpg123_param(m_handle, MPG123_ADD_FLAGS, MPG123_FORCE_STEREO | MPG123_QUIET | MPG123_GAPLESS, 0.0);
    mpg123_format_none(m_handle);
    const long *rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(m_handle, rates[i], MPG123_STEREO, MPG123_ENC_SIGNED_16);
    int channels = 0;
    int encoding = 0;
    if (mpg123_open_fd(m_handle, m_file.handle()) != MPG123_OK
        || mpg123_getformat(m_handle, &m_rate, &channels, &encoding) != MPG123_OK || m_rate <= 0)
        return QString::fromUtf8(mpg123_strerror(m_handle));
    readLoopNote();
    m_slice.resize(size_t(kSliceFrames * kBytesPerFrame));
    return QString();
}

void TrackDecoding::readLoopNote()
{
    // The tag before the first frame has been read by now.
    mpg123_id3v1 *v1 = nullptr;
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
}

void TrackDecoding::decodeSlice()
{
    size_t done = 0;
    const int result = mpg123_read(m_handle, m_slice.data(), m_slice.size(), &done);
    m_pcm.append(reinterpret_cast<const char *>(m_slice.data()), qsizetype(done));
    if (result == MPG123_NEW_FORMAT && !keepsItsRate())
        fail(QString::fromUtf8(mpg123_plain_strerror(MPG123_BAD_RATE)));
    else if (m_pcm.size() / kBytesPerFrame > qint64(kLongestTrackSeconds) * m_rate)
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
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    return mpg123_getformat(m_handle, &rate, &channels, &encoding) == MPG123_OK && rate == m_rate;
}

void TrackDecoding::finish()
{
    m_slices.stop();
    m_slice = {};
    if (onFinished)
        onFinished();
}

void TrackDecoding::fail(const QString &why)
{
    m_slices.stop();
    m_pcm = QByteArray();
    if (onFailed)
        onFailed(why);
}

} // namespace platform
