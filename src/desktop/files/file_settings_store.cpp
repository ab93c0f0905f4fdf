#include "desktop/files/file_settings_store.h"

#include "platform/logging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// A save holds the lock for milliseconds; a copy that waits this long for
// it gives up and says so rather than hang the game.
constexpr int kLockWaitMs = 5000;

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
    return written ? QStringLiteral("the lock file cannot be made")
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
    // Tests that ask for Qt's test folders get them.
    const QString config = QStandardPaths::isTestModeEnabled()
                               ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                               : configFolder(qEnvironmentVariable("XDG_CONFIG_HOME"),
                                              qEnvironmentVariable("HOME"));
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
}

FileSettingsStore::Reading FileSettingsStore::readFile() const
{
    Reading reading;
    const QFileInfo info(m_path);
    if (!info.exists() && !info.isSymLink())
        return reading;
    if (info.isDir()) {
        qCInfo(lcSettings) << "settings: a folder stands where the store belongs:" << m_path;
        reading.found = Found::InTheWay;
        return reading;
    }
    reading.found = Found::Damaged;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCInfo(lcSettings) << "settings: cannot read" << m_path << file.errorString();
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
        return fail(m_path + QStringLiteral(": the store was never read"));

    const QString folder = QFileInfo(m_path).absolutePath();
    std::error_code error;
    std::filesystem::create_directories(folder.toStdString(), error);
    if (error)
        return fail(folder + QStringLiteral(": ") + QString::fromStdString(error.message()));

    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs)) {
        switch (lock.error()) {
        case QLockFile::LockFailedError:
            return fail(m_path + QStringLiteral(": another copy of the game holds the store's lock"));
        case QLockFile::PermissionError:
            return fail(folder + QStringLiteral(": Permission denied"));
        default:
            return fail(m_path + QStringLiteral(".lock: ") + whyNoLockFile(folder));
        }
    }

    // What another copy saved since this one read the store.
    const Reading now = readFile();
    switch (now.found) {
    case Found::InTheWay:
        return fail(m_path + QStringLiteral(": Is a directory"));
    case Found::Damaged:
        // Rather no settings saved than the user's file lost.
        if (now.bytes != m_keptBytes && !keepDamagedAside(now.bytes))
            return fail(m_path + QStringLiteral(": a damaged store cannot be kept aside"));
        break;
    case Found::OurStore:
        takeOnDisk(now.document, merge);
        break;
    case Found::Nothing:
        break;
    }
    if (!writeFile())
        return false;
    takeSaved();
    return true;
}

bool FileSettingsStore::writeFile()
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(m_path + QStringLiteral(": ") + file.errorString());
    const QByteArray bytes = m_document.toBytes();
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

} // namespace platform
