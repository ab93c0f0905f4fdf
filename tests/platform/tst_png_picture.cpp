/*
 * Reads PNG pictures from the built-in resources and from disk, checking their sizes or that they
 * come back null, and searches the process's memory map for image-format plugins.
 */
#include "platform/png_picture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The game's own pictures are read without loading any image-format
// plugin: each one maps its library and decoders into the process.

namespace {

// Relies on Linux's list of mapped files; a list that cannot be opened counts as no plugin.
bool anImagePluginIsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

class TestPngPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(assets); }
    void theGamesPicturesLoadNoImagePlugin_data();
    void theGamesPicturesLoadNoImagePlugin();
    void aMissingOrDamagedFileGivesNoPicture();
};

void TestPngPicture::theGamesPicturesLoadNoImagePlugin_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("splash logo") << QStringLiteral(":/assets/splash_logo.png") << QSize(344, 128);
    QTest::newRow("About logo") << QStringLiteral(":/assets/about_logo.png") << QSize(195, 58);
    QTest::newRow("main window logo") << QStringLiteral(":/assets/logo.png") << QSize(240, 70);
}

void TestPngPicture::theGamesPicturesLoadNoImagePlugin()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // A plugin stays mapped once loaded, so this shows that the read below starts without one.
    QVERIFY(!anImagePluginIsLoaded());

    QCOMPARE(platform::readPngPicture(path).size(), size);
    QVERIFY(!anImagePluginIsLoaded());
}

void TestPngPicture::aMissingOrDamagedFileGivesNoPicture()
{
    QVERIFY(platform::readPngPicture(QStringLiteral(":/assets/none.png")).isNull());

    QTemporaryDir folder;
    QFile damaged(folder.filePath(QStringLiteral("cut.png")));
    QFile whole(QStringLiteral(":/assets/logo.png"));
    QVERIFY(whole.open(QIODevice::ReadOnly) && damaged.open(QIODevice::WriteOnly));
    // 100 bytes still cover the 8-byte signature and 25-byte IHDR chunk, so the file begins as a
    // valid PNG and breaks off later.
    damaged.write(whole.readAll().left(100));
    // Flushes the buffered bytes to disk before the file is read back by name.
    damaged.close();
    QVERIFY(platform::readPngPicture(damaged.fileName()).isNull());
}

QTEST_GUILESS_MAIN(TestPngPicture)
#include "tst_png_picture.moc"
