#include "platform/qt/file_settings_store.h"

#include "platform/qt/platform_logging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

FileSettingsStore::FileSettingsStore(QString path) : m_path(std::move(path)) {}

QString FileSettingsStore::userStorePath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config + QStringLiteral("/ZonkoFlarq/ZonkoFlarq.ini");
}

void FileSettingsStore::load()
{
    m_document = StoreDocument();
    m_keptCopy.clear();
    m_loaded = true;
    m_found = readFile();
    // Kept at once, so that even a run that never reaches its shutdown
    // leaves the user's file where it can be found.
    if (m_found == Found::Damaged)
        keepDamagedAside();
}

FileSettingsStore::Found FileSettingsStore::readFile()
{
    const QFileInfo info(m_path);
    if (!info.exists() && !info.isSymLink())
        return Found::Nothing;
    if (info.isDir()) {
        qCInfo(lcPlatform) << "settings: a folder stands where the store belongs:" << m_path;
        return Found::InTheWay;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCInfo(lcPlatform) << "settings: cannot read" << m_path << file.errorString();
        return Found::Damaged;
    }
    const QByteArray bytes = file.read(StoreDocument::kMaxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        qCInfo(lcPlatform) << "settings: cannot read" << m_path << file.errorString();
        return Found::Damaged;
    }
    QString problem;
    std::optional<StoreDocument> document = StoreDocument::parse(bytes, &problem);
    if (!document) {
        qCInfo(lcPlatform) << "settings: not a store of ours:" << m_path << problem;
        return Found::Damaged;
    }
    m_document = std::move(*document);
    return Found::OurStore;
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

bool FileSettingsStore::keepDamagedAside()
{
    const QString copy = freeNameForCopy();
    if (QFile::copy(m_path, copy)) {
        m_keptCopy = copy;
        return true;
    }
    // A file we may not read can still be moved out of the way whole.
    if (QFile::rename(m_path, copy)) {
        m_keptCopy = copy;
        return true;
    }
    qCInfo(lcPlatform) << "settings: cannot keep the damaged store aside:" << m_path;
    return false;
}

bool FileSettingsStore::save()
{
    // Unread, the file would be replaced by the values set so far alone.
    if (!m_loaded)
        return false;
    if (m_found == Found::InTheWay)
        return false;
    if (m_found == Found::Damaged && m_keptCopy.isEmpty() && QFileInfo::exists(m_path)
        && !keepDamagedAside())
        return false; // rather no settings saved than the user's file lost

    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = m_document.toBytes();
    // A short write (a full disk) shows only in flush(): commit() would
    // still put the cut file in place.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        qCInfo(lcPlatform) << "settings: cannot write" << m_path << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qCInfo(lcPlatform) << "settings: cannot write" << m_path << file.errorString();
        return false;
    }
    m_found = Found::OurStore;
    return true;
}

} // namespace platform
