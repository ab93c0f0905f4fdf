/*
 * Keeps 16-bit stereo sound in a temporary file without a name, so the system frees its space once
 * the descriptor is closed. append() adds frames at the end and read() fetches a range already
 * written; both go through whole(), with explicit offsets instead of a shared file position.
 */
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
    // Fills in the X's of `pattern` in place, so unlink() gets the real name.
    const int named = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (named >= 0)
        ::unlink(pattern.constData());
    return named;
}

// All `bytes` bytes at frame `frame` through `transfer` (pread or pwrite),
// which may do part of them at a time.
template <typename Byte, typename Transfer>
bool whole(Transfer transfer, int fd, Byte *data, qint64 bytes, qint64 frame)
{
    off_t at = off_t(frame * kBytesPerFrame);
    while (bytes > 0) {
        const ssize_t done = transfer(fd, data, size_t(bytes), at);
        if (done < 0 && errno == EINTR)
            continue;
        // A 0 from pread means the end of the file; going on would loop for ever.
        if (done <= 0)
            return false;
        data += done;
        bytes -= done;
        at += done;
    }
    return true;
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
    if (!whole(::pwrite, m_fd, reinterpret_cast<const char *>(frames), count * kBytesPerFrame, m_frames))
        return false;
    // Counted only after a complete write, so a failed append leaves no partial frames readable
    // and the next one writes over them.
    m_frames += count;
    return true;
}

bool PcmFile::read(qint64 first, qint16 *out, qint64 count) const
{
    // Only frames already counted can be read: with 100 of them, 10 from frame 90 pass and 11 do
    // not.
    if (first < 0 || count < 0 || first + count > m_frames)
        return false;
    return whole(::pread, m_fd, reinterpret_cast<char *>(out), count * kBytesPerFrame, first);
}

} // namespace platform
