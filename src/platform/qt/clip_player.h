#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QObject>

#include <memory>

namespace platform {

class PcmStream;

// Plays one WAVE clip at a time from memory. A new clip cuts off the one
// still sounding; a clip that has finished closes its stream at once, so
// nothing stays open while nothing sounds.
class ClipPlayer : public QObject
{
public:
    ClipPlayer();
    ~ClipPlayer() override;

    void play(const QByteArray &waveImage);
    bool isSounding() const { return m_stream != nullptr; }

private:
    void finish();

    quint64 m_clips = 0; // clips started, so a late report of an old one is ignored
    QByteArray m_samples;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<PcmStream> m_stream; // after its buffer: it goes first
};

} // namespace platform
