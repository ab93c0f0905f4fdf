/*
 * Checks the sound data itself rather than the playing of it. The clips are read from the
 * compiled-in resources through readWaveImage and compared with a table of formats and lengths,
 * and damaged copies of one clip must be refused. The tracks in the source folder are then decoded
 * whole, and their peaks are added to the loudest clip's, which ties the two limits below
 * together.
 */
#include "desktop/sound/track_decoding.h"
#include "formats/wave_image.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cstdlib>

// The game's five clips, as they are compiled into it: each a plain PCM
// WAVE image of exactly its format and length, and loud enough only that a
// clip over the music never reaches full scale.

namespace {

// The largest sample of a clip or a decoded track, as a share of full scale.
double peakOf(const QByteArray &samples, int bits)
{
    int peak = 0;
    // 8-bit WAVE samples are unsigned around 128, so they are centred and scaled to the 16-bit
    // range: byte 0 gives 128 * 256 = 32768, a peak of 1.0. 16-bit samples are signed already.
    if (bits == 8) {
        for (char c : samples)
            peak = std::max(peak, std::abs(int(quint8(c)) - 128) * 256);
    } else {
        const auto *s = reinterpret_cast<const qint16 *>(samples.constData());
        for (qsizetype i = 0; i < samples.size() / 2; ++i)
            peak = std::max(peak, std::abs(int(s[i])));
    }
    return peak / 32768.0;
}

// The two bounds work together: with a clip at 0.46 and music at 0.9, a track may peak at about
// 0.588 before the sum reaches 0.99.
constexpr double kLoudestClip = 0.46;
constexpr double kMusicVolume = 0.9;

} // namespace

// Stands outside the unnamed namespace because Q_INIT_RESOURCE declares a global function and
// cannot be used inside a namespace.
static void loadCompiledAssets()
{
    Q_INIT_RESOURCE(assets);
}

class SoundClipsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { loadCompiledAssets(); }
    void eachClipHasItsFormat_data();
    void eachClipHasItsFormat();
    void onlyPlainPcmIsPlayable();
    void noTrackUnderAClipReachesFullScale();
};

// dataBytes counts bytes, not samples: the laser's 21344 bytes are 10672 samples of 16 bits, about
// 0.48 s at 22050 Hz.
void SoundClipsTest::eachClipHasItsFormat_data()
{
    QTest::addColumn<int>("clip");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("dataBytes");
    QTest::newRow("101 click") << 101 << 44100 << 8 << 322;
    QTest::newRow("103 laser") << 103 << 22050 << 16 << 21344;
    QTest::newRow("104 laser chain") << 104 << 22050 << 16 << 25374;
    QTest::newRow("105 bomb") << 105 << 22050 << 16 << 43468;
    QTest::newRow("106 level completed") << 106 << 5500 << 8 << 3500;
}

void SoundClipsTest::eachClipHasItsFormat()
{
    QFETCH(int, clip);
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(int, dataBytes);

    QFile file(QStringLiteral(":/sounds/%1.wav").arg(clip));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray image = file.readAll();
    const formats::WaveImage wave = formats::readWaveImage(image);
    QVERIFY(wave.valid);
    QCOMPARE(wave.sampleRate, rate);
    QCOMPARE(wave.bitsPerSample, bits);
    QCOMPARE(wave.channels, 1);
    QCOMPARE(wave.dataBytes, qsizetype(dataBytes));
    // The samples must run to the very end of the image, with no chunk after them.
    QCOMPARE(wave.dataOffset + wave.dataBytes, image.size());

    // Not silence: the clip sounds.
    const QByteArray samples = image.mid(wave.dataOffset, wave.dataBytes);
    // The byte that stands for silence: the middle value 0x80 in unsigned 8-bit data, zero in
    // signed 16-bit data.
    const char quiet = bits == 8 ? char(0x80) : char(0);
    QVERIFY(samples.count(quiet) < samples.size() / 2);
    QVERIFY2(peakOf(samples, bits) <= kLoudestClip, qPrintable(QString::number(peakOf(samples, bits))));
}

void SoundClipsTest::onlyPlainPcmIsPlayable()
{
    QFile file(QStringLiteral(":/sounds/103.wav"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();

    QByteArray compressed = good;
    // Byte 20 follows the 12-byte RIFF header and the 8-byte head of the format chunk; plain PCM
    // has 1 there.
    compressed[20] = 2; // the format tag of ADPCM
    QVERIFY(!formats::readWaveImage(compressed).valid);
    QVERIFY(!formats::readWaveImage(good.left(good.size() - 1)).valid); // data runs past the end
    QVERIFY(!formats::readWaveImage(good.left(30)).valid);
    // The length is given because the text holds zero bytes, at which a plain C string would end.
    QVERIFY(!formats::readWaveImage(QByteArray("RIFF\0\0\0\0WAVE", 12)).valid);
}

void SoundClipsTest::noTrackUnderAClipReachesFullScale()
{
    const QDir music(QStringLiteral(ZONKO_SOURCE_DIR "/music"));
    const QStringList tracks = music.entryList({QStringLiteral("*.mp3")});
    // An exact count, so that a wrong or empty folder cannot pass by leaving the loop nothing to
    // check.
    QCOMPARE(tracks.size(), 9);
    for (const QString &name : tracks) {
        platform::TrackDecoding decoding(music.filePath(name));
        bool done = false;
        decoding.onFinished = [&done] { done = true; };
        // A failure ends the wait as well, instead of letting it run the full 30 seconds.
        decoding.onFailed = [&done](const QString &) { done = true; };
        decoding.start();
        QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
        QVERIFY(decoding.plan());
        const double peak = decoding.plan()->peak;
        // The lower bound catches a track that decoded to near silence, which would meet the upper
        // bound without proving anything.
        QVERIFY2(peak > 0.1 && kMusicVolume * peak + kLoudestClip < 0.99, qPrintable(name + QString::number(peak)));
    }
}

QTEST_GUILESS_MAIN(SoundClipsTest)
#include "tst_sound_clips.moc"
