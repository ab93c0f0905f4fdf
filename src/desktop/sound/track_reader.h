#pragma once

#include "desktop/sound/mixer.h"
#include "desktop/sound/track_decoding.h"

#include <QFile>

#include <memory>

struct mpg123_handle_struct;

namespace platform {

// A track as it plays, round its loop: read from the plan's decoded file,
// or where there is none, decoded as it is read with the loop's head taken
// from the plan, so that each wrap is sample-exact and only a few seconds
// of the track are ever held. Used on the sound server's thread once made.
class TrackReader : public MusicSource
{
public:
    // Null, with `why` set, when the file cannot be opened again.
    static std::unique_ptr<TrackReader> open(std::shared_ptr<const TrackPlan> plan, QString &why);
    ~TrackReader() override;
    TrackReader(const TrackReader &) = delete;
    TrackReader &operator=(const TrackReader &) = delete;

    bool read(qint16 *out, qint64 frames, qint64 *places) override;
    void seek(qint64 place) override;

private:
    explicit TrackReader(std::shared_ptr<const TrackPlan> plan);
    formats::LoopRange loop() const { return {m_plan->loopStart, m_plan->loopFrames}; }
    // Decodes `frames` from the decoder's place into `out` (may be null).
    bool decode(qint16 *out, qint64 frames);
    bool readDecoding(qint16 *out, qint64 frames, qint64 *places);
    bool readFile(qint16 *out, qint64 frames, qint64 *places);

    std::shared_ptr<const TrackPlan> m_plan;
    QFile m_file;
    mpg123_handle_struct *m_handle = nullptr;
    qint64 m_place = 0;   // the track's frame read next
    qint64 m_decoder = 0; // the frame the decoder gives next
};

} // namespace platform
