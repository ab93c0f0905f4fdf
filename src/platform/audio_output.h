#pragma once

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

    // Finds out whether there is a sound output device at all. The answer
    // may come later (once the event loop runs), but always before any sound.
    virtual void checkOutputDevice(std::function<void(bool present)> answer) = 0;

    // Plays clip number `clip` of the game's sounds (":/sounds/<clip>.wav"),
    // cutting off the clip still sounding. A clip that cannot play is skipped.
    virtual void playEffect(int clip) = 0;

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
