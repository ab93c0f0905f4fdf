#pragma once

#include <QByteArray>

#include <chrono>
#include <memory>
#include <vector>

struct pa_context;
struct pa_mainloop_api;
struct pa_stream;
struct pa_time_event;

namespace platform {

// A decoded track: 16-bit stereo at its own rate, played from its first
// frame, then round its loop for as long as it plays.
struct MusicTrack
{
    QByteArray pcm;
    int rate = 0;
    qint64 loopStart = 0;
    qint64 loopFrames = 0;

    qint64 frames() const { return pcm.size() / 4; }
    // The frame reached from `from` after `count` more frames.
    qint64 advance(qint64 from, qint64 count) const;
};

// The music's stream on the sound server: at most one track sounds, with
// two seconds written ahead so that the server asks for more only twice a
// second. A stop, a pause or a new track fades the old sound out over a
// few milliseconds by writing over what was queued, instead of cutting it;
// a resume fades back in at the place the pause reached. The place is read
// from the stream's own interpolated clock, never by asking the server.
// Every call is made with the sound server's lock held.
class MusicOutput
{
public:
    explicit MusicOutput(pa_mainloop_api *api);
    ~MusicOutput();
    MusicOutput(const MusicOutput &) = delete;
    MusicOutput &operator=(const MusicOutput &) = delete;

    // Null closes the track. A new track starts silent, at its first frame.
    void setTrack(std::shared_ptr<const MusicTrack> track);
    void play(pa_context *context);   // from the track's first frame
    void stop();                      // and back to the first frame
    void pause();                     // keeps the place
    void resume(pa_context *context); // goes on from the place
    void setVolume(pa_context *context, double volume);

    // The connection is back, or has gone: the music goes on where it was.
    void connected(pa_context *context);
    void lost();
    // An old stream is still fading out.
    bool fading() const { return !m_fading.empty(); }

private:
    struct Stream;
    void start(pa_context *context, bool fadeIn);
    void fadeOut();
    void write(Stream &stream, size_t bytes);
    qint64 playedFrames(Stream &stream);
    void end(Stream *stream);
    void restartLater(pa_context *context);
    void cancelRestart();

    pa_mainloop_api *m_api;
    std::shared_ptr<const MusicTrack> m_track;
    bool m_playing = false;
    bool m_paused = false;
    qint64 m_place = 0; // frame of the track where the next start begins
    double m_volume = 1.0;
    std::unique_ptr<Stream> m_stream;             // the one that sounds
    std::vector<std::unique_ptr<Stream>> m_fading; // old ones, until faded out
    // A stream that failed while the server stayed: the next try, and the
    // connection it is made on (a lost connection cancels it first).
    pa_time_event *m_restart = nullptr;
    pa_context *m_restartContext = nullptr;
};

} // namespace platform
