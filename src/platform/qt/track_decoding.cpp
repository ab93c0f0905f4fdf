/*
 * Turns a music file into 16-bit stereo samples gathered in m_pcm. start() first offers the file
 * to takeWave(), which converts a WAVE file in one go; anything else goes to openStream(), after
 * which a timer calls decodeSlice() until the decoder reports the end or an error. Both ways end
 * in finish() or fail(), and only finish() leaves samples for takePcm().
 */
#include "platform/qt/track_decoding.h"

#include "platform/wave_image.h"

#include <QCoreApplication>

#include <mpg123.h>

#include <cstring>

namespace platform {

namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * 2;
// About a second of sound per event-loop turn: a few milliseconds of work.
constexpr qint64 kSliceFrames = 48000;
// A WAVE file is read whole; music that large is no music for this game.
constexpr qint64 kLargestWave = 256 * 1024 * 1024;

} // namespace

TrackDecoding::TrackDecoding(const QString &path) : m_file(path)
{
    // An interval of 0 fires once per pass of the event loop, so other events get their turn
    // between slices.
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, &TrackDecoding::decodeSlice);
}

// This body runs before m_file is destroyed, so the decoder lets go while the descriptor it reads
// from is still open.
TrackDecoding::~TrackDecoding()
{
    if (m_handle) {
        mpg123_close(m_handle);
        mpg123_delete(m_handle);
    }
}

void TrackDecoding::start()
{
    QString why;
    if (!m_file.open(QIODevice::ReadOnly)) {
        why = m_file.errorString();
    } else if (!takeWave(why)) {
        // Reached only when takeWave() returned false; a WAVE file that cannot be used returns
        // true with why set and is not tried as a stream.
        why = openStream();
        if (why.isEmpty()) {
            m_slices.start();
            return;
        }
    }
    // The answer always comes from the event loop, as a decoding's would.
    QTimer::singleShot(0, this, [this, why] {
        if (why.isEmpty())
            finish();
        else
            fail(why);
    });
}

bool TrackDecoding::takeWave(QString &why)
{
    // Peeking leaves the bytes unread, so readAll() below still gets the file from its start.
    const QByteArray head = m_file.peek(12);
    if (!head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return false;
    if (m_file.size() > kLargestWave) {
        why = QCoreApplication::translate("Messages", "the file is too large");
        return true;
    }
    const QByteArray image = m_file.readAll();
    const WaveImage wave = readWaveImage(image);
    if (!wave.valid || wave.bitsPerSample != 16 || wave.channels < 1 || wave.channels > kChannels) {
        why = QCoreApplication::translate("Messages", "only 16-bit PCM WAVE files with one or two channels can be played");
        return true;
    }
    m_rate = wave.sampleRate;
    const char *samples = image.constData() + wave.dataOffset;
    if (wave.channels == kChannels) {
        // Rounds down to whole frames, so 10 bytes become 10 / 4 * 4 = 8, and copies them, since
        // image is gone after the return.
        m_pcm = QByteArray(samples, wave.dataBytes / kBytesPerFrame * kBytesPerFrame);
        return true;
    }
    // One channel: each sample goes to both sides.
    const qsizetype frames = wave.dataBytes / 2;
    // Two bytes in become four out: 6 bytes of mono are 3 frames, or 12 bytes of stereo.
    m_pcm.resize(frames * kBytesPerFrame);
    for (qsizetype i = 0; i < frames; ++i) {
        std::memcpy(m_pcm.data() + i * kBytesPerFrame, samples + i * 2, 2);
        std::memcpy(m_pcm.data() + i * kBytesPerFrame + 2, samples + i * 2, 2);
    }
    return true;
}

QString TrackDecoding::openStream()
{
    int error = MPG123_OK;
    m_handle = mpg123_new(nullptr, &error);
    if (!m_handle)
        return QString::fromUtf8(mpg123_plain_strerror(error));
    // Every rate the decoder knows, always as 16-bit stereo; mono is doubled.
    mpg123_param(m_handle, MPG123_ADD_FLAGS, MPG123_FORCE_STEREO | MPG123_QUIET | MPG123_GAPLESS, 0.0);
    // Clearing the default formats first leaves only those added below, so the output always
    // matches kBytesPerFrame.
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
    // Room for the whole track at once, so it is never copied as it grows.
    if (mpg123_scan(m_handle) == MPG123_OK) {
        // The length counts frames, not bytes. A failed scan or unknown length costs only the
        // reservation, as append() still grows the array.
        const off_t frames = mpg123_length(m_handle);
        if (frames > 0)
            m_pcm.reserve(qsizetype(frames) * kBytesPerFrame);
    }
    m_slice.resize(size_t(kSliceFrames * kBytesPerFrame));
    return QString();
}

void TrackDecoding::decodeSlice()
{
    size_t done = 0;
    const int result = mpg123_read(m_handle, m_slice.data(), m_slice.size(), &done);
    // Appended before the result is looked at, because the last read can deliver samples along
    // with its end mark. A new format is no error: decoding goes on next turn.
    m_pcm.append(reinterpret_cast<const char *>(m_slice.data()), qsizetype(done));
    if (result == MPG123_DONE)
        finish();
    else if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
        fail(QString::fromUtf8(mpg123_strerror(m_handle)));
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
