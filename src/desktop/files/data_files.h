#pragma once

#include <QString>
#include <QStringList>

// Where the game finds its music: the folder "music" under the current
// directory first, and then the folder installed with
// the game (found from the program's own place, so any install prefix works,
// and from the desktop's data folders).
QStringList musicFolders();

// The first existing copy of a track in those folders; when there is none,
// the path under the current directory, which is the one to report.
QString findMusicFile(const QString &fileName);
