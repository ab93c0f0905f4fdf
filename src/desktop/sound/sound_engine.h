#pragma once

#include "platform/audio_output.h"

#include <QObject>

#include <memory>
#include <optional>

namespace platform {

class MusicPlayer;
class SoundServer;
class SoundStream;

// The game's sound on the desktop's sound server: the clips and the music
// mixed by the game onto one stream, on one connection that comes back by
// itself when the server does. No call waits for the server.
class SoundEngine : public AudioOutput
{
public:
    SoundEngine();
    ~SoundEngine() override;

    void checkOutputDevice(std::function<void(bool present)> answer) override;
    void playEffect(SoundEffect effect) override;
    void setEffectsVolume(int volume) override;
    QString openMusic(const QString &path) override;
    void closeMusic() override;
    void setMusicVolume(int volume) override;
    void playMusicLooped() override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;

private:
    void answered(bool present);

    QObject m_guiThread; // answers from the server's thread are posted to it
    std::unique_ptr<SoundServer> m_server;
    std::unique_ptr<SoundStream> m_stream;
    std::unique_ptr<MusicPlayer> m_player;
    std::optional<bool> m_present;
    std::function<void(bool present)> m_answer;
};

} // namespace platform
