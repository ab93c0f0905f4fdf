#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

class SoundServer;
class SoundStream;
class TrackDecoding;
struct TrackPlan;

// One music track at a time, on the game's thread. A track is first read
// through once, a slice at a time between the game's events, to find its
// loop; then the sound stream plays it, decoding as it goes, on the sound
// server's thread. A track asked to play before that pass is done starts
// once it is; the track it replaces plays on until then.
class MusicPlayer : public QObject
{
public:
    MusicPlayer(SoundServer &server, SoundStream &output);
    ~MusicPlayer() override;

    QString open(const QString &path);
    void close();
    void setVolume(int volume);
    void setEffectsVolume(int volume);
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

    void sendVolumes();

    SoundServer &m_server;
    SoundStream &m_output;
    std::unique_ptr<TrackDecoding> m_decoder;
    QString m_path;

    // The last track decoded, kept so that starting it again costs nothing.
    QString m_decodedPath;
    QDateTime m_decodedStamp;
    std::shared_ptr<const TrackPlan> m_track;
    bool m_handedOver = false; // the output has the open track
    bool m_outgoing = false;   // the output still plays the track closed before

    bool m_playing = false;
    bool m_paused = false;
    int m_musicVolume = 1000;
    int m_effectsVolume = 1000;
};

} // namespace platform
