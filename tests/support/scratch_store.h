#pragma once

#include <QString>
#include <QTemporaryDir>

// A store in a folder of the test program's own, gone when it ends: no
// test reads or writes the player's scores and options.
inline QString scratchStorePath()
{
    static const QTemporaryDir folder;
    return folder.path() + QStringLiteral("/ZonkoFlarq/ZonkoFlarq.ini");
}
