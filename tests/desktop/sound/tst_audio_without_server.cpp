#include "desktop/qt_platform.h"
#include "desktop/sound/sound_engine.h"
#include "engine/form_vorn.h"
#include "scratch_store.h"

#include <QTemporaryDir>
#include <QtTest>

// With no sound server to reach there is no output device: the game learns
// so once its event loop runs and turns effects and music off for the run.

class AudioWithoutServerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theDeviceCheckAnswersNo();
    void theGameTurnsSoundAndMusicOff();

private:
    QTemporaryDir m_runtime;
};

void AudioWithoutServerTest::initTestCase()
{
    // Before the sound engine looks for a server for the first time.
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    qputenv("PULSE_SERVER", QByteArray("unix:") + m_runtime.filePath(QStringLiteral("none")).toLocal8Bit());
}

void AudioWithoutServerTest::theDeviceCheckAnswersNo()
{
    platform::SoundEngine audio;
    int answers = 0;
    bool present = true;
    audio.checkOutputDevice([&](bool answer) {
        ++answers;
        present = answer;
    });
    QCOMPARE(answers, 0); // not while the window is being loaded
    QTRY_COMPARE(answers, 1);
    QVERIFY(!present);

    // Sounds without a device are skipped, quietly.
    audio.playEffect(SoundEffect::Click);
    audio.setMusicVolume(900);
}

void AudioWithoutServerTest::theGameTurnsSoundAndMusicOff()
{
    platform::QtPlatform toolkit(scratchStorePath());
    FormVorn game(toolkit);
    game.Form_Load();
    game.m_bSoundEffects = true;
    game.m_bMusic = true;
    game.CheckAudioDevice();
    QTRY_VERIFY(!game.m_bSoundEffects && !game.m_bMusic);
}

QTEST_MAIN(AudioWithoutServerTest)
#include "tst_audio_without_server.moc"
