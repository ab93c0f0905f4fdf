/*
 * Hands out a track's frames in order, going round its loop, and tells the place of each frame
 * given. read() copies from the decoded file if the plan has one, else it mixes the stored head
 * with live decoding; both work in runs that stop at the loop's end. m_place is where playing
 * stands and m_decoder where libmpg123 stands, and decode() seeks when they differ.
 */
#include "desktop/sound/track_reader.h"

#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace platform {

namespace {
constexpr qint64 kBytesPerFrame = 4;
}

TrackReader::TrackReader(std::shared_ptr<const TrackPlan> plan) : m_plan(std::move(plan)), m_file(m_plan->path) {}

std::unique_ptr<TrackReader> TrackReader::open(std::shared_ptr<const TrackPlan> plan, QString &why)
{
    std::unique_ptr<TrackReader> reader(new TrackReader(std::move(plan)));
    // With a decoded file no decoder is needed, so m_handle stays null and decode() must not be
    // called.
    if (reader->m_plan->pcm)
        return reader;
    why = reader->m_file.open(QIODevice::ReadOnly) ? openTrackDecoder(reader->m_file, reader->m_handle)
                                                   : reader->m_file.errorString();
    if (!why.isEmpty())
        return nullptr;
    return reader;
}

TrackReader::~TrackReader()
{
    if (m_handle) {
        mpg123_close(m_handle);
        mpg123_delete(m_handle);
    }
}

void TrackReader::seek(qint64 place)
{
    // Only the playing place moves; the decoder follows at the next decode(). The place must stay
    // below the loop's end, as the runs are measured from it.
    m_place = loop().advance(std::max<qint64>(0, place), 0);
}

bool TrackReader::decode(qint16 *out, qint64 frames)
{
    if (m_decoder != m_place) {
        const off_t reached = mpg123_seek(m_handle, off_t(m_place), SEEK_SET);
        if (reached != off_t(m_place))
            return false;
        m_decoder = m_place;
    }
    std::vector<qint16> scratch;
    // A null target still needs the samples decoded, just to move the decoder on.
    if (!out) {
        scratch.resize(std::size_t(frames) * 2);
        out = scratch.data();
    }
    auto *bytes = reinterpret_cast<unsigned char *>(out);
    const size_t wanted = size_t(frames * kBytesPerFrame);
    size_t filled = 0;
    while (filled < wanted) {
        size_t done = 0;
        const int result = mpg123_read(m_handle, bytes + filled, wanted - filled, &done);
        filled += done;
        // A code other than OK ends the loop only when it brought no bytes; otherwise the next
        // read tells.
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT && done == 0)
            break;
    }
    m_decoder += qint64(filled) / kBytesPerFrame;
    return filled == wanted;
}

bool TrackReader::read(qint16 *out, qint64 frames, qint64 *places)
{
    return m_plan->pcm ? readFile(out, frames, places) : readDecoding(out, frames, places);
}

bool TrackReader::readFile(qint16 *out, qint64 frames, qint64 *places)
{
    const qint64 loopEnd = m_plan->loopStart + m_plan->loopFrames;
    for (qint64 done = 0; done < frames;) {
        // With the loop's end at 1000 and the place at 990, a request for 30 frames starts with a
        // run of 10, and the rest comes from the loop's start.
        const qint64 run = std::min(frames - done, loopEnd - m_place);
        if (!m_plan->pcm->read(m_place, out + done * 2, run)) {
            // The rest is silenced, but places is filled only up to the failed run, and m_place
            // stays there.
            std::fill(out + done * 2, out + frames * 2, qint16(0));
            return false;
        }
        std::iota(places + done, places + done + run, m_place);
        done += run;
        m_place = loop().advance(m_place, run);
    }
    return true;
}

bool TrackReader::readDecoding(qint16 *out, qint64 frames, qint64 *places)
{
    const TrackPlan &plan = *m_plan;
    const qint64 loopEnd = plan.loopStart + plan.loopFrames;
    // The head may be shorter than planned, so its real size counts. An empty one makes headEnd
    // equal loopStart, and everything is decoded.
    const qint64 headEnd = plan.loopStart + std::min(plan.loopFrames, qint64(plan.head.size()) / kBytesPerFrame);
    for (qint64 done = 0; done < frames;) {
        const bool inHead = m_place >= plan.loopStart && m_place < headEnd;
        // From before the loop's start a run goes straight through the head to the loop's end,
        // since the decoder is passing there anyway.
        const qint64 run = std::min(frames - done, (inHead ? headEnd : loopEnd) - m_place);
        qint16 *to = out + done * 2;
        if (inHead) {
            std::memcpy(to, plan.head.constData() + (m_place - plan.loopStart) * kBytesPerFrame,
                        size_t(run * kBytesPerFrame));
            // On the first pass the decoder keeps step, so the loop's body
            // follows its head without a seek.
            if (m_decoder == m_place && !decode(nullptr, run))
                m_decoder = -1;
        } else if (!decode(to, run)) {
            std::fill(to, out + frames * 2, qint16(0));
            return false;
        }
        std::iota(places + done, places + done + run, m_place);
        done += run;
        m_place = loop().advance(m_place, run);
    }
    return true;
}

} // namespace platform
