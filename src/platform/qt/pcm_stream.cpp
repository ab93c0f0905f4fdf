#include "platform/qt/pcm_stream.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

namespace platform {

PcmStream::PcmStream(const QAudioFormat &format, QIODevice &source, double volume, int aheadMs)
    : m_format(format), m_source(source)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->setBufferSize(format.bytesForDuration(qint64(aheadMs) * 1000));
    m_sink->setVolume(volume);
    m_out = m_sink->start();
    if (!m_out || m_sink->error() != QAudio::NoError) {
        m_out = nullptr;
        m_sink.reset();
        return;
    }
    // Topped up four times per buffer length, so a late tick never starves it.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(qMax(5, aheadMs / 4));
    connect(&m_timer, &QTimer::timeout, this, &PcmStream::feed);
    m_timer.start();
    feed();
}

PcmStream::~PcmStream()
{
    m_timer.stop();
    if (m_sink)
        m_sink->stop();
}

void PcmStream::setVolume(double volume)
{
    if (m_sink)
        m_sink->setVolume(volume);
}

qint64 PcmStream::playedFrames() const
{
    if (!m_sink || m_format.bytesPerFrame() <= 0)
        return 0;
    const qint64 queued = qMax<qint64>(0, m_sink->bufferSize() - m_sink->bytesFree());
    return qMax<qint64>(0, m_written - queued) / m_format.bytesPerFrame();
}

void PcmStream::feed()
{
    if (!m_out)
        return;
    const qint64 frameBytes = m_format.bytesPerFrame();
    qint64 room = m_sink->bytesFree() / frameBytes * frameBytes;
    while (room > 0) {
        if (m_pending.isEmpty() && !m_dry) {
            m_pending = m_source.read(room);
            m_dry = m_pending.isEmpty();
        }
        if (m_pending.isEmpty())
            break;
        const qint64 taken = m_out->write(m_pending);
        if (taken <= 0)
            break;
        m_pending.remove(0, taken);
        m_written += taken;
        room -= taken;
    }
    if (!m_dry || !m_pending.isEmpty())
        return;
    const qint64 queued = qMax<qint64>(0, m_sink->bufferSize() - m_sink->bytesFree());
    if (!m_draining.isValid()) {
        // In case the device never reports an empty buffer: what was queued
        // when the source ran dry has played out after its own length.
        m_draining.start();
        m_drainMs = m_format.durationForBytes(qint32(queued)) / 1000 + 50;
    }
    if (queued == 0 || m_draining.elapsed() >= m_drainMs) {
        m_timer.stop();
        if (onFinished)
            onFinished(); // may not delete the stream: it is still running here
    }
}

} // namespace platform
