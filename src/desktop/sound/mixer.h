#pragma once

#include <QtGlobal>

#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// Everything the game plays goes out as one stream at this rate, 16-bit stereo.
constexpr int kMixRate = 44100;

constexpr qint64 framesIn(int ms)
{
    return qint64(ms) * kMixRate / 1000;
}

// A music track read a stretch at a time, round its loop for as long as it
// is read.
class MusicSource
{
public:
    virtual ~MusicSource() = default;
    // Fills `frames` stereo frames from the place reached, and beside each
    // the track's frame it came from. False when the track could not be read
    // on: the rest is silence.
    virtual bool read(qint16 *out, qint64 frames, qint64 *places) = 0;
    virtual void seek(qint64 place) = 0;
};

// A clip as the mix plays it: mono, full scale 1, read at the mix's rate.
// It keeps its own samples in 16 bits, as they were made, at the rate they
// were made at, and the mix reads between them: a 5.5 kHz clip costs an
// eighth of the memory it would take made over at 44.1 kHz.
class MixClip
{
public:
    MixClip() = default;
    // `frames` frames of one level, at the mix's rate.
    MixClip(std::size_t frames, float level) : m_samples(frames, sampleOf(level)), m_frames(frames) {}
    // Samples made at `rate` a second; empty when there is nothing to play.
    MixClip(const std::vector<float> &samples, int rate);
    // Frames at the mix's rate.
    std::size_t size() const { return m_frames; }
    bool empty() const { return m_frames == 0; }
    float operator[](std::size_t k) const
    {
        if (m_step == 1.0)
            return level(m_samples[k]);
        // Linearly between the two samples the frame falls between.
        const double t = double(k) * m_step;
        const auto i = std::size_t(t);
        const float here = level(m_samples[i]);
        const float next = i + 1 < m_samples.size() ? level(m_samples[i + 1]) : here;
        return here + (next - here) * float(t - double(i));
    }

private:
    static qint16 sampleOf(float level);
    static float level(qint16 sample) { return float(sample) / 32768.0f; }
    std::vector<qint16> m_samples;
    double m_step = 1.0; // the clip's samples to a frame of the mix
    std::size_t m_frames = 0;
};

// The game's sound as one stream of frames, numbered from the stream's
// first: the music track and the clips, mixed by the game itself. Frames
// already handed out may be mixed again from any frame still queued (a
// clip, a fade or a new volume lands just after what plays, instead of
// behind everything queued), so the server's buffer length does not delay
// them. Knows nothing of the sound server; every frame number it is given
// is clamped to what is still queued.
class Mixer
{
public:
    static constexpr int kFirstFadeInMs = 5; // a track's first sample, no tick
    static constexpr int kResumeFadeInMs = 10;
    static constexpr int kFadeOutMs = 20;   // stop, pause, track change
    static constexpr int kClipCutMs = 3;    // a clip cut off by the next
    // A clip asked for while the server did not answer is dropped once it
    // is this old: played late it would only pile up with the others.
    static constexpr qint64 kStaleEffectMs = 100;

    explicit Mixer(std::vector<MixClip> clips);

    qint64 written() const { return m_queueStart + qint64(m_queue.size()); }

    // Queues `frames` new frames after those written; returns the first.
    qint64 queue(qint64 frames, qint64 nowMs);
    // Mixes the queued frames [from, to) into `out`, two samples a frame.
    void mix(qint64 from, qint64 to, qint16 *out) const;
    // The first frame at or after `at` that is still queued, or the end.
    qint64 queuedFrom(qint64 at) const { return clamp(at); }
    // Frames before this have been played: their mix is not kept.
    void forget(qint64 before);

    // Clip `clip` starts at frame `at`, cutting off the one sounding.
    void playEffect(int clip, qint64 at);
    // A clip asked for at `nowMs` while the frames cannot be placed: it
    // starts at the next frames queued (after the clips held before it, as far
    // after them as it was asked for), unless it is stale by then.
    void holdEffect(int clip, qint64 nowMs);
    bool effectHeld() const { return !m_held.empty(); }

    // The music. A new track is closed until played; null closes it. Each
    // change takes effect at frame `at` and fades out what sounded there.
    // Each returns the track's place it fades out at, or starts from; -1
    // when nothing changes.
    qint64 setTrack(std::unique_ptr<MusicSource> track, qint64 at);
    qint64 playMusic(qint64 at); // from the track's first frame
    qint64 stopMusic(qint64 at);
    qint64 pauseMusic(qint64 at);
    qint64 resumeMusic(qint64 at);
    bool musicSounding() const { return m_musicOn; }
    // Something would be heard from `frame` on, or an effect waits.
    bool soundingFrom(qint64 frame) const;

    // 0 to 1; takes effect from the frames mixed again.
    void setVolumes(double music, double effects);

    // The stream has gone (frames up to `played` were heard): the next one
    // starts again at frame 0, the music where it was, fading in. Returns
    // that place, or -1 when no music sounded.
    qint64 restart(qint64 played);

private:
    // One for every frame of the server's buffer, 8 bytes: the sounding
    // track's own frame. Its gain comes from the fade-ins, and what an old
    // track still gives while it fades out is kept beside, for the fade only.
    struct Queued
    {
        qint16 raw[2] = {0, 0};
        qint32 place = -1; // the track's frame (tracks last minutes), -1 none
    };
    struct FadeIn
    {
        qint64 start = 0;
        qint64 frames = 0;
    };
    // A track faded out from `start`: its left and right levels, frame by frame.
    struct Tail
    {
        qint64 start = 0;
        std::vector<float> music;
        qint64 end() const { return start + qint64(music.size() / 2); }
    };
    struct Voice
    {
        int clip = 0;
        qint64 start = 0;
        qint64 cutAt = std::numeric_limits<qint64>::max();
    };

    void extend(qint64 frames);
    // Reads the track into the queued frames from `at`; false when it could not be read on.
    bool readTrack(qint64 at, qint64 frames);
    qint64 clamp(qint64 at) const;
    // The sounding track's gain at `frame`, from the fade-in it is part of.
    float trackGain(qint64 frame) const;
    // What the track queued from `at` on still gives fades out from there.
    void fadeQueuedMusic(qint64 at);
    void startMusic(qint64 at, int fadeInMs);
    // Fades the sounding track out from `at`; the track's place there, or -1.
    qint64 fadeMusicOut(qint64 at);
    float effectAt(qint64 frame) const;
    void dropStaleEffects(qint64 nowMs);

    std::vector<MixClip> m_clips;
    std::deque<Queued> m_queue;
    qint64 m_queueStart = 0;

    std::unique_ptr<MusicSource> m_track;
    bool m_musicOn = false;
    std::optional<qint64> m_pausedPlace;
    qint64 m_lastPlace = -1; // the track's place in the last frame written
    std::vector<FadeIn> m_fadeIns; // in frame order; the first may be before the queue
    std::vector<Tail> m_tails;

    std::vector<Voice> m_voices;
    struct Held
    {
        int clip;
        qint64 askedMs;
    };
    std::vector<Held> m_held; // in the order asked for
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
};

// A raised cosine from 0 to 1 over `length` steps: no corner at either end.
double rampUp(qint64 step, qint64 length);

} // namespace platform
