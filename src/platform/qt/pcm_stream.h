#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QAudioSink;
class QIODevice;

namespace platform {

// Plays PCM from a source device on the default sound output. The stream
// writes ahead into the device's buffer on a timer of its own, which stops
// with the stream, so nothing runs while nothing sounds. (Letting the device
// pull the data itself stutters on PulseAudio.)
class PcmStream : public QObject
{
public:
    // Starts at once; isOpen() tells whether there was a device to play on.
    PcmStream(const QAudioFormat &format, QIODevice &source, double volume, int aheadMs);
    ~PcmStream() override;

    bool isOpen() const { return m_out != nullptr; }
    void setVolume(double volume);
    // Frames the device has played so far, not counting those still queued.
    qint64 playedFrames() const;

    // The source ran dry and the device has played everything. The stream
    // may not be destroyed from inside this call.
    std::function<void()> onFinished;

private:
    void feed();

    QAudioFormat m_format;
    QIODevice &m_source;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice *m_out = nullptr;
    QTimer m_timer;
    QByteArray m_pending; // read from the source, not yet taken by the device
    qint64 m_written = 0;
    bool m_dry = false;
    QElapsedTimer m_draining;
    qint64 m_drainMs = 0;
};

} // namespace platform
