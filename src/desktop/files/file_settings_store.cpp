#include "desktop/files/file_settings_store.h"

#include "platform/logging.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// A save holds the lock for milliseconds; a copy that waits this long for
// it gives up and says so rather than hang the game. While the other copy
// keeps holding it (stopped, or on a stalled file system) every later save
// waits only a moment, so the window does not freeze at each one.
constexpr int kLockWaitMs = 5000;
constexpr int kHeldLockWaitMs = 100;
constexpr qint64 kMaxNoteBytes = 4096;
constexpr int kLockTryEveryMs = 10;

// Qt's own wait tries again only after 0.1, 0.3, 0.7, 1.5 and 3.1 s: a copy
// that saves often can hold the lock at every one of those moments, and
// this one gives up although each save took milliseconds. Tried every few
// milliseconds, it waits about as long as the other copy's save.
bool takeLock(QLockFile &lock, int waitMs)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (lock.tryLock(0))
            return true;
        if (lock.error() != QLockFile::LockFailedError || waited.elapsed() >= waitMs)
            return false;
        QThread::msleep(kLockTryEveryMs);
    }
}

} // namespace

// Who holds a lock, and since when: a copy takes the lock afresh (a new
// lock file) for each of its saves, so the same process with the same lock
// file means the lock was never let go.
FileSettingsStore::LockHolder FileSettingsStore::holderOf(const QLockFile &lock, const QString &lockPath)
{
    qint64 pid = 0;
    QString host, application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return {};
    return {pid, QFileInfo(lockPath).lastModified().toMSecsSinceEpoch()};
}

namespace {

enum class Reason { NeverRead, NotAFile, LockHeld, CannotKeepDamaged, TooLarge, NoLockFile };

QString reasonText(Reason reason)
{
    switch (reason) {
    case Reason::NeverRead:
        return QCoreApplication::translate("Messages", "the store was never read");
    case Reason::NotAFile:
        return QCoreApplication::translate("Messages", "something other than a file stands there");
    case Reason::LockHeld:
        return QCoreApplication::translate("Messages", "another copy of the game holds the store's lock");
    case Reason::CannotKeepDamaged:
        return QCoreApplication::translate("Messages", "a damaged store cannot be kept aside");
    case Reason::TooLarge:
        return QCoreApplication::translate("Messages", "the store would be larger than the game can read");
    case Reason::NoLockFile:
        return QCoreApplication::translate("Messages", "the lock file cannot be made");
    }
    return QString();
}

// Makes a missing folder, and those above it, open to the player alone
// whatever the umask. 0 or the system's error.
int makeFolder(const QByteArray &folder)
{
    struct stat entry{};
    if (folder.isEmpty())
        return 0;
    if (::stat(folder.constData(), &entry) == 0)
        return S_ISDIR(entry.st_mode) ? 0 : ENOTDIR;
    const qsizetype slash = folder.lastIndexOf('/');
    if (slash > 0) {
        if (const int error = makeFolder(folder.left(slash)))
            return error;
    }
    if (::mkdir(folder.constData(), 0700) == 0)
        return 0;
    // A dangling link in the folder's place: it exists, and leads nowhere.
    const int error = errno;
    if (error == EEXIST && ::stat(folder.constData(), &entry) == 0)
        return S_ISDIR(entry.st_mode) ? 0 : ENOTDIR;
    return error;
}

QString homeFromPasswordDatabase()
{
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(std::size_t(suggested > 0 ? suggested : 16384));
    passwd entry{};
    passwd *found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found
        || !found->pw_dir)
        return QString();
    return QString::fromLocal8Bit(found->pw_dir);
}

// QLockFile names no reason when it cannot make its file; making a file of
// the same size in the same folder does.
QString whyNoLockFile(const QString &folder)
{
    QByteArray name = (folder + QStringLiteral("/.lock-probe-XXXXXX")).toLocal8Bit();
    const int fd = mkstemp(name.data());
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    const char bytes[64] = {};
    const bool written = ::write(fd, bytes, sizeof bytes) == ssize_t(sizeof bytes);
    const int error = errno;
    ::close(fd);
    ::unlink(name.constData());
    return written ? reasonText(Reason::NoLockFile)
                   : QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

FileSettingsStore::FileSettingsStore(QString path) : m_path(std::move(path)) {}

QString FileSettingsStore::configFolder(const QString &xdgConfigHome, const QString &home)
{
    if (QDir::isAbsolutePath(xdgConfigHome))
        return QDir::cleanPath(xdgConfigHome);
    const QString homeFolder = home.isEmpty() ? homeFromPasswordDatabase() : home;
    return QDir::cleanPath(homeFolder + QStringLiteral("/.config"));
}

QString FileSettingsStore::userStorePath()
{
    const QString config = configFolder(qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("HOME"));
    return config + QStringLiteral("/ZonkoFlarq/ZonkoFlarq.ini");
}

void FileSettingsStore::load()
{
    m_keptCopy.clear();
    m_keptBytes.reset();
    m_loaded = true;
    Reading reading = readFile();
    takeRead(reading.found == Found::OurStore ? std::move(reading.document) : formats::StoreDocument());
    // Kept at once, so that even a run that never reaches its shutdown
    // leaves the user's file where it can be found.
    if (reading.found == Found::Damaged)
        keepDamagedAside(reading.bytes);
    if (reading.found == Found::ForeignLink)
        moveLinkAside(reading.bytes);
}

FileSettingsStore::Reading FileSettingsStore::readFile() const
{
    Reading reading;
    const QByteArray path = QFile::encodeName(m_path);
    struct stat entry{};
    if (::lstat(path.constData(), &entry) != 0)
        return reading;
    const bool link = S_ISLNK(entry.st_mode);
    struct stat target{};
    const bool reached = ::stat(path.constData(), &target) == 0;
    if (!link && S_ISDIR(entry.st_mode)) {
        qCInfo(lcSettings) << "settings: a folder stands where the store belongs:" << m_path;
        reading.found = Found::InTheWay;
        reading.why = QString::fromLocal8Bit(std::strerror(EISDIR));
        return reading;
    }
    if (!link && !S_ISREG(entry.st_mode)) {
        qCInfo(lcSettings) << "settings: no plain file stands where the store belongs:" << m_path;
        reading.found = Found::InTheWay;
        reading.why = reasonText(Reason::NotAFile);
        return reading;
    }
    reading.found = link ? Found::ForeignLink : Found::Damaged;
    // A named pipe would never answer: only plain files are read, and
    // opening never waits.
    if (link && (!reached || !S_ISREG(target.st_mode))) {
        qCInfo(lcSettings) << "settings: the store is a link to no plain file:" << m_path;
        return reading;
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat opened{};
    if (fd < 0 || ::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        qCInfo(lcSettings) << "settings: cannot read" << m_path << std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return reading;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return reading;
    }
    reading.bytes = file.read(formats::StoreDocument::kMaxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        qCInfo(lcSettings) << "settings: cannot read" << m_path << file.errorString();
        return reading;
    }
    QString problem;
    std::optional<formats::StoreDocument> document = formats::StoreDocument::parse(reading.bytes, &problem);
    if (!document) {
        qCInfo(lcSettings) << "settings: not a store of ours:" << m_path << problem;
        return reading;
    }
    // A link to a store (kept with the user's other settings) is followed.
    reading.found = Found::OurStore;
    reading.document = std::move(*document);
    reading.bytes.clear();
    return reading;
}

QString FileSettingsStore::freeNameForCopy() const
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = m_path + QStringLiteral(".damaged-") + stamp;
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + QStringLiteral("-%1").arg(n);
    return name;
}

bool FileSettingsStore::keepDamagedAside(const QByteArray &bytes)
{
    const QString copy = freeNameForCopy();
    // A file we may not read can still be moved out of the way whole.
    if (QFile::copy(m_path, copy) || QFile::rename(m_path, copy)) {
        m_keptCopy = copy;
        m_keptBytes = bytes;
        return true;
    }
    qCWarning(lcSettings) << "settings: cannot keep the damaged store aside:" << m_path;
    return false;
}

bool FileSettingsStore::moveLinkAside(const QByteArray &bytes)
{
    // The link moves, not what it points to: another of the player's files
    // is never written over through it.
    const QString copy = freeNameForCopy();
    if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(copy).constData()) == 0) {
        m_keptCopy = copy;
        m_keptBytes = bytes;
        return true;
    }
    qCWarning(lcSettings) << "settings: cannot move the link aside:" << m_path << std::strerror(errno);
    return false;
}

bool FileSettingsStore::fail(const QString &reason)
{
    m_saveError = reason;
    qCWarning(lcSettings) << "settings: the store could not be saved:" << reason;
    return false;
}

bool FileSettingsStore::saveMerging(const Merge &merge)
{
    m_saveError.clear();
    // Unread, the file would be replaced by the values set so far alone.
    if (!m_loaded)
        return fail(m_path + QStringLiteral(": ") + reasonText(Reason::NeverRead));

    const QString folder = QFileInfo(m_path).absolutePath();
    if (const int error = makeFolder(QFile::encodeName(folder)))
        return fail(folder + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));

    // QLockFile reads a lock it finds, and a named pipe there would never
    // answer.
    const QString lockPath = m_path + QStringLiteral(".lock");
    struct stat lockEntry{};
    if (::lstat(QFile::encodeName(lockPath).constData(), &lockEntry) == 0 && !S_ISREG(lockEntry.st_mode))
        return fail(lockPath + QStringLiteral(": ") + reasonText(Reason::NotAFile));
    QLockFile lock(lockPath);
    const bool stuck = m_stuckHolder.pid != 0 && holderOf(lock, lockPath) == m_stuckHolder;
    if (!takeLock(lock, stuck ? kHeldLockWaitMs : kLockWaitMs)) {
        switch (lock.error()) {
        case QLockFile::LockFailedError:
            m_stuckHolder = holderOf(lock, lockPath);
            return fail(m_path + QStringLiteral(": ") + reasonText(Reason::LockHeld));
        case QLockFile::PermissionError:
            return fail(folder + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(EACCES)));
        default:
            return fail(lockPath + QStringLiteral(": ") + whyNoLockFile(folder));
        }
    }
    m_stuckHolder = {};

    // What another copy saved since this one read the store.
    const Reading now = readFile();
    switch (now.found) {
    case Found::InTheWay:
        return fail(m_path + QStringLiteral(": ") + now.why);
    case Found::Damaged:
        // Rather no settings saved than the user's file lost.
        if (now.bytes != m_keptBytes && !keepDamagedAside(now.bytes))
            return fail(m_path + QStringLiteral(": ") + reasonText(Reason::CannotKeepDamaged));
        break;
    case Found::ForeignLink:
        if (!moveLinkAside(now.bytes))
            return fail(m_path + QStringLiteral(": ") + reasonText(Reason::CannotKeepDamaged));
        break;
    case Found::OurStore:
        takeOnDisk(now.document, merge);
        break;
    case Found::Nothing:
        break;
    }
    if (!writeFile(now.found != Found::OurStore))
        return false;
    takeSaved();
    return true;
}

bool FileSettingsStore::writeFile(bool newFile)
{
    const QByteArray bytes = m_document.toBytes();
    // The next start would set such a store aside whole.
    if (bytes.size() > formats::StoreDocument::kMaxBytes)
        return fail(m_path + QStringLiteral(": ") + reasonText(Reason::TooLarge));
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(m_path + QStringLiteral(": ") + file.errorString());
    // The player's scores are theirs alone, whatever the umask.
    if (newFile)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write (a full disk) shows only in flush(): commit() would
    // still put the cut file in place.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(m_path + QStringLiteral(": ") + reason);
    }
    if (!file.commit())
        return fail(m_path + QStringLiteral(": ") + file.errorString());
    return true;
}

QStringList FileSettingsStore::notePaths() const
{
    // Beside the store, or where the system keeps a program's state when
    // the store's folder takes nothing.
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    const QString stateFolder = QDir::isAbsolutePath(state) ? state : QDir::homePath() + QStringLiteral("/.local/state");
    return {m_path + QStringLiteral(".unsaved"), stateFolder + QStringLiteral("/ZonkoFlarq/ZonkoFlarq.unsaved")};
}

bool FileSettingsStore::keepUnsavedNote(const QString &reason)
{
    for (const QString &path : notePaths()) {
        if (makeFolder(QFile::encodeName(QFileInfo(path).absolutePath())) != 0)
            continue;
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(reason.toUtf8()) >= 0 && file.commit())
            return true;
    }
    qCWarning(lcSettings) << "settings: the failure cannot be kept for the next start either";
    return false;
}

std::optional<QString> FileSettingsStore::takeUnsavedNote()
{
    std::optional<QString> note;
    for (const QString &path : notePaths()) {
        QFile file(path);
        struct stat entry{};
        if (::lstat(QFile::encodeName(path).constData(), &entry) != 0 || !S_ISREG(entry.st_mode))
            continue;
        if (!note && file.open(QIODevice::ReadOnly))
            note = QString::fromUtf8(file.read(kMaxNoteBytes));
        file.remove();
    }
    return note;
}

} // namespace platform
