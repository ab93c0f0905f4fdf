/*
 * Forwards each sound request to a clip player or a music player, both created on first use by
 * clips() and music(). Closing, stopping, pausing and resuming do nothing when no music player
 * exists yet, while opening, setting the volume and looping create one. Music errors travel back
 * through onMusicError.
 */
#include "platform/qt/qt_audio.h"

#include "platform/qt/clip_player.h"
#include "platform/qt/music_player.h"

#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTimer>

namespace platform {

QtAudio::QtAudio() = default;
QtAudio::~QtAudio() = default;

// The clip player is the timer's context object, so it is created here, and the answer is dropped
// if it is destroyed first.
void QtAudio::checkOutputDevice(std::function<void(bool present)> answer)
{
    // Asked while the main window is being loaded: the answer waits for the
    // event loop, so finding the devices does not hold up the first window.
    QTimer::singleShot(0, &clips(), [answer = std::move(answer)] {
        answer(!QMediaDevices::audioOutputs().isEmpty());
    });
}

void QtAudio::playEffect(int clip)
{
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(clip));
    if (file.open(QIODevice::ReadOnly))
        clips().play(file.readAll());
}

QString QtAudio::openMusic(const QString &path)
{
    return music().open(path);
}

void QtAudio::closeMusic()
{
    if (m_music)
        m_music->close();
}

void QtAudio::setMusicVolume(int volume)
{
    music().setVolume(volume);
}

void QtAudio::playMusicLooped()
{
    music().playLooped();
}

void QtAudio::stopMusic()
{
    if (m_music)
        m_music->stop();
}

void QtAudio::pauseMusic()
{
    if (m_music)
        m_music->pause();
}

void QtAudio::resumeMusic()
{
    if (m_music)
        m_music->resume();
}

ClipPlayer &QtAudio::clips()
{
    if (!m_clips)
        m_clips = std::make_unique<ClipPlayer>();
    return *m_clips;
}

MusicPlayer &QtAudio::music()
{
    if (!m_music) {
        m_music = std::make_unique<MusicPlayer>();
        // onMusicError is read when an error arrives, so it may be set after the player is made.
        m_music->onError = [this](const QString &reason) {
            if (onMusicError)
                onMusicError(reason);
        };
    }
    return *m_music;
}

} // namespace platform
