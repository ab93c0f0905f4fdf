/*
 * Tests music playback from files and from hand-made samples. The player tests put a file in a
 * temporary folder and call open(), which answers at once with a reason or, if it takes the file,
 * an empty string; the result of decoding follows through isDecoded() or onError as the event loop
 * turns. Decoded bytes are interleaved 16-bit samples, read back for comparison. The last two
 * tests need no player and check the wrapping stream and the choice of the loop.
 */
#include "platform/qt/looping_pcm.h"
#include "platform/qt/music_player.h"
#include "platform/track_loop.h"
#include "wave_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

// The real music player: decoding a committed track from an awkward folder
// into a loop that repeats without a seam, WAVE files taken as they stand,
// and the reasons it gives for tracks it cannot play. Decoding needs no
// sound device; the waits are for the decoding's turns of the event loop.

using platform::LoopingPcm;
using platform::MusicPlayer;

namespace {

const QString kTrack = QStringLiteral("Side_Scroller-014_Level_6_-_Ice.mp3");
constexpr int kDecodeTimeout = 30000;

QString committedTrack()
{
    return QStringLiteral(ZONKO_SOURCE_DIR "/music/") + kTrack;
}

// Packs samples in the machine's byte order with no header, two bytes each; the caller interleaves
// the channels, so {5, 5, 6, 6} makes two stereo frames in 8 bytes.
QByteArray frames16(std::initializer_list<qint16> samples)
{
    QByteArray bytes;
    for (qint16 s : samples)
        bytes.append(reinterpret_cast<const char *>(&s), 2);
    return bytes;
}

} // namespace

class MusicPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void aTrackDecodesIntoItsMarkedLoopFromAnyFolder();
    void tracksThatCannotBeOpenedSayWhy();
    void aFileThatIsNoMusicIsReportedOnceRead();
    void aWaveFileIsTakenAsItStands_data();
    void aWaveFileIsTakenAsItStands();
    void theLoopedStreamWrapsRoundWithoutAGap();
    void aTrackWithoutMarksLoopsWithoutItsSilentEnds();
};

void MusicPlayerTest::aTrackDecodesIntoItsMarkedLoopFromAnyFolder()
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("it's a \"music\" folder ü"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(kTrack);
    QVERIFY(QFile::copy(committedTrack(), path));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Only the first 4096 bytes are searched, so the marks must lie near the head of the file.
    const std::optional<platform::LoopMarks> marks = platform::readLoopMarks(file.read(4096));
    QVERIFY(marks.has_value());

    MusicPlayer player;
    QString error;
    player.onError = [&error](const QString &reason) { error = reason; };
    QCOMPARE(player.open(path), QString());
    // Waiting for either outcome ends the wait at once on a failure, and the comparison after it
    // then shows the reason.
    QTRY_VERIFY_WITH_TIMEOUT(player.isDecoded() || !error.isEmpty(), kDecodeTimeout);
    QCOMPARE(error, QString());

    const platform::LoopRange loop = player.loop();
    QCOMPARE(loop.frames, marks->length);
    // The decoded signal repeats with the loop's period around the seam:
    // the loop's last samples run on into its first ones.
    const auto *pcm = reinterpret_cast<const qint16 *>(player.decodedPcm().constData());
    const qint64 decodedFrames = player.decodedPcm().size() / 4;
    // The comparison reads up to 2048 frames past the loop's end; without this check it could run
    // beyond the buffer.
    QVERIFY(loop.startFrame + loop.frames + 2048 <= decodedFrames);
    double difference = 0, signal = 0;
    for (qint64 k = -2048; k < 2048; ++k) {
        for (int channel = 0; channel < 2; ++channel) {
            const double here = pcm[(loop.startFrame + k + loop.frames) * 2 + channel];
            const double there = pcm[(loop.startFrame + k) * 2 + channel];
            difference += (here - there) * (here - there);
            signal += here * here;
        }
    }
    QVERIFY(signal > 0);
    // The error is relative: summed squares of 1 against 400 give 0.05 and pass. Lossy decoding
    // rules out asking for an exact match.
    QVERIFY2(std::sqrt(difference / signal) < 0.1, qPrintable(QString::number(std::sqrt(difference / signal))));

    // Opening the same file again needs no second decoding.
    player.close();
    QCOMPARE(player.open(path), QString());
    // Checked with no wait in between, so the result must be there as soon as open() returns.
    QVERIFY(player.isDecoded());
}

void MusicPlayerTest::tracksThatCannotBeOpenedSayWhy()
{
    QTemporaryDir root;
    MusicPlayer player;
    const QString missing = root.filePath(QStringLiteral("music/") + kTrack);
    const QString missingReason = player.open(missing);
    QVERIFY(missingReason.contains(QStringLiteral("cannot be found")));
    QVERIFY(missingReason.contains(missing));

    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("music/") + kTrack)); // a folder by the track's name
    QVERIFY(player.open(missing).contains(QStringLiteral("cannot be read")));
    QVERIFY(!player.isDecoded());
}

void MusicPlayerTest::aFileThatIsNoMusicIsReportedOnceRead()
{
    QTemporaryDir root;
    const QString path = root.filePath(kTrack);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(20000, 'x'));
    file.close();

    MusicPlayer player;
    QString error;
    player.onError = [&error](const QString &reason) { error = reason; };
    // The file can be read, so open() takes it; that it holds no music shows only in decoding.
    QCOMPARE(player.open(path), QString());
    // Asked to play before decoding is done, the player must stay silent once that fails.
    player.playLooped();
    QTRY_VERIFY_WITH_TIMEOUT(!error.isEmpty(), kDecodeTimeout);
    QVERIFY(error.contains(QStringLiteral("cannot be played")));
    QVERIFY(!player.isDecoded());
    QVERIFY(!player.isSounding());
}

void MusicPlayerTest::aWaveFileIsTakenAsItStands_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("pcm"); // empty: refused
    QTest::addColumn<int>("rate");

    QTest::newRow("stereo") << waveFile({1, -1, 2, -2, 3, -3}, 2, 22050) << frames16({1, -1, 2, -2, 3, -3})
                            << 22050;
    QTest::newRow("mono, to both sides") << waveFile({5, 6}, 1, 8000) << frames16({5, 5, 6, 6}) << 8000;
    QTest::newRow("8-bit") << waveFile({5, 6}, 1, 8000, 8) << QByteArray() << 0;
    // Four 16-bit samples take 8 bytes; cutting off 5 leaves 3, not even one whole stereo frame.
    QTest::newRow("cut inside its data") << waveFile({5, 6, 7, 8}, 2, 8000).chopped(5) << QByteArray() << 0;
}

void MusicPlayerTest::aWaveFileIsTakenAsItStands()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, pcm);
    QFETCH(int, rate);
    QTemporaryDir root;
    const QString path = root.filePath(kTrack);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();

    MusicPlayer player;
    QString error;
    player.onError = [&error](const QString &reason) { error = reason; };
    QCOMPARE(player.open(path), QString());
    QTRY_VERIFY_WITH_TIMEOUT(player.isDecoded() || !error.isEmpty(), kDecodeTimeout);
    if (pcm.isEmpty()) {
        QVERIFY(error.contains(QStringLiteral("cannot be played")));
        QVERIFY(!player.isDecoded());
        return;
    }
    QCOMPARE(error, QString());
    QCOMPARE(player.decodedPcm(), pcm);
    QCOMPARE(player.format().sampleRate(), rate);
}

void MusicPlayerTest::theLoopedStreamWrapsRoundWithoutAGap()
{
    // Two frames of lead-in, then a loop of three mono frames.
    const QByteArray pcm = frames16({9, 9, 1, 2, 3});
    // Offsets are in bytes: the loop starts at byte 4, is 6 long, and reading begins 2 bytes into
    // it, at the sample 2. Ten bytes give 2, 3, then wrap to 1, 2, 3, and the next read goes on
    // from there.
    LoopingPcm stream(pcm, 4, 6, 2);
    QVERIFY(stream.open(QIODevice::ReadOnly));
    QCOMPARE(stream.read(10), frames16({2, 3, 1, 2, 3}));
    QCOMPARE(stream.read(4), frames16({1, 2}));
}

void MusicPlayerTest::aTrackWithoutMarksLoopsWithoutItsSilentEnds()
{
    // Stereo: two silent frames, three sounding ones, one silent one.
    const QByteArray pcm = frames16({0, 0, 1, -2, 500, 0, 0, -300, 40, 40, 0, 3});
    // (1, -2) and (0, 3) count as silence, so near zero is enough; (500, 0) and (0, -300) count as
    // sound, as one loud channel will do.
    const platform::LoopRange unmarked = platform::loopRange(std::nullopt, pcm, 2, 44100);
    QCOMPARE(unmarked.startFrame, qint64(2));
    QCOMPARE(unmarked.frames, qint64(3));

    // Marks at another rate are scaled; marks beyond the track are ignored.
    const platform::LoopRange scaled = platform::loopRange(platform::LoopMarks{1, 2, 22050}, pcm, 2, 44100);
    // Doubling the rate doubles both marks: start 1 becomes 2 and length 2 becomes 4, which just
    // fits the six frames.
    QCOMPARE(scaled.startFrame, qint64(2));
    QCOMPARE(scaled.frames, qint64(4));
    const platform::LoopRange beyond = platform::loopRange(platform::LoopMarks{4, 3, 44100}, pcm, 2, 44100);
    // 4 + 3 is 7, past the six frames, so the range comes from the silent ends again.
    QCOMPARE(beyond.startFrame, qint64(2));
    QCOMPARE(beyond.frames, qint64(3));
}

QTEST_MAIN(MusicPlayerTest)
#include "tst_music_player.moc"
