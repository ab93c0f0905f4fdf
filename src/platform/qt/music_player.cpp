#include "platform/qt/music_player.h"

#include "platform/qt/looping_pcm.h"
#include "platform/qt/pcm_stream.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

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
    // Every track is decoded to one format, so any device stream takes it.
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
        return QStringLiteral("The music file \"%1\" cannot be found.").arg(QDir::toNativeSeparators(path));
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("The music file \"%1\" cannot be read.").arg(QDir::toNativeSeparators(path));

    m_path = info.absoluteFilePath();
    if (m_decoded && m_decodedPath == m_path && m_decodedStamp == info.lastModified())
        return QString();

    m_decoded = false;
    m_pcm.clear();
    m_decodedPath = m_path;
    m_decodedStamp = info.lastModified();
    QFile file(m_path);
    m_marks = file.open(QIODevice::ReadOnly) ? readLoopMarks(file.read(kTagBytes)) : std::nullopt;

    m_decoder = std::make_unique<QAudioDecoder>();
    m_decoder->setAudioFormat(m_format);
    // The decoder takes absolute file addresses only.
    m_decoder->setSource(QUrl::fromLocalFile(m_path));
    connect(m_decoder.get(), &QAudioDecoder::bufferReady, this, &MusicPlayer::takeBuffers);
    connect(m_decoder.get(), &QAudioDecoder::finished, this, &MusicPlayer::decodingFinished);
    connect(m_decoder.get(), qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
            &MusicPlayer::decodingFailed);
    m_decoder->start();
    return QString();
}

void MusicPlayer::close()
{
    stop();
    if (m_decoder) {
        // A track left half decoded is not worth keeping.
        m_decoder->disconnect(this);
        m_decoder->stop();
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

void MusicPlayer::takeBuffers()
{
    while (m_decoder && m_decoder->bufferAvailable()) {
        const QAudioBuffer buffer = m_decoder->read();
        if (buffer.format() == m_format)
            m_pcm.append(buffer.constData<char>(), buffer.byteCount());
    }
}

void MusicPlayer::decodingFinished()
{
    takeBuffers();
    m_decoder.release()->deleteLater();
    if (m_pcm.isEmpty()) {
        decodingFailed();
        return;
    }
    m_loop = loopRange(m_marks, m_pcm, m_format.channelCount(), m_format.sampleRate());
    m_decoded = true;
    if (m_playing && !m_paused)
        startStream();
}

void MusicPlayer::decodingFailed()
{
    QString why = m_decoder ? m_decoder->errorString() : QString();
    if (m_decoder)
        m_decoder.release()->deleteLater();
    if (why.isEmpty())
        why = QStringLiteral("it holds no sound that can be played");
    const QString reason = QStringLiteral("The music file \"%1\" cannot be played: %2")
                               .arg(QDir::toNativeSeparators(m_path), why);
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
    m_stream = std::make_unique<PcmStream>(m_format, *m_source, m_volume, kAheadMs);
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
