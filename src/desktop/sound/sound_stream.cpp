#include "desktop/sound/sound_stream.h"

#include "desktop/sound/sound_logging.h"

#include <pulse/pulseaudio.h>

#include <algorithm>

namespace platform {

namespace {

constexpr qint64 kBytesPerFrame = 4;
// The server's buffer: 550 ms in all, asked for 250 ms at a time, of which
// about 25 ms sit in the output itself, the server's rule being half of
// what is left after two requests (the rest waits in the server's queue,
// where it can still be written over). The output runs at the lowest
// latency its streams ask for, so this sets it for the game, and a change
// is heard about that long after it is asked for. Long requests keep the
// wake-ups down: the server also lets go of each piece the game sent once
// it has played it, a second wake-up between two requests.
constexpr int kBufferMs = 550;
constexpr int kRequestMs = 250;
// A change is written this far after what the output may have taken,
// leaving the server time to take the rewritten sound, and room for the
// stream's clock, which is moved on from the server's last report at the
// nominal rate and put right by a millisecond or so at the next.
constexpr int kChangeAheadMs = 6;
// What the output may have taken before the server first says how much:
// a change placed this far ahead is late for a moment, never cut.
constexpr int kUnknownOutputMs = 40;
// No request for this long: the server is not answering, and a clip asked
// for now would only sound once it does.
constexpr int kSilentServerMs = 2 * kRequestMs;
// Nothing to play for this long closes the stream, and with it its wake-ups.
constexpr int kIdleCloseMs = 10000;
// A stream the server ended while staying connected is made again after
// this: at most two tries a second while the output is gone.
constexpr int kRestartAfterMs = 500;
constexpr auto kBusy = PA_STREAM_READY;
// The server reports the stream's place about once a second; a report
// older than this is not moved on any further (a server that has stopped
// answering has not played on).
constexpr pa_usec_t kLongestReportAge = 3 * PA_USEC_PER_SEC;
// The output's clock and ours differ a little (a null sink plays a few
// hundred frames in a million fast): a place moved on from a report a
// second old may be a millisecond out, so a change goes that much further.
constexpr pa_usec_t kAheadPerSecondOfReportAge = PA_USEC_PER_MSEC;

qint64 framesOfUsec(pa_usec_t usec)
{
    return qint64(usec * pa_usec_t(kMixRate) / PA_USEC_PER_SEC);
}

// How long ago the report was current, as far as it may be moved on.
pa_usec_t reportAge(const pa_timing_info &timing)
{
    return std::min(pa_timeval_age(&timing.timestamp), kLongestReportAge);
}

} // namespace

SoundStream::SoundStream(pa_mainloop_api *api, std::vector<MixClip> clips) : m_api(api), m_mixer(std::move(clips)) {}

SoundStream::~SoundStream()
{
    lost();
}

qint64 SoundStream::nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

void SoundStream::later(pa_time_event *&event, int ms)
{
    if (event)
        m_api->time_free(event);
    timeval when;
    pa_timeval_add(pa_gettimeofday(&when), pa_usec_t(ms) * PA_USEC_PER_MSEC);
    const auto run = [](pa_mainloop_api *api, pa_time_event *e, const timeval *, void *self) {
        auto &stream = *static_cast<SoundStream *>(self);
        api->time_free(e);
        if (stream.m_restart == e) {
            stream.m_restart = nullptr;
            if (stream.wanted())
                stream.open(stream.m_context);
        } else if (stream.m_idleCheck == e) {
            stream.m_idleCheck = nullptr;
            if (!stream.m_mixer.soundingFrom(stream.playedFrames()))
                stream.end();
        }
    };
    event = m_api->time_new(m_api, &when, run, this);
}

bool SoundStream::wanted() const
{
    return m_mixer.musicSounding() || m_mixer.effectHeld();
}

void SoundStream::connected(pa_context *context)
{
    m_context = context;
    // The first connection opens the stream even before anything sounds:
    // opening takes a round trip and more, which the game's first clip
    // would otherwise wait for. Left silent, it closes like any other.
    if (wanted() || !m_everOpened)
        open(context);
}

void SoundStream::lost()
{
    for (pa_time_event **event : {&m_restart, &m_idleCheck}) {
        if (*event)
            m_api->time_free(*event);
        *event = nullptr;
    }
    end();
    m_context = nullptr;
}

void SoundStream::open(pa_context *context)
{
    if (context)
        m_context = context;
    if (m_stream || !m_context || pa_context_get_state(m_context) != PA_CONTEXT_READY)
        return;
    pa_sample_spec format;
    format.format = PA_SAMPLE_S16LE;
    format.rate = kMixRate;
    format.channels = 2;
    m_stream = pa_stream_new(m_context, "Zonko Flarq", &format, nullptr);
    if (!m_stream) {
        qCWarning(lcSound) << "no sound stream:" << pa_strerror(pa_context_errno(m_context));
        return;
    }
    pa_stream_set_write_callback(
        m_stream, [](pa_stream *, size_t bytes, void *self) { static_cast<SoundStream *>(self)->write(bytes); }, this);
    pa_stream_set_state_callback(
        m_stream, [](pa_stream *, void *self) { static_cast<SoundStream *>(self)->stateChanged(); }, this);
    pa_buffer_attr attributes;
    attributes.maxlength = uint32_t(-1);
    attributes.tlength = uint32_t(pa_usec_to_bytes(pa_usec_t(kBufferMs) * PA_USEC_PER_MSEC, &format));
    attributes.prebuf = uint32_t(-1);
    attributes.minreq = uint32_t(pa_usec_to_bytes(pa_usec_t(kRequestMs) * PA_USEC_PER_MSEC, &format));
    attributes.fragsize = uint32_t(-1);
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE);
    m_lastRequest = m_lastSound = Clock::now();
    m_everOpened = true;
    if (pa_stream_connect_playback(m_stream, nullptr, &attributes, flags, nullptr, nullptr) < 0) {
        qCWarning(lcSound) << "the sound stream could not be opened:" << pa_strerror(pa_context_errno(m_context));
        end();
        return;
    }
    qCDebug(lcSound).nospace() << "sound stream opened at " << soundClockMicroseconds();
}

void SoundStream::end()
{
    if (!m_stream)
        return;
    const qint64 played = playedFrames();
    pa_stream_set_write_callback(m_stream, nullptr, nullptr);
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream)))
        pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
    m_stream = nullptr;
    m_fadeEnd = 0;
    m_lastPlayed = 0;
    m_restartPlace = m_mixer.restart(played);
    if (m_restartPlace >= 0)
        qCDebug(lcSound).nospace() << "music lost place " << m_restartPlace << " at " << soundClockMicroseconds();
    qCDebug(lcSound).nospace() << "sound stream ended at " << soundClockMicroseconds();
}

void SoundStream::stateChanged()
{
    const pa_stream_state_t state = pa_stream_get_state(m_stream);
    if (state == PA_STREAM_READY)
        m_lastRequest = Clock::now();
    if (PA_STREAM_IS_GOOD(state))
        return;
    qCDebug(lcSound) << "the sound stream has gone";
    end();
    // The server is still there (its output was removed, or the stream was
    // ended from a mixer): sound comes back by itself.
    if (m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY)
        later(m_restart, kRestartAfterMs);
}

qint64 SoundStream::playedFrames()
{
    // The place the server last reported, less what its output held then,
    // moved on by the time since while it plays. The library's smoothed
    // clock does not come back after the server stalls: held from going
    // back it stands still for as long as the stall lasted, and let go it
    // trails the server for seconds.
    const pa_timing_info *timing =
        m_stream && pa_stream_get_state(m_stream) == kBusy ? pa_stream_get_timing_info(m_stream) : nullptr;
    if (timing && !timing->read_index_corrupt) {
        const pa_usec_t since = timing->playing ? reportAge(*timing) : 0;
        const qint64 played = timing->read_index / kBytesPerFrame - framesOfUsec(timing->sink_usec) + framesOfUsec(since);
        m_lastPlayed = std::clamp<qint64>(played, 0, m_mixer.written());
        m_lastPlayedAt = Clock::now();
        return m_lastPlayed;
    }
    // The clock cannot be read (the server has gone): the place it last
    // gave, moved on by the time since.
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_lastPlayedAt);
    return std::min(m_mixer.written(), m_lastPlayed + framesIn(int(std::min<qint64>(since.count(), 1 << 20))));
}

bool SoundStream::answering()
{
    return m_stream && pa_stream_get_state(m_stream) == kBusy
        && Clock::now() - m_lastRequest < std::chrono::milliseconds(kSilentServerMs);
}

qint64 SoundStream::changeFrame()
{
    if (!answering())
        return m_mixer.written();
    // Past what the output may have taken from the stream (the latency it
    // runs at, and the way there): no server has to undo what it mixed, so
    // every change is heard whole. What the output holds at the moment of
    // the last report would not do: it swings between next to nothing and
    // that latency, and is used for up to a second.
    pa_usec_t ahead = pa_usec_t(kChangeAheadMs) * PA_USEC_PER_MSEC;
    const pa_timing_info *timing = pa_stream_get_timing_info(m_stream);
    if (timing && !timing->read_index_corrupt)
        ahead += std::max(timing->configured_sink_usec, timing->sink_usec) + timing->transport_usec
                 + reportAge(*timing) * kAheadPerSecondOfReportAge / PA_USEC_PER_SEC;
    else
        ahead += pa_usec_t(kUnknownOutputMs) * PA_USEC_PER_MSEC;
    return playedFrames() + framesOfUsec(std::min<pa_usec_t>(ahead, PA_USEC_PER_SEC));
}

bool SoundStream::send(qint64 from, qint64 to, Seek seek)
{
    // Mixed straight into the server's shared memory, a block at a time:
    // no copy of the queue on the heap.
    for (bool first = true; from < to; first = false) {
        void *data = nullptr;
        size_t bytes = size_t(to - from) * kBytesPerFrame;
        int result = pa_stream_begin_write(m_stream, &data, &bytes);
        const qint64 frames = std::min(to - from, qint64(bytes) / kBytesPerFrame);
        if (result >= 0 && data && frames > 0) {
            m_mixer.mix(from, from + frames, static_cast<qint16 *>(data));
            const bool absolute = first && seek == Seek::From;
            result = pa_stream_write(m_stream, data, size_t(frames * kBytesPerFrame), nullptr,
                                     absolute ? from * kBytesPerFrame : 0,
                                     absolute ? PA_SEEK_ABSOLUTE : PA_SEEK_RELATIVE);
        } else if (result >= 0) {
            result = -PA_ERR_INTERNAL;
        }
        if (result < 0) {
            // A refusal: the stream is ended and made again at the next request.
            qCWarning(lcSound) << "the sound server refused the game's sound:" << pa_strerror(result);
            end();
            return false;
        }
        from += frames;
    }
    return true;
}

void SoundStream::write(size_t bytes)
{
    m_lastRequest = Clock::now();
    const qint64 played = playedFrames();
    m_mixer.forget(played);
    const qint64 frames = qint64(bytes) / kBytesPerFrame;
    const qint64 first = m_mixer.written();
    if (frames > 0) {
        const qint64 from = m_mixer.queue(frames, nowMs());
        if (!send(from, m_mixer.written(), Seek::After))
            return;
    }
    if (first == 0) {
        // The new stream's first frame is what the server plays next.
        if (m_restartPlace >= 0 && m_mixer.musicSounding())
            qCDebug(lcSound).nospace() << "music start place " << m_restartPlace << " rate " << kMixRate << " at "
                                       << soundClockMicroseconds();
        m_restartPlace = -1;
    }
    if (m_mixer.soundingFrom(played))
        m_lastSound = Clock::now();
    else if (Clock::now() - m_lastSound > std::chrono::milliseconds(kIdleCloseMs) && !m_idleCheck)
        later(m_idleCheck, 0); // not from inside the stream's own call
}

void SoundStream::mixAgainFrom(qint64 from)
{
    m_lastSound = Clock::now();
    if (!m_stream || pa_stream_get_state(m_stream) != kBusy)
        return;
    from = m_mixer.queuedFrom(from);
    send(from, m_mixer.written(), Seek::From);
}

void SoundStream::playEffect(pa_context *context, int clip)
{
    open(context);
    m_lastSound = Clock::now();
    if (!answering()) {
        // Placed once the server asks for sound again, if still fresh.
        m_mixer.holdEffect(clip, nowMs());
        return;
    }
    const qint64 at = changeFrame();
    m_mixer.playEffect(clip, at);
    mixAgainFrom(at);
}

void SoundStream::setTrack(pa_context *context, std::unique_ptr<MusicSource> track)
{
    if (context)
        m_context = context;
    const qint64 at = changeFrame();
    faded(at, m_mixer.setTrack(std::move(track), at));
}

void SoundStream::playMusic(pa_context *context)
{
    open(context);
    const qint64 at = changeFrame();
    started(at, m_mixer.playMusic(at));
}

void SoundStream::stopMusic(pa_context *)
{
    const qint64 at = changeFrame();
    faded(at, m_mixer.stopMusic(at));
}

void SoundStream::pauseMusic(pa_context *)
{
    const qint64 at = changeFrame();
    faded(at, m_mixer.pauseMusic(at));
}

void SoundStream::resumeMusic(pa_context *context)
{
    open(context);
    const qint64 at = changeFrame();
    started(at, m_mixer.resumeMusic(at));
}

qint64 SoundStream::clockAt(qint64 frame)
{
    const qint64 ahead = answering() ? frame - playedFrames() : 0;
    return soundClockMicroseconds() + ahead * 1000000 / kMixRate;
}

void SoundStream::started(qint64 at, qint64 place)
{
    m_restartPlace = -1;
    if (place < 0)
        return;
    // The log lines a recording of the output is lined up with.
    qCDebug(lcSound).nospace() << "music start place " << place << " rate " << kMixRate << " at " << clockAt(at);
    mixAgainFrom(at);
}

void SoundStream::faded(qint64 at, qint64 place)
{
    m_restartPlace = -1;
    if (place < 0)
        return;
    qCDebug(lcSound).nospace() << "music fade place " << place << " at " << clockAt(at);
    m_fadeEnd = at + framesIn(Mixer::kFadeOutMs);
    mixAgainFrom(at);
}

void SoundStream::setVolumes(pa_context *, double music, double effects)
{
    m_mixer.setVolumes(music, effects);
    if (answering())
        mixAgainFrom(changeFrame());
}

bool SoundStream::fading()
{
    return answering() && playedFrames() < m_fadeEnd;
}

} // namespace platform
