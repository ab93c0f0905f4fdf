#include "desktop/sound/sound_engine.h"

#include "desktop/sound/music_player.h"
#include "desktop/sound/sound_logging.h"
#include "desktop/sound/sound_server.h"
#include "desktop/sound/sound_stream.h"
#include "formats/wave_image.h"

#include <QFile>

#include <chrono>
#include <thread>

namespace platform {

namespace {

// At the end the music's last fade is let play out, so that the game does
// not end on a click; never longer than this.
constexpr auto kLongestFinalFade = std::chrono::milliseconds(100);

// The clip of a resource as the mix plays it; empty when it is not plain PCM.
MixClip clipOf(int resource)
{
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(resource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray image = file.readAll();
    const formats::WaveImage wave = formats::readWaveImage(image);
    if (!wave.valid)
        return {};
    std::vector<float> mono;
    const int bytes = wave.bitsPerSample / 8;
    const qsizetype frameBytes = qsizetype(bytes) * wave.channels;
    const auto *data = reinterpret_cast<const uchar *>(image.constData() + wave.dataOffset);
    for (qsizetype at = 0; at + frameBytes <= wave.dataBytes; at += frameBytes) {
        float sum = 0;
        for (int c = 0; c < wave.channels; ++c) {
            const uchar *s = data + at + c * bytes;
            sum += bytes == 1 ? (float(s[0]) - 128.0f) / 128.0f : float(qint16(s[0] | s[1] << 8)) / 32768.0f;
        }
        mono.push_back(sum / float(wave.channels));
    }
    return MixClip(mono, wave.sampleRate);
}

// The clips in the order of the game's table.
std::vector<MixClip> gameClips()
{
    std::vector<MixClip> clips;
    for (const SoundEffectClip &clip : kSoundEffectClips)
        clips.push_back(clipOf(clip.resource));
    return clips;
}

} // namespace

SoundEngine::SoundEngine()
{
    SoundServer::Listener listener;
    listener.ready = [this](pa_context *context) {
        if (m_stream)
            m_stream->connected(context);
    };
    listener.lost = [this] {
        if (m_stream)
            m_stream->lost();
    };
    listener.firstAnswer = [this](bool present) {
        QMetaObject::invokeMethod(&m_guiThread, [this, present] { answered(present); }, Qt::QueuedConnection);
    };
    m_server = std::make_unique<SoundServer>(std::move(listener));
    SoundServer::Locked lock(*m_server);
    m_stream = std::make_unique<SoundStream>(m_server->api(), gameClips());
    // The server may have answered while the stream was being made.
    if (pa_context *context = m_server->readyContext())
        m_stream->connected(context);
    m_player = std::make_unique<MusicPlayer>(*m_server, *m_stream);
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
            if (!m_stream->fading())
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    m_player.reset();
    {
        // The library's thread lets go of the stream before it ends.
        SoundServer::Locked lock(*m_server);
        m_stream.reset();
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

void SoundEngine::playEffect(SoundEffect effect)
{
    int clip = 0;
    while (clip < int(std::size(kSoundEffectClips)) && kSoundEffectClips[clip].effect != effect)
        ++clip;
    if (clip == int(std::size(kSoundEffectClips))) {
        qCWarning(lcSound) << "no clip for sound effect" << int(effect);
        return;
    }
    SoundServer::Locked lock(*m_server);
    pa_context *context = m_server->readyContext();
    qCDebug(lcSound).nospace() << "effect " << kSoundEffectClips[clip].resource
                               << (context ? " played" : " skipped") << " at " << soundClockMicroseconds();
    if (context)
        m_stream->playEffect(context, clip);
}

void SoundEngine::setEffectsVolume(int volume)
{
    m_player->setEffectsVolume(volume);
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
