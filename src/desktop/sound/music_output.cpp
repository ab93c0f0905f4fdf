/*
 * Plays one MusicTrack at a time on a PulseAudio stream, fed on the server's write requests.
 * start() creates a Stream and makes it m_stream; its callback then calls write(), which copies
 * samples and follows the loop. fadeOut() rewrites the queued sound, stores the place reached in
 * m_place and moves the stream to m_fading, where a timer has end() close it. m_place links one
 * stream to the next: a resume or a new connection starts there, so a method that wants the first
 * frame must reset it after the fade.
 */
#include "desktop/sound/music_output.h"

#include "desktop/sound/sound_logging.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr qint64 kBytesPerFrame = 4;
// Written ahead of what sounds; the server asks for a quarter at a time.
constexpr int kAheadMs = 2000;
// A fade out begins this far after what the stream's clock says has
// played, leaving the server time to take the rewritten sound.
constexpr int kFadeDelayMs = 15;
constexpr int kFadeOutMs = 20;
constexpr int kFadeInMs = 10;
// After a fade the stream is closed; by then the server has played it.
constexpr int kCloseAfterFadeMs = 60;
// A stream the server ended while staying connected is made again after
// this: at most two tries a second while the output is gone.
constexpr int kRestartAfterMs = 500;

qint64 framesIn(int ms, int rate)
{
    // Rounds down: 15 ms at 44100 frames a second gives 661. The product is taken in 64 bits, so
    // long times do not overflow.
    return qint64(ms) * rate / 1000;
}

pa_cvolume volumeOf(double linear)
{
    pa_cvolume volume;
    pa_cvolume_set(&volume, 2, pa_sw_volume_from_linear(linear));
    return volume;
}

// A raised cosine from 0 to 1 over `length` steps: no corner at either end.
double rampUp(qint64 step, qint64 length)
{
    // Step 0 gives 0, the middle 0.5 and step `length` 1. The length must not be 0.
    return 0.5 - 0.5 * std::cos(M_PI * double(step) / double(length));
}

} // namespace

qint64 MusicTrack::advance(qint64 from, qint64 count) const
{
    const qint64 to = from + count;
    const qint64 loopEnd = loopStart + loopFrames;
    if (to < loopEnd || loopFrames <= 0)
        return to;
    // Past the loop's end, the distance from loopStart wraps. With loopStart 100 and loopFrames
    // 50, going 30 on from 140 reaches 170, and 70 % 50 gives frame 120; reaching 150 exactly
    // gives 100.
    return loopStart + (to - loopStart) % loopFrames;
}

// The callbacks and the close timer hold this object's bare address. It therefore lives on the
// heap, and moving its unique_ptr from m_stream to m_fading leaves them valid.
struct MusicOutput::Stream
{
    MusicOutput *owner = nullptr;
    pa_stream *stream = nullptr;
    std::shared_ptr<const MusicTrack> track;
    qint64 startPlace = 0; // the track's frame at the stream's first one
    qint64 written = 0;    // frames
    qint64 fadeInFrames = 0;
    // The stream's clock when last read, and when that was: the place
    // reached if the server goes away, when the clock cannot be read.
    qint64 lastPlayed = 0;
    std::chrono::steady_clock::time_point lastPlayedAt = std::chrono::steady_clock::now();
    double volume = 1.0; // as connected
    pa_time_event *closeTimer = nullptr;
};

MusicOutput::MusicOutput(pa_mainloop_api *api) : m_api(api) {}

MusicOutput::~MusicOutput()
{
    // Frees the timer and the streams, so no callback can reach this object afterwards.
    lost();
}

void MusicOutput::setTrack(std::shared_ptr<const MusicTrack> track)
{
    // Must come first: it stores the place reached in m_place, which is then reset.
    fadeOut();
    m_track = std::move(track);
    m_playing = false;
    m_paused = false;
    m_place = 0;
}

void MusicOutput::play(pa_context *context)
{
    fadeOut();
    m_playing = m_track != nullptr;
    m_paused = false;
    m_place = 0;
    // With no context this does nothing, and connected() starts the music later because m_playing
    // is set.
    start(context, false);
}

void MusicOutput::stop()
{
    fadeOut();
    m_playing = false;
    m_paused = false;
    m_place = 0;
}

void MusicOutput::pause()
{
    if (!m_playing || m_paused)
        return;
    fadeOut();
    m_paused = true;
}

void MusicOutput::resume(pa_context *context)
{
    if (!m_playing || !m_paused)
        return;
    m_paused = false;
    start(context, true);
}

void MusicOutput::setVolume(pa_context *context, double volume)
{
    // Kept even when it cannot be sent: start() connects with it, and the state callback sends it
    // once a connecting stream is ready.
    m_volume = volume;
    if (!context || !m_stream || pa_stream_get_state(m_stream->stream) != PA_STREAM_READY)
        return;
    const pa_cvolume cv = volumeOf(volume);
    if (pa_operation *op = pa_context_set_sink_input_volume(context, pa_stream_get_index(m_stream->stream), &cv,
                                                            nullptr, nullptr))
        pa_operation_unref(op);
}

void MusicOutput::connected(pa_context *context)
{
    // A place beyond 0 is in the middle of the sound and gets the fade in; the first frame starts
    // at full level.
    if (m_playing && !m_paused && !m_stream)
        start(context, m_place > 0);
}

void MusicOutput::lost()
{
    cancelRestart();
    if (m_stream) {
        const qint64 elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now() - m_stream->lastPlayedAt)
                                   .count();
        // The place is the last clock reading plus the time since. Read as 88200 at 44100 frames a
        // second and lost 300 ms later, it gives 101430, capped at what was written. The limit on
        // `elapsed` keeps it within an int.
        const qint64 played = std::min(m_stream->written,
                                       m_stream->lastPlayed + framesIn(int(std::min<qint64>(elapsed, 1 << 30)),
                                                                       m_stream->track->rate));
        m_place = m_stream->track->advance(m_stream->startPlace, played);
        qCDebug(lcSound).nospace() << "music lost place " << m_place << " at " << soundClockMicroseconds();
        end(m_stream.get());
    }
    // end() removes the stream from m_fading, which is what ends this loop.
    while (!m_fading.empty())
        end(m_fading.back().get());
}

void MusicOutput::restartLater(pa_context *context)
{
    cancelRestart();
    timeval when;
    pa_timeval_add(pa_gettimeofday(&when), pa_usec_t(kRestartAfterMs) * PA_USEC_PER_MSEC);
    m_restartContext = context;
    m_restart = m_api->time_new(
        m_api, &when,
        [](pa_mainloop_api *api, pa_time_event *event, const timeval *, void *data) {
            auto &owner = *static_cast<MusicOutput *>(data);
            api->time_free(event);
            // Cleared before connected() runs, so that nothing frees the event a second time.
            owner.m_restart = nullptr;
            owner.connected(owner.m_restartContext);
        },
        this);
}

void MusicOutput::cancelRestart()
{
    if (m_restart)
        m_api->time_free(m_restart);
    m_restart = nullptr;
}

void MusicOutput::start(pa_context *context, bool fadeIn)
{
    if (!context || !m_track || m_track->frames() <= 0 || m_stream)
        return;
    pa_sample_spec format;
    format.format = PA_SAMPLE_S16LE;
    format.rate = uint32_t(m_track->rate);
    format.channels = 2;
    if (!pa_sample_spec_valid(&format))
        return;
    auto stream = std::make_unique<Stream>();
    stream->owner = this;
    stream->track = m_track;
    // Without a loop m_place can equal frames(), which is past the last sample.
    stream->startPlace = std::clamp<qint64>(m_place, 0, m_track->frames() - 1);
    stream->fadeInFrames = fadeIn ? framesIn(kFadeInMs, m_track->rate) : 0;
    stream->volume = m_volume;
    stream->stream = pa_stream_new(context, "Music", &format, nullptr);
    if (!stream->stream)
        return;
    pa_stream_set_write_callback(
        stream->stream,
        [](pa_stream *, size_t bytes, void *data) {
            auto *s = static_cast<Stream *>(data);
            s->owner->write(*s, bytes);
        },
        stream.get());
    pa_stream_set_state_callback(
        stream->stream,
        [](pa_stream *raw, void *data) {
            auto *s = static_cast<Stream *>(data);
            MusicOutput &owner = *s->owner;
            const pa_stream_state_t state = pa_stream_get_state(raw);
            // The volume may have changed while the stream was connecting, when setVolume() could
            // not send it.
            if (state == PA_STREAM_READY && s->volume != owner.m_volume && s == owner.m_stream.get())
                owner.setVolume(pa_stream_get_context(raw), owner.m_volume);
            // A fading stream that fails is ignored here; its timer closes it. For the current
            // one, lost() destroys *s, so the context is fetched before and s is not used after.
            // lost() also cancels a pending try, so restartLater() must follow it.
            if (!PA_STREAM_IS_GOOD(state) && s == owner.m_stream.get()) {
                qCDebug(lcSound) << "the music's stream has gone";
                pa_context *context = pa_stream_get_context(raw);
                owner.lost(); // the place stays, for the next start
                // The server is still there (its output was removed, or the
                // stream was ended from a mixer): the music tries again.
                if (context && pa_context_get_state(context) == PA_CONTEXT_READY)
                    owner.restartLater(context);
            }
        },
        stream.get());

    pa_buffer_attr attributes;
    attributes.maxlength = uint32_t(-1);
    // At 44100 frames a second this is 352800 bytes, and minreq is 88200, half a second of sound.
    attributes.tlength = uint32_t(pa_usec_to_bytes(pa_usec_t(kAheadMs) * PA_USEC_PER_MSEC, &format));
    attributes.prebuf = uint32_t(-1);
    attributes.minreq = attributes.tlength / 4;
    attributes.fragsize = uint32_t(-1);
    const pa_cvolume volume = volumeOf(m_volume);
    const auto flags = pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
    if (pa_stream_connect_playback(stream->stream, nullptr, &attributes, flags, &volume, nullptr) < 0) {
        // The stream is not yet in m_stream or m_fading: end() releases the PulseAudio side, and
        // the local unique_ptr frees the object.
        end(stream.get());
        return;
    }
    qCDebug(lcSound).nospace() << "music start place " << stream->startPlace << " of " << m_track->frames()
                               << " rate " << m_track->rate << " at " << soundClockMicroseconds();
    m_stream = std::move(stream);
}

void MusicOutput::write(Stream &stream, size_t bytes)
{
    const MusicTrack &track = *stream.track;
    const qint64 frames = qint64(bytes) / kBytesPerFrame;
    if (frames <= 0)
        return;
    stream.lastPlayed = playedFrames(stream);
    stream.lastPlayedAt = std::chrono::steady_clock::now();
    std::vector<qint16> out(size_t(frames) * 2);
    qint64 place = track.advance(stream.startPlace, stream.written);
    for (qint64 done = 0; done < frames;) {
        const qint64 loopEnd = track.loopFrames > 0 ? track.loopStart + track.loopFrames : track.frames();
        // One run goes up to the loop's end. With a loop from 400 to 1000, place 900 and 250
        // frames wanted, it copies 100, goes back to 400 and copies 150. At the end of a track
        // without a loop, the minimum of 1 leads to the break below, and the rest stays silent.
        const qint64 run = std::min(frames - done, std::max<qint64>(1, loopEnd - place));
        if (place + run > track.frames())
            break; // cannot happen with a loop inside the track
        std::memcpy(out.data() + done * 2, track.pcm.constData() + place * kBytesPerFrame,
                    size_t(run * kBytesPerFrame));
        done += run;
        place = track.advance(place, run);
    }
    // Counted from the stream's first frame, so a fade in may span several requests.
    for (qint64 i = 0; i < frames && stream.written + i < stream.fadeInFrames; ++i) {
        const double gain = rampUp(stream.written + i, stream.fadeInFrames);
        out[size_t(i) * 2] = qint16(std::lround(out[size_t(i) * 2] * gain));
        out[size_t(i) * 2 + 1] = qint16(std::lround(out[size_t(i) * 2 + 1] * gain));
    }
    // Without a free callback the library copies the data, so `out` may go out of scope.
    pa_stream_write(stream.stream, out.data(), size_t(frames * kBytesPerFrame), nullptr, 0, PA_SEEK_RELATIVE);
    stream.written += frames;
}

qint64 MusicOutput::playedFrames(Stream &stream)
{
    pa_usec_t played = 0;
    if (pa_stream_get_time(stream.stream, &played) != 0)
        return 0;
    // 1.5 s at 48000 gives 72000 frames. The interpolated clock may run ahead of the data, hence
    // the limit.
    return std::min(stream.written, qint64(played * pa_usec_t(stream.track->rate) / PA_USEC_PER_SEC));
}

void MusicOutput::fadeOut()
{
    if (!m_stream)
        return;
    Stream &stream = *m_stream;
    // m_place is left alone in this case: it is still where this stream was to start.
    if (pa_stream_get_state(stream.stream) != PA_STREAM_READY || stream.written == 0) {
        end(&stream); // nothing has sounded yet
        return;
    }
    const MusicTrack &track = *stream.track;
    const qint64 fadeFrames = framesIn(kFadeOutMs, track.rate);
    // Where the fade begins: just after what has played, and never past
    // what was written.
    const qint64 played = playedFrames(stream);
    // At 48000 frames a second with 96000 played and plenty queued, the fade begins at 96720 and
    // lasts 960. If fewer than 960 were written, it begins at 0 and is cut short.
    const qint64 from = std::clamp(played + framesIn(kFadeDelayMs, track.rate), qint64(0),
                                   std::max<qint64>(0, stream.written - fadeFrames));
    // A later resume starts here, so the passage that now fades out is played again.
    m_place = track.advance(stream.startPlace, from);
    qCDebug(lcSound).nospace() << "music fade place " << m_place << " at "
                               << soundClockMicroseconds() + (from - played) * 1000000 / track.rate;

    // The fade, then silence over the rest of what was queued.
    std::vector<qint16> out(size_t(stream.written - from) * 2, 0);
    qint64 place = m_place;
    for (qint64 i = 0; i < fadeFrames && i < stream.written - from; ++i) {
        const double gain = 1.0 - rampUp(i, fadeFrames);
        const auto *frame = reinterpret_cast<const qint16 *>(track.pcm.constData() + place * kBytesPerFrame);
        out[size_t(i) * 2] = qint16(std::lround(frame[0] * gain));
        out[size_t(i) * 2 + 1] = qint16(std::lround(frame[1] * gain));
        place = track.advance(place, 1);
    }
    // Otherwise the server's next request would have write() append music after the silence.
    pa_stream_set_write_callback(stream.stream, nullptr, nullptr);
    // An absolute offset counts from the stream's start, so this replaces the queued samples
    // instead of adding to them.
    if (!out.empty())
        pa_stream_write(stream.stream, out.data(), out.size() * sizeof(qint16), nullptr, from * kBytesPerFrame,
                        PA_SEEK_ABSOLUTE);

    timeval when;
    pa_timeval_add(pa_gettimeofday(&when), pa_usec_t(kFadeDelayMs + kFadeOutMs + kCloseAfterFadeMs) * PA_USEC_PER_MSEC);
    stream.closeTimer = m_api->time_new(
        m_api, &when,
        [](pa_mainloop_api *, pa_time_event *, const timeval *, void *data) {
            auto *s = static_cast<Stream *>(data);
            s->owner->end(s);
        },
        &stream);
    // Leaves m_stream empty, so that start() can open a new stream while this one fades.
    m_fading.push_back(std::move(m_stream));
}

void MusicOutput::end(Stream *stream)
{
    if (stream->closeTimer)
        m_api->time_free(stream->closeTimer);
    stream->closeTimer = nullptr;
    if (stream->stream) {
        // Cleared before the disconnect, whose state change would otherwise call back into this
        // object.
        pa_stream_set_write_callback(stream->stream, nullptr, nullptr);
        pa_stream_set_state_callback(stream->stream, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream->stream)))
            pa_stream_disconnect(stream->stream);
        pa_stream_unref(stream->stream);
        stream->stream = nullptr;
    }
    // The reset destroys *stream, as does the erase below; callers must not use it afterwards.
    if (m_stream.get() == stream) {
        m_stream.reset();
        return;
    }
    std::erase_if(m_fading, [stream](const std::unique_ptr<Stream> &s) { return s.get() == stream; });
}

} // namespace platform
