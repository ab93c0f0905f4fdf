#pragma once

#include "formats/track_loop.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct mpg123_handle_struct;

namespace platform {

// Decodes one MP3 file into 16-bit stereo PCM at the file's own rate,
// through libmpg123 a slice at a time from the event loop, so the game runs
// on meanwhile. The decoder drops the encoder's padding, so a marked loop
// lands on its samples, and reads the loop marks from the file's tag.
class TrackDecoding : public QObject
{
public:
    // Longer music is no music for this game, and would take its memory.
    static constexpr int kLongestTrackSeconds = 10 * 60;

    explicit TrackDecoding(const QString &path);
    ~TrackDecoding() override;
    TrackDecoding(const TrackDecoding &) = delete;
    TrackDecoding &operator=(const TrackDecoding &) = delete;

    // One of the two is called once, from the event loop, after start().
    std::function<void()> onFinished;
    std::function<void(const QString &why)> onFailed;
    void start();

    int sampleRate() const { return int(m_rate); }
    const std::optional<formats::LoopMarks> &loopMarks() const { return m_marks; }
    QByteArray takePcm() { return std::exchange(m_pcm, QByteArray()); }

private:
    // Empty when the file is open and its format known, else why not.
    QString openStream();
    void readLoopNote();
    void decodeSlice();
    bool keepsItsRate();
    void finish();
    void fail(const QString &why);

    QFile m_file;
    mpg123_handle_struct *m_handle = nullptr;
    long m_rate = 0;
    std::optional<formats::LoopMarks> m_marks;
    QByteArray m_pcm;
    std::vector<unsigned char> m_slice;
    QTimer m_slices;
};

} // namespace platform
