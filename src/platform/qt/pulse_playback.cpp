/*
 * Plays PCM through PulseAudio's threaded main loop. The constructor starts the loop's thread,
 * then connects a context and a stream under the loop's lock, waiting for each to become ready.
 * From then on the library's thread asks for data through write(), which reads the source on that
 * thread, while the owner's calls take the same lock. The source must therefore outlive this
 * object.
 */
#include "platform/qt/pulse_playback.h"

#include <QIODevice>

#include <pulse/pulseaudio.h>

namespace platform {

namespace {

// Callbacks on the library's thread use this to wake the thread blocked in waitWhile(), which then
// checks its condition again.
void signalLoop(pa_threaded_mainloop *loop)
{
    pa_threaded_mainloop_signal(loop, 0);
}

// Converts a linear factor to PulseAudio's own volume scale and gives each channel the same value.
pa_cvolume volumeOf(double linear, int channels)
{
    pa_cvolume volume;
    pa_cvolume_set(&volume, unsigned(channels), pa_sw_volume_from_linear(linear));
    return volume;
}

} // namespace

PulsePlayback::PulsePlayback(const QAudioFormat &format, QIODevice &source, double volume, int aheadMs)
    : m_format(format), m_source(source)
{
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return;
    if (pa_threaded_mainloop_start(m_loop) < 0) {
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
        return;
    }
    pa_threaded_mainloop_lock(m_loop);
    // The stream needs a ready context, hence the order. After a failure, whatever was created
    // stays until the destructor releases it.
    m_open = connectContext() && connectStream(volume, aheadMs);
    pa_threaded_mainloop_unlock(m_loop);
}

PulsePlayback::~PulsePlayback()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_lock(m_loop);
    if (m_stream) {
        // What was written ahead is dropped: the music stops at once.
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
    }
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    // Unlocked before the stop, which waits for the loop's thread to end: that thread needs the
    // lock to get there.
    pa_threaded_mainloop_unlock(m_loop);
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

template<typename State> void PulsePlayback::waitWhile(State passing)
{
    // The wait gives up the lock while it sleeps and holds it again on return. A signal may
    // concern something else, so the condition is tested each time.
    while (passing())
        pa_threaded_mainloop_wait(m_loop);
}

bool PulsePlayback::connectContext()
{
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Zonko Flarq");
    if (!m_context)
        return false;
    pa_context_set_state_callback(
        m_context, [](pa_context *, void *loop) { signalLoop(static_cast<pa_threaded_mainloop *>(loop)); },
        m_loop);
    // The desktop's server or none: a server is never started for the game.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;
    // A failed or ended connection also stops the wait, so the state is checked once more below.
    waitWhile([this] {
        const pa_context_state_t state = pa_context_get_state(m_context);
        return PA_CONTEXT_IS_GOOD(state) && state != PA_CONTEXT_READY;
    });
    return pa_context_get_state(m_context) == PA_CONTEXT_READY;
}

bool PulsePlayback::connectStream(double volume, int aheadMs)
{
    pa_sample_spec sampleFormat;
    sampleFormat.format = PA_SAMPLE_S16LE;
    sampleFormat.rate = uint32_t(m_format.sampleRate());
    sampleFormat.channels = uint8_t(m_format.channelCount());
    if (!pa_sample_spec_valid(&sampleFormat))
        return false;
    m_stream = pa_stream_new(m_context, "Music", &sampleFormat, nullptr);
    if (!m_stream)
        return false;
    pa_stream_set_state_callback(
        m_stream, [](pa_stream *, void *loop) { signalLoop(static_cast<pa_threaded_mainloop *>(loop)); },
        m_loop);
    pa_stream_set_write_callback(
        m_stream, [](pa_stream *, size_t bytes, void *self) { static_cast<PulsePlayback *>(self)->write(bytes); },
        this);

    pa_buffer_attr attributes;
    attributes.maxlength = uint32_t(-1);
    // For 2000 ms of 16-bit stereo at 44100 Hz this is 352800 bytes, and minreq is 88200, so data
    // is asked for in pieces of about half a second. Fields set to uint32_t(-1) are left to the
    // server.
    attributes.tlength = uint32_t(pa_usec_to_bytes(pa_usec_t(aheadMs) * 1000, &sampleFormat));
    attributes.prebuf = uint32_t(-1);
    attributes.minreq = attributes.tlength / 4;
    attributes.fragsize = uint32_t(-1);
    const pa_cvolume startVolume = volumeOf(volume, sampleFormat.channels);
    if (pa_stream_connect_playback(m_stream, nullptr, &attributes, PA_STREAM_NOFLAGS, &startVolume, nullptr) < 0)
        return false;
    waitWhile([this] {
        const pa_stream_state_t state = pa_stream_get_state(m_stream);
        return PA_STREAM_IS_GOOD(state) && state != PA_STREAM_READY;
    });
    return pa_stream_get_state(m_stream) == PA_STREAM_READY;
}

void PulsePlayback::write(size_t bytes)
{
    // Called on the library's thread with its loop locked.
    const size_t frameBytes = size_t(m_format.bytesPerFrame());
    // Rounded down to whole frames: with 4-byte frames, a request for 1023 bytes becomes 1020.
    bytes = bytes / frameBytes * frameBytes;
    if (bytes == 0)
        return;
    // The buffer can be reused by the next call because pa_stream_write, given no free callback,
    // copies the bytes.
    m_chunk.resize(bytes);
    const qint64 read = m_source.read(m_chunk.data(), qint64(bytes));
    if (read > 0)
        pa_stream_write(m_stream, m_chunk.data(), size_t(read) / frameBytes * frameBytes, nullptr, 0,
                        PA_SEEK_RELATIVE);
}

void PulsePlayback::setVolume(double volume)
{
    if (!m_open)
        return;
    pa_threaded_mainloop_lock(m_loop);
    const pa_cvolume cv = volumeOf(volume, m_format.channelCount());
    // Dropping the reference does not cancel the request, so the change goes through without
    // waiting for the server.
    if (pa_operation *op = pa_context_set_sink_input_volume(m_context, pa_stream_get_index(m_stream), &cv,
                                                            nullptr, nullptr))
        pa_operation_unref(op);
    pa_threaded_mainloop_unlock(m_loop);
}

qint64 PulsePlayback::playedFrames()
{
    if (!m_open)
        return 0;
    pa_threaded_mainloop_lock(m_loop);
    // A fresh reading from the server, then the time it has played.
    if (pa_operation *op = pa_stream_update_timing_info(
            m_stream, [](pa_stream *, int, void *loop) { signalLoop(static_cast<pa_threaded_mainloop *>(loop)); },
            m_loop)) {
        waitWhile([op] { return pa_operation_get_state(op) == PA_OPERATION_RUNNING; });
        pa_operation_unref(op);
    }
    pa_usec_t played = 0;
    const bool known = pa_stream_get_time(m_stream, &played) == 0;
    pa_threaded_mainloop_unlock(m_loop);
    // Microseconds to frames, multiplied first to keep the fraction: 1500000 at 44100 Hz gives
    // 66150. Without timing data yet, the result is 0.
    return known ? qint64(played * pa_usec_t(m_format.sampleRate()) / PA_USEC_PER_SEC) : 0;
}

} // namespace platform
