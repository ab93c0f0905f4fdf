/*
 * Keeps sound clips in memory, sends them to a PulseAudio server's sample cache and asks the
 * server to play them by name. add() fills the map, upload() opens a stream for each usable clip,
 * and the state callback writes the samples and marks the clip cached once its stream has ended.
 * From then on play() needs no stream. forget() undoes all but the stored samples, so upload() can
 * give the next connection the same clips.
 */
#include "desktop/sound/effect_cache.h"

#include "desktop/sound/sound_logging.h"
#include "formats/wave_image.h"

#include <pulse/pulseaudio.h>

namespace platform {

EffectCache::EffectCache() : m_sounding(PA_INVALID_INDEX) {}

EffectCache::~EffectCache()
{
    forget();
}

void EffectCache::add(int clip, const QByteArray &waveImage)
{
    const formats::WaveImage wave = formats::readWaveImage(waveImage);
    if (!wave.valid)
        return;
    Clip &c = m_clips[clip];
    c.cache = this;
    // Named for the game, so that a second copy of it shares the clips
    // instead of filling the server's cache.
    c.name = "zonkoflarq-" + std::to_string(clip);
    c.samples = waveImage.mid(wave.dataOffset, wave.dataBytes);
    c.format = wave.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    c.channels = std::uint8_t(wave.channels);
    c.rate = std::uint32_t(wave.sampleRate);
}

void EffectCache::upload(pa_context *context)
{
    for (auto &[number, clip] : m_clips) {
        pa_sample_spec format;
        format.format = pa_sample_format_t(clip.format);
        format.channels = clip.channels;
        format.rate = clip.rate;
        const size_t frameBytes = pa_frame_size(&format);
        const size_t bytes = size_t(clip.samples.size()) / frameBytes * frameBytes;
        if (!pa_sample_spec_valid(&format) || bytes == 0)
            continue;
        clip.upload = pa_stream_new(context, clip.name.c_str(), &format, nullptr);
        if (!clip.upload)
            continue;
        // Set before connecting so that no change is missed. The pointer to the clip stays good
        // because a std::map does not move its nodes.
        pa_stream_set_state_callback(clip.upload, &EffectCache::uploadStateChanged, &clip);
        if (pa_stream_connect_upload(clip.upload, bytes) < 0)
            endUpload(clip);
    }
}

void EffectCache::uploadStateChanged(pa_stream *stream, void *data)
{
    Clip &clip = *static_cast<Clip *>(data);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY: {
        const size_t frameBytes = pa_frame_size(pa_stream_get_sample_spec(stream));
        // Rounded down to whole frames as in upload(), which announced this length: with 4-byte
        // frames, 10 bytes become 8.
        const size_t bytes = size_t(clip.samples.size()) / frameBytes * frameBytes;
        pa_stream_write(stream, clip.samples.constData(), bytes, nullptr, 0, PA_SEEK_RELATIVE);
        pa_stream_finish_upload(stream);
        break;
    }
    case PA_STREAM_TERMINATED: { // a finished upload ends its stream
        // Fetched first, since endUpload() gives up the stream.
        pa_context *context = pa_stream_get_context(stream);
        clip.cached = true;
        endUpload(clip);
        EffectCache &cache = *clip.cache;
        if (cache.m_waiting != 0 && &cache.m_clips.at(cache.m_waiting) == &clip) {
            cache.m_waiting = 0;
            cache.playNow(context, clip);
        }
        break;
    }
    case PA_STREAM_FAILED:
        qCDebug(lcSound) << "a clip could not be uploaded:" << clip.name.c_str();
        endUpload(clip);
        break;
    default:
        break;
    }
}

void EffectCache::endUpload(Clip &clip)
{
    if (!clip.upload)
        return;
    // Detached first: a disconnect also ends in the terminated state, which the callback would
    // take for a finished upload.
    pa_stream_set_state_callback(clip.upload, nullptr, nullptr);
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(clip.upload)))
        pa_stream_disconnect(clip.upload);
    pa_stream_unref(clip.upload);
    clip.upload = nullptr;
}

void EffectCache::forget()
{
    for (auto &[number, clip] : m_clips) {
        endUpload(clip);
        clip.cached = false;
    }
    // The requests of the old connection are never answered.
    m_sounding = PA_INVALID_INDEX;
    m_asked = m_answered = 0;
    m_waiting = 0;
}

void EffectCache::play(pa_context *context, int clip)
{
    const auto found = m_clips.find(clip);
    if (found == m_clips.end())
        return;
    // The newest request counts: a clip still waiting is dropped even when this one can play at
    // once. One whose upload failed is neither cached nor under way, so it stays silent.
    m_waiting = 0;
    if (!found->second.cached) {
        if (found->second.upload)
            m_waiting = clip;
        return;
    }
    playNow(context, found->second);
}

void EffectCache::playNow(pa_context *context, const Clip &clip)
{
    if (m_sounding != PA_INVALID_INDEX) {
        if (pa_operation *op = pa_context_kill_sink_input(context, m_sounding, nullptr, nullptr))
            pa_operation_unref(op);
        m_sounding = PA_INVALID_INDEX;
    }
    // The server answers in the order it was asked: the answer to the last
    // request is the clip that sounds now, any earlier one is cut off.
    ++m_asked;
    pa_operation *op = pa_context_play_sample_with_proplist(
        context, clip.name.c_str(), nullptr, PA_VOLUME_NORM, nullptr,
        [](pa_context *context, uint32_t index, void *self) {
            auto &cache = *static_cast<EffectCache *>(self);
            // Counted before the index is checked, so a refused request counts as answered too.
            // After two quick plays the first answer makes 1 of 2 and its clip is killed; the
            // second makes 2 of 2 and is kept.
            const bool latest = ++cache.m_answered == cache.m_asked;
            if (index == PA_INVALID_INDEX)
                return;
            if (latest) {
                cache.m_sounding = index;
            } else if (pa_operation *kill = pa_context_kill_sink_input(context, index, nullptr, nullptr)) {
                pa_operation_unref(kill);
            }
        },
        this);
    // With no operation no answer will come, so the count is taken back; otherwise the answers
    // would never catch up and later clips would be cut off.
    if (op)
        pa_operation_unref(op);
    else
        --m_asked;
}

} // namespace platform
