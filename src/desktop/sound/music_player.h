#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

class MusicOutput;
class SoundServer;
class TrackDecoding;
struct MusicTrack;

// One music track at a time, on the game's thread. A track is decoded once
// into memory, a slice at a time between the game's events, and handed to
// the music's output, which loops it on the sound server's thread. A track
// asked to play before its decoding is done starts once it is; the track it
// replaces plays on until then.
class MusicPlayer : public QObject
{
public:
    MusicPlayer(SoundServer &server, MusicOutput &output);
    ~MusicPlayer() override;

    QString open(const QString &path);
    void close();
    void setVolume(int volume);
    void playLooped();
    void stop();
    void pause();
    void resume();

    std::function<void(const QString &reason)> onError;

private:
    void decodingFinished();
    void decodingFailed(const QString &why);
    void handOver();
    void endOutgoing();

    SoundServer &m_server;
    MusicOutput &m_output;
    std::unique_ptr<TrackDecoding> m_decoder;
    QString m_path;

    // The last track decoded, kept so that starting it again costs nothing.
    QString m_decodedPath;
    QDateTime m_decodedStamp;
    std::shared_ptr<const MusicTrack> m_track;
    bool m_handedOver = false; // the output has the open track
    bool m_outgoing = false;   // the output still plays the track closed before

    bool m_playing = false;
    bool m_paused = false;
};

} // namespace platform
