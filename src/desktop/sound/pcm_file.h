#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace platform {

// A track's decoded frames kept on disk rather than in memory: a file with
// no name, in the game's cache folder, gone with its last reader, so that
// nothing is left behind whatever happens to the game. Reading it back
// costs a read call, not the decoder's work.
class PcmFile
{
public:
    // Null when no file can be made there.
    static std::unique_ptr<PcmFile> create(const QString &folder);
    // The game's own cache folder; empty when it has none.
    static QString defaultFolder();
    ~PcmFile();
    PcmFile(const PcmFile &) = delete;
    PcmFile &operator=(const PcmFile &) = delete;

    // 16-bit stereo frames after those written. False when they could not
    // all be written (a full disk): the file is no use then.
    bool append(const qint16 *frames, qint64 count);
    // `count` frames from frame `first`; false if they cannot all be read.
    // Safe from any thread once written.
    bool read(qint64 first, qint16 *out, qint64 count) const;

private:
    explicit PcmFile(int fd) : m_fd(fd) {}

    int m_fd = -1;
    qint64 m_frames = 0;
};

} // namespace platform
