#include "desktop/sound/sound_engine.h"
#include "desktop/sound/track_decoding.h"
#include "desktop/sound/track_reader.h"
#include "formats/track_loop.h"
#include "wave_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

// The music files the player takes and refuses: decoding a committed track
// from an awkward folder into a loop that repeats without a seam, loop notes
// that do not fit, and the reasons it gives for tracks it cannot play.
// Decoding needs no sound device; the waits are for the decoding's turns of
// the event loop.

using formats::LoopMarks;
using formats::LoopRange;
using platform::TrackDecoding;

namespace {

const QString kTrack = QStringLiteral("Side_Scroller-014_Level_6_-_Ice.mp3");
constexpr int kDecodeTimeout = 30000;

QString committedTrack()
{
    return QStringLiteral(ZONKO_SOURCE_DIR "/music/") + kTrack;
}

QByteArray frames16(std::initializer_list<qint16> samples)
{
    QByteArray bytes;
    for (qint16 s : samples)
        bytes.append(reinterpret_cast<const char *>(&s), 2);
    return bytes;
}

// MPEG 2.5 layer III frames of silence, 8 kHz mono at 8 kbit/s, 72 ms each.
QByteArray silentMp3(int seconds)
{
    QByteArray frame(72, '\0');
    frame[0] = char(0xff);
    frame[1] = char(0xe3);
    frame[2] = char(0x18);
    frame[3] = char(0xc0);
    return frame.repeated(seconds * 1000 / 72 + 1);
}

// The same silence, then a second of MPEG 2 frames at 16 kHz.
QByteArray mp3ChangingItsRate()
{
    QByteArray frame(36, '\0');
    frame[0] = char(0xff);
    frame[1] = char(0xf3);
    frame[2] = char(0x18);
    frame[3] = char(0xc0);
    return silentMp3(2) + frame.repeated(28);
}

// An ID3v2.3 tag of `bytes` bytes of user text frames.
QByteArray hugeTag(int bytes)
{
    QByteArray frames;
    const QByteArray text = QByteArray("\0NOTE\0", 6) + QByteArray(100, 'x');
    while (frames.size() + 10 + text.size() <= bytes) {
        const int size = int(text.size());
        frames += "TXXX";
        frames += char(size >> 24);
        frames += char(size >> 16);
        frames += char(size >> 8);
        frames += char(size);
        frames += QByteArray(2, '\0');
        frames += text;
    }
    QByteArray header("ID3\x03\0\0", 6);
    const int size = int(frames.size());
    for (int shift : {21, 14, 7, 0})
        header += char((size >> shift) & 0x7f);
    return header + frames;
}

QString writeFile(const QTemporaryDir &root, const QByteArray &bytes)
{
    const QString path = root.filePath(kTrack);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace

class MusicPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aTrackDecodesIntoItsMarkedLoopFromAnyFolder_data();
    void aTrackDecodesIntoItsMarkedLoopFromAnyFolder();
    void tracksThatCannotBeOpenedSayWhy();
    void filesThatAreNoMusicAreReportedOnceRead_data();
    void filesThatAreNoMusicAreReportedOnceRead();
    void loopNotesAreReadOnlyWhenTheyMakeSense_data();
    void loopNotesAreReadOnlyWhenTheyMakeSense();
    void marksThatDoNotFitTheTrackLoopTheWholeTrack_data();
    void marksThatDoNotFitTheTrackLoopTheWholeTrack();

private:
    QTemporaryDir m_runtime;
};

void MusicPlayerTest::initTestCase()
{
    // No sound server for these tests, not even the desktop's.
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    qputenv("PULSE_SERVER", QByteArray("unix:") + m_runtime.filePath(QStringLiteral("none")).toLocal8Bit());
}

void MusicPlayerTest::aTrackDecodesIntoItsMarkedLoopFromAnyFolder_data()
{
    QTest::addColumn<bool>("fileForTheTrack");
    QTest::newRow("decoded into a file") << true;
    // The cache folder cannot be made (a read-only home, a full disk).
    QTest::newRow("decoded as it plays") << false;
}

void MusicPlayerTest::aTrackDecodesIntoItsMarkedLoopFromAnyFolder()
{
    QFETCH(bool, fileForTheTrack);
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("it's a \"music\" folder ü"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(kTrack);
    QVERIFY(QFile::copy(committedTrack(), path));

    QTemporaryDir scratch;
    QFile inTheWay(root.filePath(QStringLiteral("a file")));
    QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    TrackDecoding decoding(path, fileForTheTrack ? scratch.path() : inTheWay.fileName() + QStringLiteral("/cache"));
    bool finished = false;
    QString error;
    decoding.onFinished = [&finished] { finished = true; };
    decoding.onFailed = [&error](const QString &why) { error = why; };
    decoding.start();
    QTRY_VERIFY_WITH_TIMEOUT(finished || !error.isEmpty(), kDecodeTimeout);
    QCOMPARE(error, QString());
    QVERIFY(decoding.loopMarks().has_value());
    const std::shared_ptr<const platform::TrackPlan> plan = decoding.plan();
    QCOMPARE(plan->loopFrames, decoding.loopMarks()->length);
    // In memory at most the loop's head, never the track; the file leaves
    // no name behind.
    QCOMPARE(bool(plan->pcm), fileForTheTrack);
    QCOMPARE(plan->head.size(),
             fileForTheTrack ? 0 : qsizetype(platform::TrackPlan::kHeadSeconds) * platform::kMixRate * 4);
    QCOMPARE(QDir(scratch.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());

    // Read on through the wrap and a second further: after the seam the
    // loop's first pass again, the head to the sample and the decoding that
    // goes on from it within the rounding of the decoder's arithmetic (to
    // the sample all through from a file).
    QString why;
    std::unique_ptr<platform::TrackReader> reader = platform::TrackReader::open(plan, why);
    QVERIFY2(reader, qPrintable(why));
    const qint64 past = qint64(platform::TrackPlan::kHeadSeconds + 1) * platform::kMixRate;
    const qint64 frames = plan->loopStart + plan->loopFrames + past;
    std::vector<qint16> pcm(std::size_t(frames) * 2);
    std::vector<qint64> places(static_cast<std::size_t>(frames));
    QVERIFY(reader->read(pcm.data(), frames, places.data()));
    const qint64 seam = plan->loopStart + plan->loopFrames;
    QCOMPARE(places[std::size_t(seam - 1)], seam - 1);
    QCOMPARE(places[std::size_t(seam)], plan->loopStart);
    const qint64 head = qint64(platform::TrackPlan::kHeadSeconds) * platform::kMixRate;
    int largest = 0;
    for (qint64 k = 0; k < past; ++k) {
        for (int channel = 0; channel < 2; ++channel) {
            const int again = pcm[std::size_t(seam + k) * 2 + channel];
            const int first = pcm[std::size_t(plan->loopStart + k) * 2 + channel];
            if (k < head)
                QCOMPARE(again, first);
            else
                largest = std::max(largest, std::abs(again - first));
        }
    }
    QVERIFY2(largest <= (fileForTheTrack ? 0 : 4), qPrintable(QString::number(largest)));
}

void MusicPlayerTest::tracksThatCannotBeOpenedSayWhy()
{
    QTemporaryDir root;
    platform::SoundEngine sound;
    const QString missing = root.filePath(QStringLiteral("music/") + kTrack);
    const QString missingReason = sound.openMusic(missing);
    QVERIFY(missingReason.contains(QStringLiteral("cannot be found")));
    QVERIFY(missingReason.contains(missing));

    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("music/") + kTrack)); // a folder by the track's name
    QVERIFY(sound.openMusic(missing).contains(QStringLiteral("cannot be read")));
}

void MusicPlayerTest::filesThatAreNoMusicAreReportedOnceRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("plays");
    QTest::addColumn<QString>("why"); // part of the reason given, if any

    QTest::newRow("no sound at all") << QByteArray(20000, 'x') << false << QString();
    QTest::newRow("a WAVE file") << waveFile(QVector<qint16>(8000, 1000), 1, 8000) << false << QString();
    QTest::newRow("ten minutes") << silentMp3(599) << true << QString();
    QTest::newRow("a rate that changes part-way") << mp3ChangingItsRate() << false << QStringLiteral("sample rate");
    QTest::newRow("longer than ten minutes") << silentMp3(601) << false << QStringLiteral("longer than 10 minutes");
    // Read on the game's thread, a tag of megabytes would hold the window.
    QTest::newRow("a tag of a megabyte") << hugeTag(1 << 20) + silentMp3(1) << false << QStringLiteral("tag is larger");
    QTest::newRow("a tag of a few kilobytes") << hugeTag(4000) + silentMp3(1) << true << QString();
}

void MusicPlayerTest::filesThatAreNoMusicAreReportedOnceRead()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, plays);
    QFETCH(QString, why);
    QTemporaryDir root;
    const QString path = writeFile(root, file);
    QVERIFY(!path.isEmpty());

    TrackDecoding decoding(path);
    bool finished = false;
    bool failed = false;
    decoding.onFinished = [&finished] { finished = true; };
    decoding.onFailed = [&failed](const QString &) { failed = true; };
    decoding.start();
    QTRY_VERIFY_WITH_TIMEOUT(finished || failed, kDecodeTimeout);
    QCOMPARE(finished, plays);
    if (plays)
        return;

    // Through the player, as the game shows it: the box's text.
    platform::SoundEngine sound;
    QString shown;
    sound.onMusicError = [&shown](const QString &reason) { shown = reason; };
    QCOMPARE(sound.openMusic(path), QString());
    sound.playMusicLooped();
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), kDecodeTimeout);
    QVERIFY2(shown.contains(QStringLiteral("cannot be played")) && shown.contains(why), qPrintable(shown));
}

void MusicPlayerTest::loopNotesAreReadOnlyWhenTheyMakeSense_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("read");

    QTest::newRow("the tracks' own") << "8192" << "1587600" << "44100" << true;
    QTest::newRow("lowest rate") << "0" << "1" << "8000" << true;
    QTest::newRow("rate too low") << "0" << "1" << "7999" << false;
    QTest::newRow("rate too high") << "0" << "1" << "192001" << false;
    QTest::newRow("no length") << "0" << "0" << "44100" << false;
    QTest::newRow("negative start") << "-1" << "10" << "44100" << false;
    QTest::newRow("not a number") << "x" << "10" << "44100" << false;
    QTest::newRow("missing") << "" << "10" << "44100" << false;
}

void MusicPlayerTest::loopNotesAreReadOnlyWhenTheyMakeSense()
{
    QFETCH(QString, start);
    QFETCH(QString, length);
    QFETCH(QString, rate);
    QFETCH(bool, read);
    QCOMPARE(formats::readLoopMarks(start, length, rate).has_value(), read);
}

void MusicPlayerTest::marksThatDoNotFitTheTrackLoopTheWholeTrack_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<int>("markRate");
    QTest::addColumn<int>("trackRate");
    QTest::addColumn<qint64>("loopStart");
    QTest::addColumn<qint64>("loopFrames");

    // Stereo: two silent frames, three sounding ones, one silent one. The
    // whole track loops without its silent ends.
    QTest::newRow("no marks") << qint64(-1) << qint64(0) << 0 << 44100 << qint64(2) << qint64(3);
    QTest::newRow("marks at another rate are scaled") << qint64(1) << qint64(2) << 22050 << 44100 << qint64(2)
                                                      << qint64(4);
    QTest::newRow("marks beyond the track") << qint64(4) << qint64(3) << 44100 << 44100 << qint64(2) << qint64(3);
    QTest::newRow("marks that would overflow a sum")
        << qint64(9000000000000000000) << qint64(9000000000000000000) << 44100 << 44100 << qint64(2) << qint64(3);
    QTest::newRow("a length past the end from a fitting start")
        << qint64(1) << qint64(9000000000000000000) << 8000 << 192000 << qint64(2) << qint64(3);
    QTest::newRow("a track rate out of range") << qint64(0) << qint64(6) << 44100 << 400000 << qint64(2)
                                               << qint64(3);
}

void MusicPlayerTest::marksThatDoNotFitTheTrackLoopTheWholeTrack()
{
    QFETCH(qint64, start);
    QFETCH(qint64, length);
    QFETCH(int, markRate);
    QFETCH(int, trackRate);
    QFETCH(qint64, loopStart);
    QFETCH(qint64, loopFrames);

    const QByteArray pcm = frames16({0, 0, 1, -2, 500, 0, 0, -300, 40, 40, 0, 3});
    const std::optional<LoopMarks> marks =
        start < 0 ? std::nullopt : std::optional<LoopMarks>(LoopMarks{start, length, markRate});
    const LoopRange loop = formats::loopRange(marks, pcm, 2, trackRate);
    QCOMPARE(loop.startFrame, loopStart);
    QCOMPARE(loop.frames, loopFrames);
}

QTEST_MAIN(MusicPlayerTest)
#include "tst_music_player.moc"
