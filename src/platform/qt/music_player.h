#pragma once

#include "platform/track_loop.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

class LoopingPcm;
class PulsePlayback;
class TrackDecoding;

// One music track at a time. A track is decoded once into memory, a slice
// at a time between the game's events, and its loop is fed to an audio stream
// that wraps round by itself, so it repeats without a gap. The stream is
// open only while the track sounds: a pause closes it and keeps the place.
class MusicPlayer : public QObject
{
public:
    MusicPlayer();
    ~MusicPlayer() override;

    QString open(const QString &path);
    void close();
    void setVolume(int volume);
    void playLooped();
    void stop();
    void pause();
    void resume();

    std::function<void(const QString &reason)> onError;

    // For tests: the decoded track and where the next start begins.
    bool isDecoded() const { return m_decoded; }
    bool isSounding() const { return m_stream != nullptr; }
    qint64 positionFrames() const { return m_position; }
    const QByteArray &decodedPcm() const { return m_pcm; }
    LoopRange loop() const { return m_loop; }
    const QAudioFormat &format() const { return m_format; }

private:
    void decodingFinished();
    void decodingFailed(const QString &why);
    void startStream();
    void stopStream();

    QAudioFormat m_format;
    std::unique_ptr<TrackDecoding> m_decoder;
    QString m_path;

    // The last track decoded, kept so that starting it again costs nothing.
    QString m_decodedPath;
    QDateTime m_decodedStamp;
    std::optional<LoopMarks> m_marks;
    QByteArray m_pcm;
    LoopRange m_loop;
    bool m_decoded = false;

    bool m_playing = false;
    bool m_paused = false;
    qint64 m_position = 0; // frames into the loop
    qint64 m_streamStart = 0;
    double m_volume = 1.0;
    std::unique_ptr<LoopingPcm> m_source;
    std::unique_ptr<PulsePlayback> m_stream; // after its source: it goes first
};

} // namespace platform
