#pragma once

#include "desktop/sound/pcm_file.h"
#include "formats/track_loop.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct mpg123_handle_struct;

namespace platform {

// What a pass over a track found: where its loop lies, and the track as
// decoded on the way, in a file of its own, so that playing it costs a read
// and every wrap is sample-exact. Where no such file can be kept, the
// loop's first seconds are kept instead, so that every wrap joins the loop's
// end to the very samples it began with, and the rest is decoded again
// while it plays. The track is never held whole in memory.
struct TrackPlan
{
    // The loop's head kept in memory; a loop shorter than this is held whole.
    static constexpr int kHeadSeconds = 2;

    QString path;
    qint64 frames = 0; // at the mix's rate
    qint64 loopStart = 0;
    qint64 loopFrames = 0;
    std::shared_ptr<const PcmFile> pcm; // the whole track, or null
    QByteArray head; // 16-bit stereo from loopStart, when there is no file
    double peak = 0; // of the whole track, 0..1
};

// libmpg123 set up as the game decodes: 16-bit stereo at the mix's rate
// from any rate the file has, gapless (the encoder's padding dropped, so a
// marked loop lands on its samples). Refuses a file whose tag is too large
// to be read on the game's thread. Empty when opened, else why not.
QString openTrackDecoder(QFile &file, mpg123_handle_struct *&handle);

// One pass over an MP3 file through libmpg123, a slice at a time from the
// event loop, so the game runs on meanwhile.
class TrackDecoding : public QObject
{
public:
    // Longer music is no music for this game.
    static constexpr int kLongestTrackSeconds = 10 * 60;
    // The game's own tags are a few dozen bytes; a tag of megabytes would
    // hold the game's thread while the decoder reads it.
    static constexpr qint64 kLargestTagBytes = 256 * 1024;

    // The decoded track is kept in a file in `scratchFolder` if one can be
    // made there.
    explicit TrackDecoding(const QString &path, const QString &scratchFolder = PcmFile::defaultFolder());
    ~TrackDecoding() override;
    TrackDecoding(const TrackDecoding &) = delete;
    TrackDecoding &operator=(const TrackDecoding &) = delete;

    // One of the two is called once, from the event loop, after start().
    std::function<void()> onFinished;
    std::function<void(const QString &why)> onFailed;
    void start();

    const std::optional<formats::LoopMarks> &loopMarks() const { return m_marks; }
    // After onFinished.
    std::shared_ptr<const TrackPlan> plan() const { return m_plan; }

private:
    struct Head
    {
        qint64 start = 0;
        QByteArray pcm;
    };
    void readLoopNote();
    void decodeSlice();
    void keep(const qint16 *frames, qint64 count);
    bool keepsItsRate();
    void finish();
    void fail(const QString &why);

    QFile m_file;
    QString m_scratchFolder;
    std::unique_ptr<PcmFile> m_pcm;
    mpg123_handle_struct *m_handle = nullptr;
    long m_fileRate = 0;
    std::optional<formats::LoopMarks> m_marks;
    std::vector<unsigned char> m_slice;
    QTimer m_slices;
    qint64 m_frames = 0;
    qint64 m_firstLoud = -1;
    qint64 m_endLoud = 0;
    int m_peak = 0;
    // Heads from each place the loop may turn out to start at.
    std::vector<Head> m_heads;
    std::shared_ptr<TrackPlan> m_plan;
};

} // namespace platform
