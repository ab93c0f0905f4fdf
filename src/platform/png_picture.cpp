/*
 * Fixes the format before reading, so content that is not PNG yields a null picture.
 */
#include "platform/png_picture.h"

#include <QImageReader>

namespace platform {

QImage readPngPicture(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace platform
