#include "desktop/sound/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

double rampUp(qint64 step, qint64 length)
{
    if (length <= 0 || step >= length)
        return 1.0;
    return 0.5 - 0.5 * std::cos(M_PI * double(std::max<qint64>(0, step)) / double(length));
}

qint16 MixClip::sampleOf(float level)
{
    const float v = std::clamp(level * 32768.0f, -32768.0f, 32767.0f);
    return qint16(std::lround(v));
}

MixClip::MixClip(const std::vector<float> &samples, int rate)
{
    if (samples.empty() || rate <= 0)
        return;
    m_samples.reserve(samples.size());
    for (float v : samples)
        m_samples.push_back(sampleOf(v));
    m_step = double(rate) / kMixRate;
    // Every frame of the mix up to the clip's last sample.
    m_frames = std::size_t(double(samples.size() - 1) / m_step) + 1;
}

Mixer::Mixer(std::vector<MixClip> clips) : m_clips(std::move(clips)) {}

qint64 Mixer::clamp(qint64 at) const
{
    return std::clamp(at, m_queueStart, written());
}

float Mixer::trackGain(qint64 frame) const
{
    // The last fade-in begun at or before the frame; a frame of the track
    // is always after the one that started it.
    auto fadeIn = std::upper_bound(m_fadeIns.begin(), m_fadeIns.end(), frame,
                                   [](qint64 f, const FadeIn &in) { return f < in.start; });
    if (fadeIn == m_fadeIns.begin())
        return 1.0f;
    --fadeIn;
    return frame - fadeIn->start >= fadeIn->frames ? 1.0f : float(rampUp(frame - fadeIn->start, fadeIn->frames));
}

void Mixer::extend(qint64 frames)
{
    if (frames <= 0)
        return;
    const qint64 first = written();
    m_queue.resize(m_queue.size() + std::size_t(frames));
    if (m_musicOn && m_track && !readTrack(first, frames))
        m_musicOn = false; // silence from the frame the track could not be read
}

bool Mixer::readTrack(qint64 at, qint64 frames)
{
    // A piece at a time: the sound thread's heap stays small whatever the
    // server asks for.
    constexpr qint64 kPiece = 1024;
    std::array<qint16, kPiece * 2> raw;
    std::array<qint64, kPiece> places;
    for (qint64 done = 0; done < frames;) {
        const qint64 n = std::min(kPiece, frames - done);
        places.fill(-1);
        const bool read = m_track->read(raw.data(), n, places.data());
        auto q = m_queue.begin() + std::ptrdiff_t(at + done - m_queueStart);
        for (qint64 k = 0; k < n; ++k, ++q) {
            if (places[std::size_t(k)] < 0)
                continue;
            q->raw[0] = raw[std::size_t(k) * 2];
            q->raw[1] = raw[std::size_t(k) * 2 + 1];
            q->place = qint32(places[std::size_t(k)]);
            m_lastPlace = q->place;
        }
        if (!read)
            return false;
        done += n;
    }
    return true;
}

qint64 Mixer::queue(qint64 frames, qint64 nowMs)
{
    // Clips asked for while the server was silent start with the spacing
    // they were asked for with, each cutting off the one before as it would
    // have; the stale ones are dropped.
    dropStaleEffects(nowMs);
    for (const Held &h : m_held)
        playEffect(h.clip, written() + framesIn(int(h.askedMs - m_held.front().askedMs)));
    m_held.clear();
    const qint64 from = written();
    extend(frames);
    return from;
}

void Mixer::forget(qint64 before)
{
    const qint64 played = std::clamp<qint64>(before - m_queueStart, 0, qint64(m_queue.size()));
    m_queue.erase(m_queue.begin(), m_queue.begin() + std::ptrdiff_t(played));
    m_queueStart += played;
    std::erase_if(m_tails, [before](const Tail &t) { return t.end() <= before; });
    // The fade-in the first frame kept is part of stays, with those after it.
    const auto firstKept = std::upper_bound(m_fadeIns.begin(), m_fadeIns.end(), m_queueStart,
                                            [](qint64 f, const FadeIn &in) { return f < in.start; });
    if (firstKept - m_fadeIns.begin() > 1)
        m_fadeIns.erase(m_fadeIns.begin(), firstKept - 1);
    std::erase_if(m_voices, [this, before](const Voice &v) {
        const qint64 end = std::min(v.start + qint64(m_clips[std::size_t(v.clip)].size()),
                                    v.cutAt == std::numeric_limits<qint64>::max() ? v.cutAt
                                                                                   : v.cutAt + framesIn(kClipCutMs));
        return end <= before;
    });
}

void Mixer::playEffect(int clip, qint64 at)
{
    if (clip < 0 || clip >= int(m_clips.size()))
        return;
    at = std::max(at, m_queueStart);
    // One clip at a time: the one sounding stops where the new one begins.
    for (Voice &v : m_voices)
        v.cutAt = std::min(v.cutAt, at);
    m_voices.push_back(Voice{clip, at});
}

void Mixer::holdEffect(int clip, qint64 nowMs)
{
    // Only what can still be fresh when the server answers is kept.
    dropStaleEffects(nowMs);
    m_held.push_back(Held{clip, nowMs});
}

void Mixer::dropStaleEffects(qint64 nowMs)
{
    std::erase_if(m_held, [nowMs](const Held &h) { return nowMs - h.askedMs > kStaleEffectMs; });
}

float Mixer::effectAt(qint64 frame) const
{
    float sum = 0;
    const qint64 cutFrames = framesIn(kClipCutMs);
    for (const Voice &v : m_voices) {
        const MixClip &clip = m_clips[std::size_t(v.clip)];
        const qint64 k = frame - v.start;
        if (k < 0 || k >= qint64(clip.size()) || frame - v.cutAt >= cutFrames)
            continue;
        const float gain = frame < v.cutAt ? 1.0f : float(1.0 - rampUp(frame - v.cutAt, cutFrames));
        sum += clip[std::size_t(k)] * gain;
    }
    return sum;
}

void Mixer::mix(qint64 from, qint64 to, qint16 *sample) const
{
    // Run for every frame the output plays: no call where no clip or old
    // track sounds, and the gain is worked out only while a fade-in lasts.
    const bool clips = !m_voices.empty();
    auto fadeIn = std::upper_bound(m_fadeIns.begin(), m_fadeIns.end(), from,
                                   [](qint64 f, const FadeIn &in) { return f < in.start; });
    qint64 fullFrom = fadeIn == m_fadeIns.begin() ? from : std::prev(fadeIn)->start + std::prev(fadeIn)->frames;
    auto q = m_queue.begin() + std::ptrdiff_t(from - m_queueStart);
    for (qint64 frame = from; frame < to; ++frame, ++q) {
        if (fadeIn != m_fadeIns.end() && fadeIn->start == frame) {
            fullFrom = frame + fadeIn->frames;
            ++fadeIn;
        }
        const float effect = clips ? m_effectsVolume * effectAt(frame) : 0.0f;
        float music[2] = {0, 0};
        if (q->place >= 0) {
            const float gain = frame >= fullFrom ? 1.0f : trackGain(frame);
            music[0] = q->raw[0] / 32768.0f * gain;
            music[1] = q->raw[1] / 32768.0f * gain;
        }
        for (const Tail &tail : m_tails) {
            if (frame >= tail.start && frame < tail.end()) {
                music[0] += tail.music[std::size_t(frame - tail.start) * 2];
                music[1] += tail.music[std::size_t(frame - tail.start) * 2 + 1];
            }
        }
        for (float level : music) {
            // Saturated, never wrapped round, whatever the levels; rounded
            // half away from zero.
            const float v = std::clamp((level * m_musicVolume + effect) * 32768.0f, -32768.0f, 32767.0f);
            *sample++ = qint16(v + (v >= 0 ? 0.5f : -0.5f));
        }
    }
}

qint64 Mixer::setTrack(std::unique_ptr<MusicSource> track, qint64 at)
{
    const qint64 place = fadeMusicOut(at);
    m_track = std::move(track);
    m_pausedPlace.reset();
    return place;
}

void Mixer::startMusic(qint64 at, int fadeInMs)
{
    at = clamp(at);
    // A track still queued from there (asked back before it was heard to
    // stop) fades as it would have.
    fadeQueuedMusic(at);
    m_musicOn = true;
    std::erase_if(m_fadeIns, [at](const FadeIn &in) { return in.start >= at; });
    m_fadeIns.push_back(FadeIn{at, framesIn(fadeInMs)});
    if (at < written() && !readTrack(at, written() - at))
        m_musicOn = false;
}

qint64 Mixer::fadeMusicOut(qint64 at)
{
    if (!m_musicOn)
        return -1;
    at = clamp(at);
    const qint64 fadeFrames = framesIn(kFadeOutMs);
    // The whole fade is queued before it is written over.
    extend(at + fadeFrames - written());
    const qint64 place = m_queue[std::size_t(at - m_queueStart)].place;
    fadeQueuedMusic(at);
    m_musicOn = false;
    return place;
}

void Mixer::fadeQueuedMusic(qint64 at)
{
    const qint64 fadeFrames = framesIn(kFadeOutMs);
    // A fade queued after `at` was not heard yet: what it still gave fades
    // from here with the rest.
    for (Tail &later : m_tails) {
        if (later.start <= at)
            continue;
        for (qint64 frame = later.start; frame < later.end(); ++frame) {
            const float down = float(1.0 - rampUp(frame - at, fadeFrames));
            later.music[std::size_t(frame - later.start) * 2] *= down;
            later.music[std::size_t(frame - later.start) * 2 + 1] *= down;
        }
    }
    Tail tail{at, std::vector<float>(std::size_t(fadeFrames) * 2, 0.0f)};
    bool heard = false;
    for (qint64 frame = at; frame < written(); ++frame) {
        Queued &q = m_queue[std::size_t(frame - m_queueStart)];
        if (q.place < 0)
            continue;
        if (frame - at < fadeFrames) {
            const float gain = trackGain(frame) * float(1.0 - rampUp(frame - at, fadeFrames)) / 32768.0f;
            tail.music[std::size_t(frame - at) * 2] = q.raw[0] * gain;
            tail.music[std::size_t(frame - at) * 2 + 1] = q.raw[1] * gain;
            heard = true;
        }
        q = Queued{};
    }
    if (heard)
        m_tails.push_back(std::move(tail));
}

qint64 Mixer::playMusic(qint64 at)
{
    if (!m_track)
        return -1;
    fadeMusicOut(at);
    m_pausedPlace.reset();
    m_track->seek(0);
    startMusic(at, kFirstFadeInMs);
    return 0;
}

qint64 Mixer::stopMusic(qint64 at)
{
    m_pausedPlace.reset();
    return fadeMusicOut(at);
}

qint64 Mixer::pauseMusic(qint64 at)
{
    const qint64 place = fadeMusicOut(at);
    if (place >= 0)
        m_pausedPlace = place;
    return place;
}

qint64 Mixer::resumeMusic(qint64 at)
{
    if (!m_track || !m_pausedPlace)
        return -1;
    const qint64 place = *m_pausedPlace;
    m_track->seek(place);
    m_pausedPlace.reset();
    startMusic(at, kResumeFadeInMs);
    return place;
}

bool Mixer::soundingFrom(qint64 frame) const
{
    if (m_musicOn || !m_held.empty())
        return true;
    for (qint64 f = clamp(frame); f < written(); ++f) {
        const Queued &q = m_queue[std::size_t(f - m_queueStart)];
        if (q.place >= 0 && (q.raw[0] != 0 || q.raw[1] != 0))
            return true;
    }
    if (std::any_of(m_tails.begin(), m_tails.end(), [frame](const Tail &t) { return t.end() > frame; }))
        return true;
    return std::any_of(m_voices.begin(), m_voices.end(), [this, frame](const Voice &v) {
        return v.start + qint64(m_clips[std::size_t(v.clip)].size()) > frame && v.cutAt > frame;
    });
}

void Mixer::setVolumes(double music, double effects)
{
    m_musicVolume = float(std::clamp(music, 0.0, 1.0));
    m_effectsVolume = float(std::clamp(effects, 0.0, 1.0));
}

qint64 Mixer::restart(qint64 played)
{
    const qint64 at = clamp(played);
    // Everything written was played: the track goes on from where it was
    // read to, just after the last place written.
    qint64 place = at < written() ? m_queue[std::size_t(at - m_queueStart)].place
                                  : (m_lastPlace >= 0 ? m_lastPlace + 1 : -1);
    // Gone before the music was heard (the output was still on the silence
    // queued before it): it goes on from the first frame that would have
    // come, not from where the track had been read to.
    for (qint64 f = at; place < 0 && m_musicOn && f < written(); ++f)
        place = m_queue[std::size_t(f - m_queueStart)].place;
    const bool seek = at < written();
    const bool wasOn = m_musicOn;
    m_queue.clear();
    m_queueStart = 0;
    m_tails.clear();
    m_fadeIns.clear();
    m_voices.clear();
    m_musicOn = false;
    if (wasOn && m_track) {
        if (seek && place >= 0)
            m_track->seek(place);
        startMusic(0, place > 0 ? kResumeFadeInMs : kFirstFadeInMs);
        return place;
    }
    return -1;
}

} // namespace platform
