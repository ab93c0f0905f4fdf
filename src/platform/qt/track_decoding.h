#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

struct mpg123_handle_struct;

namespace platform {

// Decodes one music file into 16-bit stereo PCM at the file's own rate.
// MP3 goes through libmpg123 a slice at a time from the event loop, so the
// game runs on meanwhile; the decoder works in this process with no threads
// of its own, and drops the encoder's padding, so a marked loop lands on its
// samples. A plain 16-bit PCM WAVE file is taken as it stands.
class TrackDecoding : public QObject
{
public:
    explicit TrackDecoding(const QString &path);
    ~TrackDecoding() override;
    TrackDecoding(const TrackDecoding &) = delete;
    TrackDecoding &operator=(const TrackDecoding &) = delete;

    // One of the two is called once, from the event loop, after start().
    std::function<void()> onFinished;
    std::function<void(const QString &why)> onFailed;
    void start();

    int sampleRate() const { return m_rate; }
    QByteArray takePcm() { return std::exchange(m_pcm, QByteArray()); }

private:
    // Empty when the file is open and its format known, else why not.
    QString openStream();
    // A WAVE file's samples, or why they cannot be taken; false if the file
    // is no WAVE file at all.
    bool takeWave(QString &why);
    void decodeSlice();
    void finish();
    void fail(const QString &why);

    QFile m_file;
    mpg123_handle_struct *m_handle = nullptr;
    long m_rate = 0;
    QByteArray m_pcm;
    std::vector<unsigned char> m_slice;
    QTimer m_slices;
};

} // namespace platform
