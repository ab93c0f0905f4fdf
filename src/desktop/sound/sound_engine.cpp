#include "desktop/sound/sound_engine.h"

#include "desktop/sound/effect_cache.h"
#include "desktop/sound/music_output.h"
#include "desktop/sound/music_player.h"
#include "desktop/sound/sound_logging.h"
#include "desktop/sound/sound_server.h"

#include <QFile>

#include <chrono>
#include <thread>

namespace platform {

namespace {

constexpr int kClips[] = {101, 103, 104, 105, 106};
// At the end the music's last fade is let play out, so that the game does
// not end on a click; never longer than this.
constexpr auto kLongestFinalFade = std::chrono::milliseconds(100);

} // namespace

SoundEngine::SoundEngine() : m_effects(std::make_unique<EffectCache>())
{
    for (int clip : kClips) {
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(clip));
        if (file.open(QIODevice::ReadOnly))
            m_effects->add(clip, file.readAll());
    }
    SoundServer::Listener listener;
    listener.ready = [this](pa_context *context) {
        m_effects->upload(context);
        if (m_music)
            m_music->connected(context);
    };
    listener.lost = [this] {
        m_effects->forget();
        if (m_music)
            m_music->lost();
    };
    listener.firstAnswer = [this](bool present) {
        QMetaObject::invokeMethod(&m_guiThread, [this, present] { answered(present); }, Qt::QueuedConnection);
    };
    m_server = std::make_unique<SoundServer>(std::move(listener));
    SoundServer::Locked lock(*m_server);
    m_music = std::make_unique<MusicOutput>(m_server->api());
    m_player = std::make_unique<MusicPlayer>(*m_server, *m_music);
    m_player->onError = [this](const QString &reason) {
        if (onMusicError)
            onMusicError(reason);
    };
}

SoundEngine::~SoundEngine()
{
    const auto giveUpAt = std::chrono::steady_clock::now() + kLongestFinalFade;
    while (std::chrono::steady_clock::now() < giveUpAt) {
        {
            SoundServer::Locked lock(*m_server);
            if (!m_music || !m_music->fading())
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    m_player.reset();
    {
        // The library's thread lets go of the streams before it ends.
        SoundServer::Locked lock(*m_server);
        m_music.reset();
        m_effects->forget();
    }
    m_server.reset();
}

void SoundEngine::checkOutputDevice(std::function<void(bool present)> answer)
{
    // The answer comes from the event loop, so the main window is on
    // screen whatever the server does.
    if (m_present) {
        QMetaObject::invokeMethod(&m_guiThread, [answer = std::move(answer), present = *m_present] { answer(present); },
                                  Qt::QueuedConnection);
        return;
    }
    m_answer = std::move(answer);
}

void SoundEngine::answered(bool present)
{
    m_present = present;
    if (m_answer)
        std::exchange(m_answer, nullptr)(present);
}

void SoundEngine::playEffect(int clip)
{
    SoundServer::Locked lock(*m_server);
    pa_context *context = m_server->readyContext();
    qCDebug(lcSound).nospace() << "effect " << clip << (context ? " played" : " skipped") << " at "
                               << soundClockMicroseconds();
    if (context)
        m_effects->play(context, clip);
}

QString SoundEngine::openMusic(const QString &path)
{
    return m_player->open(path);
}

void SoundEngine::closeMusic()
{
    m_player->close();
}

void SoundEngine::setMusicVolume(int volume)
{
    m_player->setVolume(volume);
}

void SoundEngine::playMusicLooped()
{
    m_player->playLooped();
}

void SoundEngine::stopMusic()
{
    m_player->stop();
}

void SoundEngine::pauseMusic()
{
    m_player->pause();
}

void SoundEngine::resumeMusic()
{
    m_player->resume();
}

} // namespace platform
