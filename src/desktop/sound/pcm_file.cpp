#include "desktop/sound/pcm_file.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr qint64 kBytesPerFrame = 4;

int nameless(const QString &folder)
{
    const QByteArray where = QFile::encodeName(folder);
    const int fd = ::open(where.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0)
        return fd;
    // A file system without nameless files: a named one, unnamed at once.
    QByteArray pattern = where + "/music-XXXXXX";
    const int named = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (named >= 0)
        ::unlink(pattern.constData());
    return named;
}

} // namespace

std::unique_ptr<PcmFile> PcmFile::create(const QString &folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return nullptr;
    const int fd = nameless(folder);
    if (fd < 0)
        return nullptr;
    return std::unique_ptr<PcmFile>(new PcmFile(fd));
}

QString PcmFile::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

PcmFile::~PcmFile()
{
    ::close(m_fd);
}

bool PcmFile::append(const qint16 *frames, qint64 count)
{
    const auto *bytes = reinterpret_cast<const char *>(frames);
    qint64 left = count * kBytesPerFrame;
    off_t at = off_t(m_frames * kBytesPerFrame);
    while (left > 0) {
        const ssize_t done = ::pwrite(m_fd, bytes, size_t(left), at);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        bytes += done;
        left -= done;
        at += done;
    }
    m_frames += count;
    return true;
}

bool PcmFile::read(qint64 first, qint16 *out, qint64 count) const
{
    if (first < 0 || count < 0 || first + count > m_frames)
        return false;
    auto *bytes = reinterpret_cast<char *>(out);
    qint64 left = count * kBytesPerFrame;
    off_t at = off_t(first * kBytesPerFrame);
    while (left > 0) {
        const ssize_t done = ::pread(m_fd, bytes, size_t(left), at);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        bytes += done;
        left -= done;
        at += done;
    }
    return true;
}

} // namespace platform
