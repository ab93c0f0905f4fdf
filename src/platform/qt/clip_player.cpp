/*
 * Turns a WAVE image into a PcmStream that reads a QBuffer over m_samples. play() drops the
 * previous clip before parsing the new one, and the end comes back through onFinished, which
 * queues finish().
 */
#include "platform/qt/clip_player.h"

#include "platform/qt/pcm_stream.h"
#include "platform/wave_image.h"

#include <QAudioFormat>

namespace platform {

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::play(const QByteArray &waveImage)
{
    finish();
    const WaveImage wave = readWaveImage(waveImage);
    if (!wave.valid)
        return;

    QAudioFormat format;
    format.setSampleRate(wave.sampleRate);
    format.setChannelCount(wave.channels);
    format.setSampleFormat(wave.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);

    m_samples = waveImage.mid(wave.dataOffset, wave.dataBytes);
    m_buffer = std::make_unique<QBuffer>(&m_samples);
    m_buffer->open(QIODevice::ReadOnly);
    // The whole clip goes to the device at once, so it cannot run dry.
    const int lengthMs = int(format.durationForBytes(qint32(m_samples.size())) / 1000);
    // At least 100 ms: a 50 ms clip gets 100, a 300 ms clip gets 320.
    m_stream = std::make_unique<PcmStream>(format, *m_buffer, 1.0, qMax(100, lengthMs + 20));
    if (!m_stream->isOpen()) {
        finish();
        return;
    }
    const quint64 clip = ++m_clips;
    m_stream->onFinished = [this, clip] {
        // Closed once the stream's own call has returned.
        QMetaObject::invokeMethod(this, [this, clip] {
            // If play() has started another clip since, m_clips has moved on and the newer clip is
            // left sounding.
            if (m_clips == clip)
                finish();
        }, Qt::QueuedConnection);
    };
}

void ClipPlayer::finish()
{
    // The stream reads the buffer and the buffer reads the bytes, so they go in that order.
    m_stream.reset();
    m_buffer.reset();
    m_samples.clear();
}

} // namespace platform
