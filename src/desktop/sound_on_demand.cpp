/*
 * Stands in for the sound engine and makes it at the first call that needs it. Playback calls go
 * through engine(), which runs the maker once and remembers the outcome, whereas setting the
 * effects volume or checking for a device does not create an engine. Device answers made here are
 * posted by tell(), and loadSoundModule() builds an engine from a shared library.
 */
#include "desktop/sound_on_demand.h"

#include "desktop/sound_server_presence.h"
#include "platform/logging.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace platform {

namespace {

// The module's one entry point; its number changes whenever AudioOutput does,
// so a module of another build is refused rather than called.
constexpr char kEntryPoint[] = "zonkoflarq_make_sound_v2";
using EntryPoint = AudioOutput *(*)();

} // namespace

SoundOnDemand::SoundOnDemand(EngineMaker makeEngine) : m_makeEngine(std::move(makeEngine)) {}

SoundOnDemand::~SoundOnDemand() = default;

AudioOutput *SoundOnDemand::engine()
{
    if (m_engineTried)
        return m_engine.get();
    // Set before the maker runs, so a failure is final for this object and later calls get null at
    // once.
    m_engineTried = true;
    m_engine = m_makeEngine();
    // An earlier check may have said yes on the server's presence alone, so that answer is now
    // taken back.
    if (!m_engine) {
        if (m_answer)
            tell(m_answer, false);
        return nullptr;
    }
    m_engine->setEffectsVolume(m_effectsVolume);
    // The handler is looked up when an error comes, so it can be set or replaced after the engine
    // is made.
    m_engine->onMusicError = [this](const QString &reason) {
        if (onMusicError)
            onMusicError(reason);
    };
    return m_engine.get();
}

void SoundOnDemand::tell(std::function<void(bool present)> answer, bool present)
{
    // Being tied to m_guiThread, an answer still waiting is dropped when this object is destroyed.
    QMetaObject::invokeMethod(&m_guiThread, [answer = std::move(answer), present] { answer(present); },
                              Qt::QueuedConnection);
}

void SoundOnDemand::prepare()
{
    // Without a server the sound items are off for the run: nothing to load.
    if (soundServerPresent())
        engine();
}

void SoundOnDemand::checkOutputDevice(std::function<void(bool present)> answer)
{
    m_answer = answer;
    if (m_engine && soundServerPresent()) {
        m_engine->checkOutputDevice(std::move(answer));
        return;
    }
    // Reached without an engine or without a server. An untried engine with a server present
    // counts as a device; one that failed, or a server that has gone, does not.
    tell(std::move(answer), soundServerPresent() && !m_engineTried);
}

void SoundOnDemand::playEffect(SoundEffect effect)
{
    if (AudioOutput *sound = engine())
        sound->playEffect(effect);
}

void SoundOnDemand::setEffectsVolume(int volume)
{
    // Kept for the engine: a level alone is no reason to load it.
    m_effectsVolume = volume;
    if (m_engine)
        m_engine->setEffectsVolume(volume);
}

QString SoundOnDemand::openMusic(const QString &path)
{
    // No engine is no device: the sound items go off, without a message.
    AudioOutput *sound = engine();
    return sound ? sound->openMusic(path) : QString();
}

void SoundOnDemand::closeMusic()
{
    if (AudioOutput *sound = engine())
        sound->closeMusic();
}

void SoundOnDemand::setMusicVolume(int volume)
{
    // Unlike the effects level, this one is not remembered here, so it needs the engine to receive
    // it.
    if (AudioOutput *sound = engine())
        sound->setMusicVolume(volume);
}

void SoundOnDemand::playMusicLooped()
{
    if (AudioOutput *sound = engine())
        sound->playMusicLooped();
}

void SoundOnDemand::stopMusic()
{
    if (AudioOutput *sound = engine())
        sound->stopMusic();
}

void SoundOnDemand::pauseMusic()
{
    if (AudioOutput *sound = engine())
        sound->pauseMusic();
}

void SoundOnDemand::resumeMusic()
{
    if (AudioOutput *sound = engine())
        sound->resumeMusic();
}

std::unique_ptr<AudioOutput> loadSoundModule(const QStringList &candidates)
{
    // Reasons are collected per candidate and logged only if all fail, so a miss on the first path
    // stays quiet when the second loads.
    QStringList failures;
    for (const QString &path : candidates) {
        if (!QFileInfo::exists(path)) {
            failures << path + QStringLiteral(": not there");
            continue;
        }
        // Never unloaded: the engine's threads and callbacks live in it.
        QLibrary module(path);
        if (!module.load()) {
            failures << module.errorString();
            continue;
        }
        // The cast is unchecked: the exported function must take nothing and return an AudioOutput
        // pointer, which the caller then owns.
        const auto make = reinterpret_cast<EntryPoint>(module.resolve(kEntryPoint));
        if (!make) {
            failures << path + QStringLiteral(": no ") + QLatin1String(kEntryPoint);
            continue;
        }
        qCDebug(lcSoundLoading) << "sound engine loaded from" << path;
        return std::unique_ptr<AudioOutput>(make());
    }
    qCWarning(lcSoundLoading).noquote() << "no sound: the sound engine did not load:" << failures.join(QStringLiteral("; "));
    return nullptr;
}

QStringList soundModuleCandidates()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral("zonkoflarq_sound.so");
    // The order matters, as the first module that loads and has the entry point wins. The macro
    // must be a string literal, since it is joined to its neighbours at compile time, and is
    // relative to the program's folder.
    return {programFolder + QLatin1Char('/') + name,
            programFolder + QStringLiteral("/" ZONKO_MODULES_FROM_BIN "/") + name};
}

} // namespace platform
