#pragma once

#include <QImage>
#include <QString>

namespace platform {

// A PNG picture of the game's own (one compiled in), read by Qt's built-in
// PNG reader alone. Asked to guess, Qt would first load every image-format
// plugin installed and ask each whether it reads PNG. A null picture if the
// file cannot be read.
QImage readPngPicture(const QString &path);

} // namespace platform
