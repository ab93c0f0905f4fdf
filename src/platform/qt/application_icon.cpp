/*
 * Gathers the built-in PNG sizes into one icon, used when the desktop theme has none under
 * desktopId.
 */
#include "platform/qt/application_icon.h"

namespace platform {

QIcon applicationIcon(const QString &desktopId)
{
    QIcon builtIn;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        builtIn.addFile(QStringLiteral(":/icons/icon-%1.png").arg(size), QSize(size, size));
    return QIcon::fromTheme(desktopId, builtIn);
}

} // namespace platform
