#pragma once

#include "platform/audio_output.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform {

// The sound engine, made the first time sound is wanted: a game played in
// silence never loads the sound libraries. Whether there is a device is
// told from the sound server's presence while there is no engine, and by
// the engine, which asks the server for its output, once there is. No
// engine (a missing or broken module) counts as no device.
class SoundOnDemand : public AudioOutput
{
public:
    using EngineMaker = std::function<std::unique_ptr<AudioOutput>()>;

    explicit SoundOnDemand(EngineMaker makeEngine);
    ~SoundOnDemand() override;

    void prepare() override;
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
    AudioOutput *engine();
    void tell(std::function<void(bool present)> answer, bool present);

    EngineMaker m_makeEngine;
    bool m_engineTried = false;
    QObject m_guiThread; // answers are posted to it, never given from inside a call
    // The device check's answer, given again as "no device" should the
    // engine fail to come when sound is first wanted.
    std::function<void(bool present)> m_answer;
    std::unique_ptr<AudioOutput> m_engine;
    int m_effectsVolume = 1000;
};

// The sound engine from its module, the first of `candidates` that loads; no
// engine, with a warning, when none does.
std::unique_ptr<AudioOutput> loadSoundModule(const QStringList &candidates);

// Where the game's sound module is: beside the program in a build, and
// where the program's installation puts it.
QStringList soundModuleCandidates();

} // namespace platform
