#pragma once

#include <QIODevice>

namespace platform {

// An endless stream over one stretch of PCM held in memory: reading past
// the stretch's end goes on at its start, so a track loops without a gap.
class LoopingPcm : public QIODevice
{
public:
    // The bytes must outlive the stream and stay unchanged while it is read.
    LoopingPcm(const QByteArray &pcm, qint64 loopStart, qint64 loopBytes, qint64 position);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_loopBytes + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray &m_pcm;
    qint64 m_loopStart;
    qint64 m_loopBytes;
    qint64 m_position; // bytes into the loop
};

} // namespace platform
