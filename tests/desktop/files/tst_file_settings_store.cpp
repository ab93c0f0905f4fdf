/*
 * Runs FileSettingsStore against real files in a temporary folder that is new for every test and
 * row. The pattern is mostly the same: prepare the disk, load, set a value, save, then compare the
 * exact bytes on disk and look for leftovers beside the store. The load matters, since a store
 * that was not read refuses to save. Much of the rest holds the store to one rule: whatever it
 * cannot read or write, the player's earlier data stays on disk, in place or in a kept copy. It
 * needs a POSIX system for its size limits, pipes, links and modes.
 */
#include "desktop/files/file_settings_store.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::FileSettingsStore;

namespace {

// A file that cannot be opened gives a marker text instead of an empty array, so a missing file is
// not mistaken for an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Files in the store's folder, the store's own name left out.
QStringList othersBeside(const QString &path)
{
    // Hidden entries are listed too, so that a temporary or lock file with a leading dot would
    // also be noticed.
    QStringList names = QFileInfo(path).dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.removeAll(QFileInfo(path).fileName());
    return names;
}

// Writing beyond this many bytes fails, as on a full disk, while it is in force.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Exceeding the limit raises SIGXFSZ, which ends the process by default. Once it is
        // ignored, the write fails with an error that the store can report.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Only the soft limit is lowered; the hard one stays, so the destructor may raise the soft
        // limit again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

class FileSettingsStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void theFirstSaveCreatesTheFolderAndTheFile();
    void aStoreReadsBackWhatWasSaved();
    void aDamagedFileIsKeptBesideTheNewOne_data();
    void aDamagedFileIsKeptBesideTheNewOne();
    void aFolderInThePlaceOfTheFileIsLeftAlone();
    void anUnreadableFileIsMovedAsideWhole();
    void aFailedSaveLeavesTheOldFile();
    void nothingIsWrittenBeforeTheStoreWasRead();
    void theUsersStoreLivesInTheConfigFolder();
    void theConfigFolderFollowsTheXdgRules_data();
    void theConfigFolderFollowsTheXdgRules();
    void aFailedSaveSaysWhereAndWhy_data();
    void aFailedSaveSaysWhereAndWhy();
    void aSaveMergesWhatAnotherCopySaved();
    void whatCannotBeAFileIsNeverWaitedFor_data();
    void whatCannotBeAFileIsNeverWaitedFor();
    void aLinkToAnotherFileIsMovedAsideNotWrittenThrough();
    void aNewStoreIsThePlayersAloneWhateverTheUmask();
    void aStoreTooLargeToReadBackIsNotWritten();
    void aFailureAtTheEndIsKeptForTheNextStart();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
};

void FileSettingsStoreTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // Only the temporary folder exists so far; the ZonkoFlarq folder in it is left for the store
    // or the test to create.
    m_path = m_folder->filePath(QStringLiteral("ZonkoFlarq/ZonkoFlarq.ini"));
}

void FileSettingsStoreTest::theFirstSaveCreatesTheFolderAndTheFile()
{
    FileSettingsStore store(m_path);
    // Loading where no file exists is no error: the store is empty and may be saved.
    store.load();
    QCOMPARE(store.value(QStringLiteral("Options"), QStringLiteral("Sound")), std::nullopt);
    store.setValue(QStringLiteral("Options"), QStringLiteral("Sound"), QStringLiteral("Yes"));
    QVERIFY(store.save());
    QCOMPARE(contents(m_path), QByteArray("[Options]\nSound=Yes\n"));
    QVERIFY(othersBeside(m_path).isEmpty());
}

void FileSettingsStoreTest::aStoreReadsBackWhatWasSaved()
{
    // Holds the characters that mean something in an INI file (equals sign, quotes, brackets,
    // semicolon, backslash, line break) and a letter beyond ASCII.
    const QString name = QStringLiteral("O'Neil = \"Bob\" [x]; 100%\\\nZoë");
    {
        // The first store is gone before the second one loads, so the name can only come from the
        // file.
        FileSettingsStore store(m_path);
        store.load();
        store.setValue(QStringLiteral("Scores"), QStringLiteral("Name1"), name);
        QVERIFY(store.save());
    }
    FileSettingsStore store(m_path);
    store.load();
    // Section and key are asked for in another case than they were written in: lookup ignores
    // case.
    QCOMPARE(store.value(QStringLiteral("scores"), QStringLiteral("NAME1")), name);
}

void FileSettingsStoreTest::aDamagedFileIsKeptBesideTheNewOne_data()
{
    QTest::addColumn<QByteArray>("damaged");
    // The length is given because of the zero bytes, and the literal is split because the E of ELF
    // would otherwise be read as part of the hex escape.
    QTest::newRow("binary junk") << QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00\xff", 10);
    // Sound=Yes is whole in this row, yet the test expects it not to be used: a damaged file
    // counts as empty altogether, not as far as it can be read.
    QTest::newRow("cut short") << QByteArray("[Options]\nSound=Yes\nMusic=N");
    QTest::newRow("not INI") << QByteArray("<settings sound=\"yes\"/>\n");
}

void FileSettingsStoreTest::aDamagedFileIsKeptBesideTheNewOne()
{
    QFETCH(QByteArray, damaged);
    write(m_path, damaged);

    FileSettingsStore store(m_path);
    store.load();
    // Read as an empty store, and kept at once, before anything is written.
    QCOMPARE(store.value(QStringLiteral("Options"), QStringLiteral("Sound")), std::nullopt);
    QCOMPARE(othersBeside(m_path).size(), 1);
    QVERIFY(store.keptCopy().startsWith(m_path + QStringLiteral(".damaged-")));
    QCOMPARE(contents(store.keptCopy()), damaged);

    store.setValue(QStringLiteral("Options"), QStringLiteral("Sound"), QStringLiteral("No"));
    QVERIFY(store.save());
    QCOMPARE(contents(m_path), QByteArray("[Options]\nSound=No\n"));
    QCOMPARE(contents(store.keptCopy()), damaged);

    // Damaged again at the next start: a second copy, the first one kept.
    write(m_path, damaged);
    // A third store object plays the next start. The new copy needs a name of its own, or it would
    // overwrite the first.
    FileSettingsStore again(m_path);
    again.load();
    QCOMPARE(othersBeside(m_path).size(), 2);
}

void FileSettingsStoreTest::aFolderInThePlaceOfTheFileIsLeftAlone()
{
    QVERIFY(QDir().mkpath(m_path));
    // With a file inside, the folder would lose something if the store removed or replaced it to
    // make room.
    write(m_path + QStringLiteral("/keep.txt"), "mine");

    FileSettingsStore store(m_path);
    store.load();
    store.setValue(QStringLiteral("Options"), QStringLiteral("Sound"), QStringLiteral("No"));
    QVERIFY(!store.save());
    QVERIFY(QFileInfo(m_path).isDir());
    QCOMPARE(contents(m_path + QStringLiteral("/keep.txt")), QByteArray("mine"));
}

void FileSettingsStoreTest::anUnreadableFileIsMovedAsideWhole()
{
    if (geteuid() == 0)
        QSKIP("every file can be read by root");
    write(m_path, "[Options]\nSound=No\n");
    // Write permission alone: the store cannot read the file but can still rename it, since
    // renaming depends on the rights of the folder.
    QVERIFY(QFile::setPermissions(m_path, QFileDevice::WriteOwner));

    FileSettingsStore store(m_path);
    store.load();
    QCOMPARE(store.value(QStringLiteral("Options"), QStringLiteral("Sound")), std::nullopt);
    store.setValue(QStringLiteral("Options"), QStringLiteral("Sound"), QStringLiteral("Yes"));
    QVERIFY(store.save());
    // The kept copy still has the permissions of the original, so the test must make it readable
    // before comparing.
    QVERIFY(QFile::setPermissions(store.keptCopy(), QFileDevice::ReadOwner));
    QCOMPARE(contents(store.keptCopy()), QByteArray("[Options]\nSound=No\n"));
}

void FileSettingsStoreTest::aFailedSaveLeavesTheOldFile()
{
    const QByteArray old = "[Options]\nSound=Yes\n";
    write(m_path, old);
    FileSettingsStore store(m_path);
    store.load();
    store.setValue(QStringLiteral("Scores"), QStringLiteral("Name1"), QString(200, QChar(u'x')));
    {
        // The old file takes 20 bytes and fits under 32; the new one, with its 200-letter name,
        // does not. The limit holds for the whole process, so the block ends it right after the
        // save.
        const FileSizeLimit fullDisk(32);
        QVERIFY(!store.save());
    }
    QCOMPARE(contents(m_path), old);
    QVERIFY(othersBeside(m_path).isEmpty()); // no half-written file left behind
}

void FileSettingsStoreTest::nothingIsWrittenBeforeTheStoreWasRead()
{
    write(m_path, "[Options]\nSound=Yes\nTheme=dark\n");
    FileSettingsStore store(m_path);
    // Set without a load. If this save went through, a file with the single key Sound would
    // replace the one that also holds Theme.
    store.setValue(QStringLiteral("Options"), QStringLiteral("Sound"), QStringLiteral("No"));
    QVERIFY(!store.save());
    QCOMPARE(contents(m_path), QByteArray("[Options]\nSound=Yes\nTheme=dark\n"));
}

void FileSettingsStoreTest::theUsersStoreLivesInTheConfigFolder()
{
    // The variable stays set for the rest of the run; the other tests hand their store a path and
    // do not depend on it.
    qputenv("XDG_CONFIG_HOME", m_folder->path().toUtf8());
    QCOMPARE(FileSettingsStore::userStorePath(), m_path);
}

void FileSettingsStoreTest::theConfigFolderFollowsTheXdgRules_data()
{
    QTest::addColumn<QString>("xdgConfigHome");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("folder");
    // The slash at the end is dropped, so that a file name can be added the same way in both
    // cases.
    QTest::newRow("XDG_CONFIG_HOME") << "/srv/cfg/" << "/home/ada" << "/srv/cfg";
    QTest::newRow("no XDG_CONFIG_HOME") << "" << "/home/ada" << "/home/ada/.config";
    // A relative one would make the store follow the working folder.
    QTest::newRow("a relative XDG_CONFIG_HOME is ignored") << "cfg" << "/home/ada" << "/home/ada/.config";
    QTest::newRow("a dot XDG_CONFIG_HOME is ignored") << "./" << "/home/ada" << "/home/ada/.config";
}

void FileSettingsStoreTest::theConfigFolderFollowsTheXdgRules()
{
    QFETCH(QString, xdgConfigHome);
    QFETCH(QString, home);
    QFETCH(QString, folder);
    // Both values are passed in, so the rules are tested without changing the environment.
    QCOMPARE(FileSettingsStore::configFolder(xdgConfigHome, home), folder);
}

void FileSettingsStoreTest::aFailedSaveSaysWhereAndWhy_data()
{
    // Each name in setUp selects a branch in the test below; reason is the system's own wording
    // for the error, looked for inside the store's message.
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a file where the folder belongs") << "file for folder" << "Not a directory";
    QTest::newRow("a folder where the store belongs") << "folder for store" << "Is a directory";
    // The link has no target, but its name is taken, so making a folder there fails with "File
    // exists".
    QTest::newRow("the folder a dangling link") << "dangling link" << "File exists";
    QTest::newRow("a full disk") << "full disk" << "File too large";
    QTest::newRow("a read-only folder") << "read-only" << "Permission denied";
}

void FileSettingsStoreTest::aFailedSaveSaysWhereAndWhy()
{
    QFETCH(QString, setUp);
    QFETCH(QString, reason);
    const QString folder = QFileInfo(m_path).absolutePath();
    QByteArray old;
    if (setUp == QLatin1String("file for folder")) {
        // The store is moved one level down, so that the folder it needs has the name of a plain
        // file.
        m_path = folder + QStringLiteral("/inner/ZonkoFlarq.ini");
        write(folder + QStringLiteral("/inner"), "not a folder");
    } else if (setUp == QLatin1String("folder for store")) {
        QVERIFY(QDir().mkpath(m_path));
    } else if (setUp == QLatin1String("dangling link")) {
        QVERIFY(QFile::link(m_folder->filePath(QStringLiteral("gone")), folder));
    } else {
        // Only the full disk and the read-only folder start with a good store; old stays empty
        // otherwise, and the check for unchanged contents at the end is skipped.
        old = "[Options]\nSound=Yes\n";
        write(m_path, old);
    }
    if (setUp == QLatin1String("read-only")) {
        if (geteuid() == 0)
            QSKIP("root writes into any folder");
        // The folder can still be entered and the store read, but no file can be created, renamed
        // or deleted in it.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    FileSettingsStore store(m_path);
    store.load();
    store.setValue(QStringLiteral("Scores"), QStringLiteral("Name1"), QString(200, QChar(u'x')));
    bool saved = true;
    if (setUp == QLatin1String("full disk")) {
        const FileSizeLimit fullDisk(32);
        saved = store.save();
    } else {
        saved = store.save();
    }
    // Restored before the first check, because a failed check returns at once and the temporary
    // folder could not be cleared while it is read-only.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QVERIFY(!saved);
    QVERIFY2(store.saveError().contains(reason), qPrintable(store.saveError()));
    // The message has to begin with the path that failed, which is not always the store itself but
    // lies within the temporary folder.
    QVERIFY2(store.saveError().startsWith(m_folder->path()), qPrintable(store.saveError()));
    if (!old.isEmpty()) {
        QCOMPARE(contents(m_path), old);
        QVERIFY(othersBeside(m_path).isEmpty());
    }
}

void FileSettingsStoreTest::aSaveMergesWhatAnotherCopySaved()
{
    // Both copies load before either saves, so this one knows nothing of the name that the other
    // writes next.
    FileSettingsStore mine(m_path);
    mine.load();
    FileSettingsStore other(m_path);
    other.load();
    other.setValue(QStringLiteral("Scores"), QStringLiteral("Name1"), QStringLiteral("Bob"));
    QVERIFY(other.save());

    std::optional<QString> seen;
    mine.setValue(QStringLiteral("Options"), QStringLiteral("Sound"), QStringLiteral("No"));
    // The callback receives the store as it is on disk at that moment and may still change values:
    // Name2 is set from the other copy's Name1 and goes out with this same save.
    QVERIFY(mine.saveMerging([&](const formats::StoreDocument &onDisk) {
        seen = onDisk.value(QStringLiteral("Scores"), QStringLiteral("Name1"));
        mine.setValue(QStringLiteral("Scores"), QStringLiteral("Name2"), *seen);
    }));
    // Also shows that the callback ran, since seen starts out empty.
    QCOMPARE(seen, QStringLiteral("Bob"));
    // The other copy's key stays: this one never changed it.
    QCOMPARE(contents(m_path), QByteArray("[Scores]\nName1=Bob\nName2=Bob\n\n[Options]\nSound=No\n"));
    QVERIFY(othersBeside(m_path).isEmpty()); // the lock is gone with the save
}

// A named pipe would hold the game up for good if it were opened as a file.
void FileSettingsStoreTest::whatCannotBeAFileIsNeverWaitedFor_data()
{
    QTest::addColumn<QString>("pipeAt");
    QTest::newRow("a named pipe at the store") << ".ini";
    QTest::newRow("a named pipe at the lock") << ".ini.lock";
}

void FileSettingsStoreTest::whatCannotBeAFileIsNeverWaitedFor()
{
    QFETCH(QString, pipeAt);
    // chopped(4) takes ".ini" off the store's path, and the row's ending then gives either the
    // store itself or its lock file.
    const QString pipe = m_path.chopped(4) + pipeAt;
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    FileSettingsStore store(m_path);
    store.load();
    store.setValue(QStringLiteral("Options"), QStringLiteral("Sound"), QStringLiteral("No"));
    QVERIFY(!store.save());
    QVERIFY2(store.saveError().startsWith(pipe + QStringLiteral(": ")), qPrintable(store.saveError()));
    // The pipe is left where it was, neither moved aside nor replaced by a file.
    QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
}

void FileSettingsStoreTest::aLinkToAnotherFileIsMovedAsideNotWrittenThrough()
{
    const QString notes = m_folder->filePath(QStringLiteral("notes.txt"));
    write(notes, "my own notes\n");
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    QVERIFY(QFile::link(notes, m_path));

    FileSettingsStore store(m_path);
    store.load();
    store.setValue(QStringLiteral("Options"), QStringLiteral("Sound"), QStringLiteral("No"));
    QVERIFY(store.save());
    // Writing through the link would have overwritten the player's notes with settings.
    QCOMPARE(contents(notes), QByteArray("my own notes\n"));
    QVERIFY(!QFileInfo(m_path).isSymLink());
    QCOMPARE(contents(m_path), QByteArray("[Options]\nSound=No\n"));
    // The link itself was moved aside and still points to the notes; the file it leads to was
    // neither copied nor moved.
    QCOMPARE(QFileInfo(store.keptCopy()).symLinkTarget(), notes);
}

void FileSettingsStoreTest::aNewStoreIsThePlayersAloneWhateverTheUmask()
{
    // A umask of 0 takes no permission bits away, so the modes found below are the ones the store
    // asked for itself.
    const mode_t old = ::umask(0);
    FileSettingsStore store(m_path);
    store.load();
    store.setValue(QStringLiteral("Options"), QStringLiteral("Sound"), QStringLiteral("No"));
    // Kept in a variable, so that the umask is put back before a failed check can leave the
    // function.
    const bool saved = store.save();
    ::umask(old);
    QVERIFY(saved);
    struct stat folder{};
    struct stat file{};
    QCOMPARE(::stat(QFile::encodeName(QFileInfo(m_path).absolutePath()).constData(), &folder), 0);
    QCOMPARE(::stat(QFile::encodeName(m_path).constData(), &file), 0);
    // The mask drops the bits for the file's type. The folder needs the execute bit to be entered;
    // the file does not.
    QCOMPARE(folder.st_mode & 0777, mode_t(0700));
    QCOMPARE(file.st_mode & 0777, mode_t(0600));
}

// The next start would set such a file aside with every score in it.
void FileSettingsStoreTest::aStoreTooLargeToReadBackIsNotWritten()
{
    const QByteArray old = "[Options]\nSound=Yes\n";
    write(m_path, old);
    FileSettingsStore store(m_path);
    store.load();
    // The value alone is as long as the largest store that can be read, so with its section and
    // key the file is sure to exceed it.
    store.setValue(QStringLiteral("Scores"), QStringLiteral("Name1"),
                   QString(int(formats::StoreDocument::kMaxBytes), QChar(u'x')));
    QVERIFY(!store.save());
    QVERIFY2(store.saveError().startsWith(m_path + QStringLiteral(": ")), qPrintable(store.saveError()));
    QCOMPARE(contents(m_path), old);
}

void FileSettingsStoreTest::aFailureAtTheEndIsKeptForTheNextStart()
{
    // No store is loaded in this test: the note is kept and taken without the settings being read.
    FileSettingsStore ending(m_path);
    QCOMPARE(ending.takeUnsavedNote(), std::nullopt);
    QVERIFY(ending.keepUnsavedNote(QStringLiteral("/x: Permission denied")));
    // A second object on the same path stands for the next start, so the note must have reached
    // the disk.
    FileSettingsStore next(m_path);
    QCOMPARE(next.takeUnsavedNote(), QStringLiteral("/x: Permission denied"));
    QCOMPARE(next.takeUnsavedNote(), std::nullopt); // said once
}

QTEST_GUILESS_MAIN(FileSettingsStoreTest)
#include "tst_file_settings_store.moc"
