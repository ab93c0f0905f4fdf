/*
 * Serves reads from one stretch of the PCM, wrapping m_position at its end. The constructor clamps
 * the stretch to the bytes there are.
 */
#include "platform/qt/looping_pcm.h"

#include <cstring>

namespace platform {

LoopingPcm::LoopingPcm(const QByteArray &pcm, qint64 loopStart, qint64 loopBytes, qint64 position)
    : m_pcm(pcm),
      m_loopStart(qBound<qint64>(0, loopStart, pcm.size())),
      m_loopBytes(qBound<qint64>(0, loopBytes, pcm.size() - m_loopStart)),
      m_position(m_loopBytes > 0 ? position % m_loopBytes : 0)
{
}

qint64 LoopingPcm::readData(char *data, qint64 maxSize)
{
    if (m_loopBytes <= 0)
        return 0;
    qint64 done = 0;
    while (done < maxSize) {
        // With a 100-byte loop at position 90, a read of 30 copies 10 bytes, then 20 from the
        // start.
        const qint64 chunk = qMin(maxSize - done, m_loopBytes - m_position);
        std::memcpy(data + done, m_pcm.constData() + m_loopStart + m_position, size_t(chunk));
        done += chunk;
        m_position = (m_position + chunk) % m_loopBytes;
    }
    return done;
}

} // namespace platform
