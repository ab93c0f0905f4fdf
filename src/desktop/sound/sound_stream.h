#pragma once

#include "desktop/sound/mixer.h"

#include <chrono>
#include <memory>

struct pa_context;
struct pa_mainloop_api;
struct pa_stream;
struct pa_time_event;

namespace platform {

// The one stream the game plays on: the music and the clips, mixed by the
// game. The stream asks the server for a short buffer, so the output runs
// at a few tens of milliseconds whatever else plays, and the game keeps
// what it has not yet written in its own memory. A clip, a fade or a new
// volume is written over the queued sound just past what the output has
// taken, so each lands within milliseconds of its request and whole. The stream is closed
// when nothing has sounded for a while and opened again when asked.
// Every call is made with the sound server's lock held.
class SoundStream
{
public:
    SoundStream(pa_mainloop_api *api, std::vector<MixClip> clips);
    ~SoundStream();
    SoundStream(const SoundStream &) = delete;
    SoundStream &operator=(const SoundStream &) = delete;

    // The connection is back (the music goes on where it was), or gone.
    void connected(pa_context *context);
    void lost();

    void playEffect(pa_context *context, int clip);
    void setTrack(pa_context *context, std::unique_ptr<MusicSource> track);
    void playMusic(pa_context *context);
    void stopMusic(pa_context *context);
    void pauseMusic(pa_context *context);
    void resumeMusic(pa_context *context);
    void setVolumes(pa_context *context, double music, double effects);

    // The last fade is still being played.
    bool fading();

private:
    using Clock = std::chrono::steady_clock;
    void open(pa_context *context);
    void end();
    void stateChanged();
    void write(size_t bytes);
    // Mixes frames [from, to) and writes them after what was written, or
    // over what was written from `from` on; false when the server refused.
    enum class Seek { After, From };
    bool send(qint64 from, qint64 to, Seek seek);
    // The frame a change is placed at, just after what plays; and whether
    // the server is taking what is written.
    qint64 changeFrame();
    bool answering();
    qint64 playedFrames();
    void mixAgainFrom(qint64 from);
    // The music started or faded at frame `at` from or at the track's place.
    void started(qint64 at, qint64 place);
    void faded(qint64 at, qint64 place);
    qint64 clockAt(qint64 frame);
    // Runs the restart or the idle check from the library's loop after `ms`.
    void later(pa_time_event *&event, int ms);
    bool wanted() const;
    static qint64 nowMs();

    pa_mainloop_api *m_api;
    Mixer m_mixer;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    Clock::time_point m_lastRequest;
    Clock::time_point m_lastSound;
    qint64 m_fadeEnd = 0; // the stream's frame where the last fade has ended
    qint64 m_lastPlayed = 0;
    Clock::time_point m_lastPlayedAt;
    // The music's place where a new stream goes on from, until it is heard.
    qint64 m_restartPlace = -1;
    bool m_everOpened = false;
    pa_time_event *m_restart = nullptr;
    pa_time_event *m_idleCheck = nullptr;
};

} // namespace platform
