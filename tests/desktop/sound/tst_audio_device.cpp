#include "desktop/qt_platform.h"
#include "desktop/sound/sound_engine.h"
#include "engine/form_vorn.h"
#include "scratch_store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cmath>

// The game's sound on a real sound server: a PulseAudio null sink that this
// test starts for itself, with what the sink plays recorded from its monitor.
// These tests listen in real time, so they wait on the clock; a busy machine
// slows the null sink down, so they ask how much was heard, not how fast.

using platform::SoundEngine;

namespace {

constexpr int kRate = 44100;
// Longer than any call on the game's thread may take, whatever the server does.
constexpr qint64 kDeadlineMs = 100;

QString fixture(const char *name)
{
    return QStringLiteral(ZONKO_SOURCE_DIR "/tests/desktop/sound/fixtures/") + QLatin1String(name);
}

// Loudness (RMS of the left channel, 0..1) of each 10 ms of a recording.
QVector<double> loudness(const QByteArray &recording)
{
    QVector<double> out;
    const auto *s = reinterpret_cast<const qint16 *>(recording.constData());
    const qsizetype frames = recording.size() / 4;
    constexpr int window = kRate / 100;
    for (qsizetype at = 0; at + window <= frames; at += window) {
        double sum = 0;
        for (int k = 0; k < window; ++k)
            sum += double(s[(at + k) * 2]) * s[(at + k) * 2];
        out << std::sqrt(sum / window) / 32768.0;
    }
    return out;
}

// The longest run of near-silent frames between the first and last sounding ones, in ms.
double longestSilenceMs(const QByteArray &recording)
{
    const auto *s = reinterpret_cast<const qint16 *>(recording.constData());
    const qsizetype frames = recording.size() / 4;
    auto sounding = [s](qsizetype i) { return std::abs(int(s[i * 2])) > 200; };
    qsizetype first = 0, last = frames - 1;
    while (first < frames && !sounding(first))
        ++first;
    while (last > first && !sounding(last))
        --last;
    qsizetype longest = 0, run = 0;
    for (qsizetype i = first; i <= last; ++i) {
        run = sounding(i) ? 0 : run + 1;
        longest = qMax(longest, run);
    }
    return longest * 1000.0 / kRate;
}

// The 10 ms windows louder than `floor`.
int soundingWindows(const QVector<double> &level, double floor)
{
    return int(std::count_if(level.begin(), level.end(), [floor](double l) { return l > floor; }));
}

qint64 millisecondsOf(const std::function<void()> &call)
{
    QElapsedTimer clock;
    clock.start();
    call();
    return clock.elapsed();
}

} // namespace

class AudioDeviceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void aTrackLoopsPastItsEndWithoutSilence();
    void aPauseKeepsThePlaceThatResumeGoesOnFrom();
    void aNewClipCutsOffTheOneSounding_data();
    void aNewClipCutsOffTheOneSounding();
    void aFrozenServerHoldsUpNeitherStartUpNorAPause();
    void aServerThatComesBackBringsEffectsAndMusicBack();
    void aServerThatAnswersLateIsHeardOnceItDoes();
    void musicEndedFromAMixerComesBackByItself();

private:
    bool startServer();
    void stopServer();
    void startRecording();
    QByteArray stopRecording();
    // Plays a committed track once it has been decoded.
    void playTrack(SoundEngine &sound, const char *name);

    QTemporaryDir m_runtime;
    QTemporaryDir m_files;
    QProcess m_server;
    QProcess m_recorder;
};

void AudioDeviceTest::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
        QSKIP("pulseaudio and parec are needed (scripts/install-deps.sh installs them)");

    // A private server: this process and its recorder find it through their
    // runtime folder, and no one else's server is disturbed.
    QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    qunsetenv("PULSE_SERVER");
    QVERIFY(startServer());
}

void AudioDeviceTest::cleanupTestCase()
{
    stopServer();
}

void AudioDeviceTest::cleanup()
{
    if (m_recorder.state() != QProcess::NotRunning) {
        m_recorder.kill();
        m_recorder.waitForFinished(5000);
    }
    if (m_server.state() != QProcess::NotRunning)
        ::kill(pid_t(m_server.processId()), SIGCONT);
}

bool AudioDeviceTest::startServer()
{
    const QString socket = m_runtime.filePath(QStringLiteral("pulse/native"));
    QFile::remove(socket); // left by a server that was killed
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(QStandardPaths::findExecutable(QStringLiteral("pulseaudio")),
                   {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--disable-shm=yes"), QStringLiteral("-n"), QStringLiteral("--log-level=0"),
                    QStringLiteral("--load=module-null-sink sink_name=nullsink"),
                    QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1")});
    if (!m_server.waitForStarted())
        return false;
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(socket) && clock.elapsed() < 10000)
        QTest::qWait(20);
    return QFile::exists(socket);
}

void AudioDeviceTest::stopServer()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(m_server.processId()), SIGCONT);
    m_server.terminate();
    if (!m_server.waitForFinished(5000))
        m_server.kill();
    m_server.waitForFinished(5000);
}

void AudioDeviceTest::startRecording()
{
    QFile::remove(m_files.filePath(QStringLiteral("recording.raw")));
    m_recorder.setStandardOutputFile(m_files.filePath(QStringLiteral("recording.raw")));
    m_recorder.start(QStandardPaths::findExecutable(QStringLiteral("parec")),
                     {QStringLiteral("--device=nullsink.monitor"), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
                      QStringLiteral("--latency-msec=10")});
    QVERIFY(m_recorder.waitForStarted());
    // Recording has begun once the recorder writes its first silence.
    const QString file = m_files.filePath(QStringLiteral("recording.raw"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(file).size() > 0, 10000);
    // An idle null sink renders in blocks of up to two seconds, so the
    // game's stream may only now get its first request: an effect asked
    // for before it does waits for it, and is dropped if that takes more
    // than 100 ms. Recording starts once the stream runs at its latency.
    QTest::qWait(300);
}

QByteArray AudioDeviceTest::stopRecording()
{
    QTest::qWait(300); // what is still in the server's buffers
    m_recorder.terminate();
    m_recorder.waitForFinished(5000);
    QFile file(m_files.filePath(QStringLiteral("recording.raw")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray recording = file.readAll();
    recording.truncate(recording.size() / 4 * 4);
    return recording;
}

void AudioDeviceTest::playTrack(SoundEngine &sound, const char *name)
{
    QString error;
    sound.onMusicError = [&error](const QString &reason) { error = reason; };
    QCOMPARE(sound.openMusic(fixture(name)), QString());
    sound.setMusicVolume(1000);
    sound.playMusicLooped();
    QTest::qWait(200); // decoding, then the stream's set-up
    QCOMPARE(error, QString());
}

void AudioDeviceTest::aTrackLoopsPastItsEndWithoutSilence()
{
    SoundEngine sound;
    startRecording();
    playTrack(sound, "tone.mp3"); // one second of a steady tone
    QTest::qWait(2500);
    sound.stopMusic();
    const QByteArray recording = stopRecording();

    // More than the second was heard: the loop came round, with no gap.
    QVERIFY2(soundingWindows(loudness(recording), 0.1) > 150,
             qPrintable(QString::number(soundingWindows(loudness(recording), 0.1))));
    QVERIFY2(longestSilenceMs(recording) < 5, qPrintable(QString::number(longestSilenceMs(recording))));
}

void AudioDeviceTest::aPauseKeepsThePlaceThatResumeGoesOnFrom()
{
    SoundEngine sound;
    startRecording();
    playTrack(sound, "rising.mp3"); // loudness rises from 10 % to 90 % over 3 s
    QTest::qWait(1000);
    sound.pauseMusic();
    QTest::qWait(600);
    sound.resumeMusic();
    QTest::qWait(600);
    sound.stopMusic();
    const QVector<double> level = loudness(stopRecording());

    // Sound, a silence, and sound again at the loudness it stopped at, not
    // at the track's quiet start.
    qsizetype start = 0;
    while (start < level.size() && level[start] < 0.02)
        ++start;
    qsizetype gap = start;
    while (gap < level.size() && level[gap] >= 0.02)
        ++gap;
    qsizetype again = gap;
    while (again < level.size() && level[again] < 0.02)
        ++again;
    QVERIFY(again + 3 < level.size());
    QVERIFY2(again - gap > 30, qPrintable(QString::number(again - gap))); // the pause, in 10 ms
    const double before = level[gap - 3];
    const double after = level[again + 3];
    QVERIFY2(std::abs(after - before) < 0.03, qPrintable(QStringLiteral("%1 %2").arg(before).arg(after)));
}

void AudioDeviceTest::aNewClipCutsOffTheOneSounding_data()
{
    QTest::addColumn<int>("betweenMs");
    QTest::newRow("a moment apart") << 250;
    // A landing click and a laser in the same tick.
    QTest::newRow("no wait") << 0;
}

void AudioDeviceTest::aNewClipCutsOffTheOneSounding()
{
    QFETCH(int, betweenMs);
    SoundEngine sound;
    startRecording();
    sound.playEffect(SoundEffect::Bomb); // about a second
    if (betweenMs > 0)
        QTest::qWait(betweenMs);
    sound.playEffect(SoundEffect::Click);
    QTest::qWait(1200);
    const QVector<double> level = loudness(stopRecording());

    qsizetype first = 0;
    while (first < level.size() && level[first] < 0.01)
        ++first;
    qsizetype last = level.size() - 1;
    while (last > first && level[last] < 0.01)
        --last;
    QVERIFY(first < level.size());
    // The bomb alone would have sounded for a second.
    QVERIFY2(last - first < 50, qPrintable(QString::number(last - first)));
}

void AudioDeviceTest::aFrozenServerHoldsUpNeitherStartUpNorAPause()
{
    {
        // Music sounding when the server stops answering.
        SoundEngine sound;
        playTrack(sound, "tone.mp3");
        QTest::qWait(300);
        ::kill(pid_t(m_server.processId()), SIGSTOP);
        QVERIFY(millisecondsOf([&] { sound.pauseMusic(); }) < kDeadlineMs);
        QVERIFY(millisecondsOf([&] { sound.resumeMusic(); }) < kDeadlineMs);
        QVERIFY(millisecondsOf([&] { sound.playEffect(SoundEffect::Click); }) < kDeadlineMs);
        QVERIFY(millisecondsOf([&] { sound.stopMusic(); }) < kDeadlineMs);
        QVERIFY(millisecondsOf([&] { sound.closeMusic(); }) < kDeadlineMs);
        QVERIFY(millisecondsOf([&] { sound.setMusicVolume(500); }) < kDeadlineMs);
    }

    // The game starting while the server is still frozen: the main window
    // shows and the event loop runs on; the sound items wait for an answer.
    QElapsedTimer clock;
    clock.start();
    platform::QtPlatform toolkit(scratchStorePath());
    toolkit.setSoundEngineMaker([] { return std::make_unique<SoundEngine>(); });
    FormVorn game(toolkit);
    game.Form_Load();
    toolkit.mainWindow().show();
    QTest::qWait(50);
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(game.m_bSoundEffects);
    ::kill(pid_t(m_server.processId()), SIGCONT);
}

void AudioDeviceTest::aServerThatComesBackBringsEffectsAndMusicBack()
{
    SoundEngine sound;
    playTrack(sound, "rising.mp3");
    // A null sink that was idle may hold a new stream for a second or two:
    // the server goes once the music has been heard for a while.
    bool heard = false;
    for (int tries = 0; !heard && tries < 10; ++tries) {
        startRecording();
        heard = soundingWindows(loudness(stopRecording()), 0.02) > 10;
    }
    QVERIFY2(heard, "no music before the server went");
    QTest::qWait(1000);
    m_server.kill();
    m_server.waitForFinished(5000);
    QTest::qWait(300);
    QVERIFY(startServer());
    startRecording();
    QTest::qWait(3000); // the engine finds the server again within this
    const QVector<double> music = loudness(stopRecording());
    // The music goes on where it was, not from the track's quiet start.
    qsizetype first = 0;
    while (first < music.size() && music[first] < 0.02)
        ++first;
    QVERIFY2(first + 3 < music.size(), "no music after the server came back");
    QVERIFY2(music[first + 3] > 0.2, qPrintable(QString::number(music[first + 3])));

    sound.stopMusic();
    QTest::qWait(300);
    startRecording();
    sound.playEffect(SoundEffect::Bomb);
    QTest::qWait(800);
    QVERIFY(soundingWindows(loudness(stopRecording()), 0.02) > 20);
}

// A mixer (or the server, its output gone) may end the music's stream while
// the connection stays.
void AudioDeviceTest::musicEndedFromAMixerComesBackByItself()
{
    SoundEngine sound;
    playTrack(sound, "rising.mp3");
    QTest::qWait(1000);
    QProcess list;
    list.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    QVERIFY(list.waitForFinished(5000));
    const QStringList lines = QString::fromLocal8Bit(list.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    // pactl 16 ends the stream, then says "No valid command specified" and
    // fails; only what is heard afterwards counts.
    for (const QString &line : lines)
        QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("kill-sink-input"), line.section(u'\t', 0, 0)});
    QTest::qWait(1000);
    startRecording();
    QTest::qWait(1000);
    QVERIFY(soundingWindows(loudness(stopRecording()), 0.02) > 20);
    sound.stopMusic();
}

// The game loads its engine once the server's socket is there; the server
// behind it may still be starting.
void AudioDeviceTest::aServerThatAnswersLateIsHeardOnceItDoes()
{
    m_server.kill();
    m_server.waitForFinished(5000);
    SoundEngine sound;
    QTest::qWait(500); // the first attempts find no server
    QVERIFY(startServer());
    QTest::qWait(2000);
    startRecording();
    sound.playEffect(SoundEffect::Bomb);
    QTest::qWait(800);
    QVERIFY(soundingWindows(loudness(stopRecording()), 0.02) > 20);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    AudioDeviceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_audio_device.moc"
