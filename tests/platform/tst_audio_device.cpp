#include "platform/qt/clip_player.h"
#include "platform/qt/music_player.h"
#include "wave_file.h"

#include <QAudioDevice>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

// The real players on a real sound server: a PulseAudio null sink that this
// test starts for itself, with what the sink plays recorded from its monitor.
// These tests listen in real time, so they wait on the clock; a busy machine
// slows the null sink down, so they ask how much was heard, not how fast.

using platform::ClipPlayer;
using platform::MusicPlayer;

namespace {

constexpr int kRate = 44100;

// A stereo tone whose loudness rises from 10 % to 90 % over the track, so
// the loudness heard tells where in the track the player is.
QVector<qint16> risingTone(int frames, double hz)
{
    QVector<qint16> s;
    for (int i = 0; i < frames; ++i) {
        const double level = 0.1 + 0.8 * i / frames;
        const auto v = qint16(std::lround(level * 30000 * std::sin(2 * M_PI * hz * i / kRate)));
        s << v << v;
    }
    return s;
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

} // namespace

class AudioDeviceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void aTrackLoopsPastItsEndWithoutSilence();
    void aPauseClosesTheStreamAndResumeGoesOnFromThere();
    void aNewClipCutsOffTheOneSounding();

private:
    // A stereo WAVE track of the samples in the test's folder; empty if it
    // could not be written.
    QString writeTrack(const QString &name, const QVector<qint16> &stereo);
    void startRecording();
    QByteArray stopRecording();

    QTemporaryDir m_runtime;
    QTemporaryDir m_files;
    QProcess m_server;
    QProcess m_recorder;
};

void AudioDeviceTest::initTestCase()
{
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
    if (pulseaudio.isEmpty() || parec.isEmpty())
        QSKIP("pulseaudio and parec are needed (scripts/install-deps.sh installs them)");

    // A private server: this process and its recorder find it through their
    // runtime folder, and no one else's server is disturbed.
    QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    qunsetenv("PULSE_SERVER");
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(pulseaudio, {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                                QStringLiteral("--disable-shm=yes"), QStringLiteral("-n"),
                                QStringLiteral("--log-level=0"),
                                QStringLiteral("--load=module-null-sink sink_name=nullsink"),
                                QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1")});
    QVERIFY(m_server.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_runtime.filePath(QStringLiteral("pulse/native"))), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!QMediaDevices::defaultAudioOutput().isNull(), 10000);
}

void AudioDeviceTest::cleanupTestCase()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(5000);
    }
}

void AudioDeviceTest::cleanup()
{
    if (m_recorder.state() != QProcess::NotRunning) {
        m_recorder.kill();
        m_recorder.waitForFinished(5000);
    }
}

QString AudioDeviceTest::writeTrack(const QString &name, const QVector<qint16> &stereo)
{
    const QString path = m_files.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(waveFile(stereo, 2, kRate)) < 0)
        return QString();
    return path;
}

void AudioDeviceTest::startRecording()
{
    m_recorder.setStandardOutputFile(m_files.filePath(QStringLiteral("recording.raw")));
    m_recorder.start(QStandardPaths::findExecutable(QStringLiteral("parec")),
                     {QStringLiteral("--device=nullsink.monitor"), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
                      QStringLiteral("--latency-msec=10")});
    QVERIFY(m_recorder.waitForStarted());
    // Recording has begun once the recorder writes its first silence.
    const QFileInfo file(m_files.filePath(QStringLiteral("recording.raw")));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(file.filePath()).size() > 0, 10000);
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

void AudioDeviceTest::aTrackLoopsPastItsEndWithoutSilence()
{
    // A quarter-second tone of whole cycles, looped six times over.
    QVector<qint16> tone;
    for (int i = 0; i < kRate / 4; ++i) {
        const auto v = qint16(std::lround(16000 * std::sin(2 * M_PI * 440.0 * i / kRate)));
        tone << v << v;
    }
    const QString path = writeTrack(QStringLiteral("tone.wav"), tone);
    QVERIFY(!path.isEmpty());

    MusicPlayer player;
    QCOMPARE(player.open(path), QString());
    QTRY_VERIFY_WITH_TIMEOUT(player.isDecoded(), 10000);
    startRecording();
    player.playLooped();
    QVERIFY(player.isSounding());
    QTest::qWait(1500);
    player.stop();
    QVERIFY(!player.isSounding());
    const QByteArray recording = stopRecording();

    // More than the quarter second was heard: the loop came round.
    QVERIFY2(recording.size() > kRate * 4 / 2, qPrintable(QString::number(recording.size())));
    QVERIFY2(longestSilenceMs(recording) < 20, qPrintable(QString::number(longestSilenceMs(recording))));
}

void AudioDeviceTest::aPauseClosesTheStreamAndResumeGoesOnFromThere()
{
    const QString path = writeTrack(QStringLiteral("rising.wav"), risingTone(kRate * 3, 500));
    QVERIFY(!path.isEmpty());

    MusicPlayer player;
    QCOMPARE(player.open(path), QString());
    QTRY_VERIFY_WITH_TIMEOUT(player.isDecoded(), 10000);
    startRecording();
    player.playLooped();
    QTest::qWait(1000);
    player.pause();
    QVERIFY(!player.isSounding());
    QVERIFY(player.positionFrames() < kRate * 3 / 2); // no further than the clock allows
    QTest::qWait(600);
    player.resume();
    QVERIFY(player.isSounding());
    QTest::qWait(600);
    player.stop();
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
    QVERIFY(again < level.size());
    QVERIFY2(again - gap > 30, qPrintable(QString::number(again - gap))); // the pause, in 10 ms
    const double before = level[gap - 3];
    const double after = level[again + 3];
    QVERIFY2(std::abs(after - before) < 0.06, qPrintable(QStringLiteral("%1 %2").arg(before).arg(after)));
}

void AudioDeviceTest::aNewClipCutsOffTheOneSounding()
{
    // A steady mono tone of a second, then the game's own click.
    QVector<qint16> tone;
    for (int i = 0; i < 22050; ++i)
        tone << qint16(std::lround(16000 * std::sin(2 * M_PI * 300.0 * i / 22050)));
    QFile clickFile(QStringLiteral(":/sounds/101.wav"));
    QVERIFY(clickFile.open(QIODevice::ReadOnly));

    ClipPlayer clips;
    startRecording();
    clips.play(waveFile(tone, 1, 22050));
    QTest::qWait(250);
    clips.play(clickFile.readAll());
    QTest::qWait(1200);
    const QVector<double> level = loudness(stopRecording());

    qsizetype first = 0;
    while (first < level.size() && level[first] < 0.01)
        ++first;
    qsizetype last = level.size() - 1;
    while (last > first && level[last] < 0.01)
        --last;
    QVERIFY(first < level.size());
    // The tone alone would have sounded for a second.
    QVERIFY2(last - first < 50, qPrintable(QString::number(last - first)));
}

static void loadCompiledAssets()
{
    Q_INIT_RESOURCE(assets);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    loadCompiledAssets();
    AudioDeviceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_audio_device.moc"
