#pragma once

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

// A RIFF WAVE image of interleaved 16-bit samples. The header may claim
// another sample size, for files that must be refused.
inline QByteArray waveFile(const QVector<qint16> &interleaved, int channels, int rate, int bits = 16)
{
    QByteArray data(reinterpret_cast<const char *>(interleaved.constData()), interleaved.size() * 2);
    QByteArray out("RIFF");
    auto le32 = [&out](quint32 v) { out.append(reinterpret_cast<const char *>(&v), 4); };
    auto le16 = [&out](quint16 v) { out.append(reinterpret_cast<const char *>(&v), 2); };
    le32(quint32(36 + data.size()));
    out.append("WAVEfmt ");
    le32(16);
    le16(1);
    le16(quint16(channels));
    le32(quint32(rate));
    le32(quint32(rate * channels * bits / 8));
    le16(quint16(channels * bits / 8));
    le16(quint16(bits));
    out.append("data");
    le32(quint32(data.size()));
    return out + data;
}
