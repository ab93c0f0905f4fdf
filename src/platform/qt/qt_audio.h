#pragma once

#include "platform/audio_output.h"

#include <memory>

namespace platform {

class ClipPlayer;
class MusicPlayer;

// The game's sound on Qt Multimedia. Nothing of the media framework is
// touched until the first question or sound, which never comes before the
// main window is on screen.
class QtAudio : public AudioOutput
{
public:
    QtAudio();
    ~QtAudio() override;

    void checkOutputDevice(std::function<void(bool present)> answer) override;
    void playEffect(int clip) override;
    QString openMusic(const QString &path) override;
    void closeMusic() override;
    void setMusicVolume(int volume) override;
    void playMusicLooped() override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;

private:
    ClipPlayer &clips();
    MusicPlayer &music();

    std::unique_ptr<ClipPlayer> m_clips;
    std::unique_ptr<MusicPlayer> m_music;
};

} // namespace platform
