#pragma once

#include <QAudioFormat>
#include <QtGlobal>

#include <vector>

class QIODevice;
struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace platform {

// Plays 16-bit PCM from a source device on the sound server's default
// output, straight through the server's client library. The server asks for
// more whenever a quarter of the buffer has played, on the library's own
// thread, so a long buffer costs a few wake-ups a second; the toolkit's
// audio output would tick fifty times a second however long its buffer.
// The source is read on that thread only, and only while the playback lives.
class PulsePlayback
{
public:
    // Connects and starts at once; isOpen() tells whether it could.
    PulsePlayback(const QAudioFormat &format, QIODevice &source, double volume, int aheadMs);
    ~PulsePlayback();
    PulsePlayback(const PulsePlayback &) = delete;
    PulsePlayback &operator=(const PulsePlayback &) = delete;

    bool isOpen() const { return m_open; }
    void setVolume(double volume);
    // Frames the server has played so far, not counting those still queued.
    qint64 playedFrames();

private:
    bool connectContext();
    bool connectStream(double volume, int aheadMs);
    void write(size_t bytes);
    // Waits, with the loop locked, until the state is no longer a passing one.
    template<typename State> void waitWhile(State passing);

    QAudioFormat m_format;
    QIODevice &m_source;
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    std::vector<char> m_chunk;
    bool m_open = false;
};

} // namespace platform
