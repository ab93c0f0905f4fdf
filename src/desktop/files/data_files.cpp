/*
 * Builds the ordered folder list afresh for each lookup and probes it for the track, so a change
 * of current directory counts at the next call.
 */
#include "desktop/files/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef ZONKO_DATA_FROM_BIN
// Appended to the program's folder after a slash, so a build that overrides it must give a
// relative path too.
#define ZONKO_DATA_FROM_BIN "../share/zonkoflarq"
#endif

namespace {

const QString kMusic = QStringLiteral("music");

} // namespace

QStringList musicFolders()
{
    QStringList folders{QDir::current().filePath(kMusic)};
    if (QCoreApplication::instance()) {
        const QDir installed(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                             + QStringLiteral(ZONKO_DATA_FROM_BIN));
        // Cleaned, /usr/bin/../share/zonkoflarq/music becomes /usr/share/zonkoflarq/music, the
        // spelling removeDuplicates() needs to match the same folder among the data locations.
        folders << QDir::cleanPath(installed.filePath(kMusic));
    }
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir(data).filePath(QStringLiteral("zonkoflarq/") + kMusic);
    folders.removeDuplicates();
    return folders;
}

QString findMusicFile(const QString &fileName)
{
    const QStringList folders = musicFolders();
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(fileName);
        if (QFileInfo(path).isFile())
            return path;
    }
    // first() relies on musicFolders() putting the current directory's entry in unconditionally.
    return QDir(folders.first()).filePath(fileName);
}
