/*
 * Checks where findMusicFile and musicFolders look for music. Each test runs with a fresh
 * temporary folder as the current directory, so the expected paths can be built from that folder.
 */
#include "desktop/files/data_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The music is found under the current directory as always; an installed
// game also finds its own copy from wherever it is started.

class TestDataFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aTrackUnderTheCurrentDirectoryComesFirst();
    void aTrackFoundNowhereIsLookedForUnderTheCurrentDirectory();
    void theInstalledFolderLiesBesideTheProgram();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_savedDir;
};

void TestDataFiles::init()
{
    m_savedDir = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(m_dir->path());
}

void TestDataFiles::cleanup()
{
    // Leaves the temporary folder before it is deleted, so the process never stands in a directory
    // that is gone.
    QDir::setCurrent(m_savedDir);
    m_dir.reset();
}

void TestDataFiles::aTrackUnderTheCurrentDirectoryComesFirst()
{
    QDir(m_dir->path()).mkdir(QStringLiteral("music"));
    QFile track(m_dir->filePath(QStringLiteral("music/intro.mp3")));
    // Opening for writing creates the file; an empty one will do, as only its presence counts.
    QVERIFY(track.open(QIODevice::WriteOnly));
    track.close();

    QCOMPARE(findMusicFile(QStringLiteral("intro.mp3")),
             m_dir->filePath(QStringLiteral("music/intro.mp3")));
}

void TestDataFiles::aTrackFoundNowhereIsLookedForUnderTheCurrentDirectory()
{
    // A track that exists nowhere still yields a path, the one under the current directory, rather
    // than an empty string.
    QCOMPARE(findMusicFile(QStringLiteral("no-such-track.mp3")),
             m_dir->filePath(QStringLiteral("music/no-such-track.mp3")));
}

void TestDataFiles::theInstalledFolderLiesBesideTheProgram()
{
    // Installed as <prefix>/bin/zonkoflarq with <prefix>/share/zonkoflarq/music.
    const QString expected = QDir::cleanPath(QCoreApplication::applicationDirPath()
                                             + QStringLiteral("/../share/zonkoflarq/music"));
    // cleanPath folds the "..": a program in /usr/bin expects /usr/share/zonkoflarq/music.
    QVERIFY2(musicFolders().contains(expected), qPrintable(musicFolders().join(u' ')));
}

QTEST_GUILESS_MAIN(TestDataFiles)
#include "tst_data_files.moc"
