#include "platform/wave_image.h"

#include <QFile>
#include <QtTest>

// The game's five clips, as they are compiled into it: each a plain PCM
// WAVE image of exactly its format and length.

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
};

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
    const platform::WaveImage wave = platform::readWaveImage(image);
    QVERIFY(wave.valid);
    QCOMPARE(wave.sampleRate, rate);
    QCOMPARE(wave.bitsPerSample, bits);
    QCOMPARE(wave.channels, 1);
    QCOMPARE(wave.dataBytes, qsizetype(dataBytes));
    QCOMPARE(wave.dataOffset + wave.dataBytes, image.size());

    // Not silence: the clip sounds.
    const QByteArray samples = image.mid(wave.dataOffset, wave.dataBytes);
    const char quiet = bits == 8 ? char(0x80) : char(0);
    QVERIFY(samples.count(quiet) < samples.size() / 2);
}

void SoundClipsTest::onlyPlainPcmIsPlayable()
{
    QFile file(QStringLiteral(":/sounds/103.wav"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();

    QByteArray compressed = good;
    compressed[20] = 2; // the format tag of ADPCM
    QVERIFY(!platform::readWaveImage(compressed).valid);
    QVERIFY(!platform::readWaveImage(good.left(good.size() - 1)).valid); // data runs past the end
    QVERIFY(!platform::readWaveImage(good.left(30)).valid);
    QVERIFY(!platform::readWaveImage(QByteArray("RIFF\0\0\0\0WAVE", 12)).valid);
}

QTEST_GUILESS_MAIN(SoundClipsTest)
#include "tst_sound_clips.moc"
