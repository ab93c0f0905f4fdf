#pragma once

#include "platform/sound_effect.h"

#include <QString>

#include <functional>

namespace platform {

// The game's sound: short clips from its own resources, and one looping
// music track at a time. Every call returns at once; the sound itself plays
// on while the game goes on.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;

    // Sound is wanted (at start-up, or an item turned on): an output that
    // makes its engine on first use makes it now, so the first clip is on time.
    virtual void prepare() {}

    // Finds out whether there is a sound output to play on: a sound server
    // with an output device, as far as can be told without waiting for it.
    // The answer comes from the event loop, never from inside the call.
    virtual void checkOutputDevice(std::function<void(bool present)> answer) = 0;

    // Plays the effect's clip, cutting off the clip still sounding. A clip
    // that cannot play is skipped.
    virtual void playEffect(SoundEffect effect) = 0;
    // The effects' loudness, 0 (silent) to 1000 (the clips as made).
    virtual void setEffectsVolume(int volume) = 0;

    // Opens a track file, closing the one open before. Returns an empty
    // text, or the reason the track cannot be opened.
    virtual QString openMusic(const QString &path) = 0;
    virtual void closeMusic() = 0;
    // 0 (silent) to 1000 (full).
    virtual void setMusicVolume(int volume) = 0;
    // Plays the open track from its beginning, looped until stopped.
    virtual void playMusicLooped() = 0;
    // Stops the track and rewinds it; it stays open.
    virtual void stopMusic() = 0;
    // Pause keeps the place that resume goes on from.
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;

    // A track that opened but turned out to be unplayable while being read.
    std::function<void(const QString &reason)> onMusicError;
};

} // namespace platform
