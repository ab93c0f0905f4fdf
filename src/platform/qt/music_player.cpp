#include "platform/qt/music_player.h"

#include "platform/qt/looping_pcm.h"
#include "platform/qt/pulse_playback.h"
#include "platform/qt/track_decoding.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

// Enough of a file's start to hold its tag with the loop marks.
constexpr qint64 kTagBytes = 4096;
// How far the stream writes ahead of what sounds: enough to ride out a
// busy moment of the machine, and long enough that topping it up wakes the
// game only twice a second. A pause or a stop still takes hold at once, as
// it drops what was written ahead.
constexpr int kAheadMs = 2000;

} // namespace

MusicPlayer::MusicPlayer()
{
    // Tracks are decoded to 16-bit stereo; the rate is each track's own.
    m_format.setSampleRate(44100);
    m_format.setChannelCount(2);
    m_format.setSampleFormat(QAudioFormat::Int16);
}

MusicPlayer::~MusicPlayer()
{
    close();
}

QString MusicPlayer::open(const QString &path)
{
    close();
    const QFileInfo info(path);
    if (!info.exists())
        return QCoreApplication::translate("Messages", "The music file \"%1\" cannot be found.").arg(QDir::toNativeSeparators(path));
    if (!info.isFile() || !info.isReadable())
        return QCoreApplication::translate("Messages", "The music file \"%1\" cannot be read.").arg(QDir::toNativeSeparators(path));

    m_path = info.absoluteFilePath();
    if (m_decoded && m_decodedPath == m_path && m_decodedStamp == info.lastModified())
        return QString();

    m_decoded = false;
    m_pcm.clear();
    m_decodedPath = m_path;
    m_decodedStamp = info.lastModified();
    QFile file(m_path);
    m_marks = file.open(QIODevice::ReadOnly) ? readLoopMarks(file.read(kTagBytes)) : std::nullopt;

    m_decoder = std::make_unique<TrackDecoding>(m_path);
    m_decoder->onFinished = [this] { decodingFinished(); };
    m_decoder->onFailed = [this](const QString &why) { decodingFailed(why); };
    m_decoder->start();
    return QString();
}

void MusicPlayer::close()
{
    stop();
    if (m_decoder) {
        // A track left half decoded is not worth keeping.
        m_decoder.reset();
        m_pcm.clear();
        m_decodedPath.clear();
    }
    m_path.clear();
}

void MusicPlayer::setVolume(int volume)
{
    m_volume = qBound(0, volume, 1000) / 1000.0;
    if (m_stream)
        m_stream->setVolume(m_volume);
}

void MusicPlayer::playLooped()
{
    if (m_path.isEmpty())
        return;
    stopStream();
    m_playing = true;
    m_paused = false;
    m_position = 0;
    if (m_decoded)
        startStream();
}

void MusicPlayer::stop()
{
    stopStream();
    m_playing = false;
    m_paused = false;
    m_position = 0;
}

void MusicPlayer::pause()
{
    if (!m_playing || m_paused)
        return;
    stopStream();
    m_paused = true;
}

void MusicPlayer::resume()
{
    if (!m_playing || !m_paused)
        return;
    m_paused = false;
    if (m_decoded)
        startStream();
}

void MusicPlayer::decodingFinished()
{
    m_pcm = m_decoder->takePcm();
    m_format.setSampleRate(m_decoder->sampleRate());
    // The decoding is still on the stack: it goes once it has returned.
    m_decoder.release()->deleteLater();
    if (m_pcm.isEmpty()) {
        decodingFailed(QString());
        return;
    }
    m_loop = loopRange(m_marks, m_pcm, m_format.channelCount(), m_format.sampleRate());
    m_decoded = true;
    if (m_playing && !m_paused)
        startStream();
}

void MusicPlayer::decodingFailed(const QString &why)
{
    if (m_decoder)
        m_decoder.release()->deleteLater();
    const QString reason = QCoreApplication::translate("Messages", "The music file \"%1\" cannot be played: %2")
                               .arg(QDir::toNativeSeparators(m_path),
                                    why.isEmpty() ? QCoreApplication::translate("Messages", "it holds no sound that can be played") : why);
    m_pcm.clear();
    m_decodedPath.clear();
    m_path.clear();
    m_playing = false;
    m_paused = false;
    if (onError)
        onError(reason);
}

void MusicPlayer::startStream()
{
    if (m_loop.frames <= 0)
        return;
    const qint64 frameBytes = m_format.bytesPerFrame();
    m_source = std::make_unique<LoopingPcm>(m_pcm, m_loop.startFrame * frameBytes, m_loop.frames * frameBytes,
                                            m_position * frameBytes);
    m_source->open(QIODevice::ReadOnly);
    m_stream = std::make_unique<PulsePlayback>(m_format, *m_source, m_volume, kAheadMs);
    m_streamStart = m_position;
    if (!m_stream->isOpen()) {
        // No device: nothing sounds, and the track waits where it is.
        m_stream.reset();
        m_source.reset();
    }
}

void MusicPlayer::stopStream()
{
    if (!m_stream)
        return;
    // The place reached is what the device has played, not what it was given.
    if (m_loop.frames > 0)
        m_position = (m_streamStart + m_stream->playedFrames()) % m_loop.frames;
    m_stream.reset();
    m_source.reset();
}

} // namespace platform
