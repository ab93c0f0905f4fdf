#pragma once

#include <QIcon>

namespace platform {

// The game's icon for its windows and the task bar: the one the desktop's
// icon theme holds for the installed game, else the pictures built into the
// program (the same ones).
QIcon applicationIcon(const QString &desktopId);

// Gives every window that icon once the first window has been drawn:
// looking it up in the desktop's theme takes longer than drawing the splash.
void setApplicationIconAfterFirstFrame(const QString &desktopId);

} // namespace platform
