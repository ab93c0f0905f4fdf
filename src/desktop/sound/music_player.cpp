/*
 * Opens a music file, has a TrackDecoding go through it and then hands a TrackReader to the
 * SoundStream. Play, pause and resume asked before that hand-over are recorded in m_playing and
 * m_paused, and handOver() carries them out. Once the track is handed over, they go straight to
 * the output with the server's lock held. m_outgoing marks a closed track that the output still
 * plays, until its successor arrives or endOutgoing() removes it.
 */
#include "desktop/sound/music_player.h"

#include "desktop/sound/sound_logging.h"
#include "desktop/sound/sound_server.h"
#include "desktop/sound/sound_stream.h"
#include "desktop/sound/track_decoding.h"
#include "desktop/sound/track_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace platform {

MusicPlayer::MusicPlayer(SoundServer &server, SoundStream &output) : m_server(server), m_output(output) {}

MusicPlayer::~MusicPlayer()
{
    // Clears m_playing first, so close() drops the track at once instead of leaving it to a timer
    // that would never fire for a destroyed object.
    stop();
    close();
}

// Returns an empty string when the checks pass, otherwise the reason; what goes wrong later
// reaches onError.
QString MusicPlayer::open(const QString &path)
{
    close();
    const QFileInfo info(path);
    if (!info.exists())
        return QCoreApplication::translate("Messages", "The music file \"%1\" cannot be found.").arg(QDir::toNativeSeparators(path));
    if (!info.isFile() || !info.isReadable())
        return QCoreApplication::translate("Messages", "The music file \"%1\" cannot be read.").arg(QDir::toNativeSeparators(path));

    m_path = info.absoluteFilePath();
    // The same path with the same modification time reuses the plan, and no decoding is run.
    if (m_track && m_decodedPath == m_path && m_decodedStamp == info.lastModified()) {
        handOver();
        return QString();
    }
    m_track.reset();
    m_decodedPath = m_path;
    m_decodedStamp = info.lastModified();
    m_decoder = std::make_unique<TrackDecoding>(m_path);
    m_decoder->onFinished = [this] { decodingFinished(); };
    m_decoder->onFailed = [this](const QString &why) { decodingFailed(why); };
    m_decoder->start();
    return QString();
}

void MusicPlayer::close()
{
    // Taken before the flags it depends on are cleared.
    const bool sounding = m_handedOver && m_playing && !m_paused;
    m_playing = false;
    m_paused = false;
    if (m_decoder) {
        // A track left half decoded is not worth keeping.
        m_decoder.reset();
        m_decodedPath.clear();
    }
    if (sounding) {
        // Most likely a track change: the old track plays on until the next
        // one is decoded and takes its place, so there is no gap between
        // them. If no track follows at once, it fades out now.
        m_outgoing = true;
        // Runs once control is back in the event loop. An open() made in the meantime has set
        // m_decoder or, for a kept plan, m_handedOver, and then the old track is left to
        // handOver().
        QTimer::singleShot(0, this, [this] {
            if (!m_decoder && !m_handedOver)
                endOutgoing();
        });
    } else if (m_handedOver) {
        SoundServer::Locked lock(m_server);
        m_output.setTrack(m_server.readyContext(), nullptr);
    }
    m_handedOver = false;
    m_path.clear();
}

void MusicPlayer::endOutgoing()
{
    if (!m_outgoing)
        return;
    m_outgoing = false;
    SoundServer::Locked lock(m_server);
    m_output.setTrack(m_server.readyContext(), nullptr);
}

void MusicPlayer::setVolume(int volume)
{
    // Counted in thousandths: 500 is sent as 0.5, and values outside the range are clamped.
    m_musicVolume = qBound(0, volume, 1000);
    sendVolumes();
}

void MusicPlayer::setEffectsVolume(int volume)
{
    m_effectsVolume = qBound(0, volume, 1000);
    sendVolumes();
}

void MusicPlayer::sendVolumes()
{
    SoundServer::Locked lock(m_server);
    m_output.setVolumes(m_server.readyContext(), m_musicVolume / 1000.0, m_effectsVolume / 1000.0);
}

void MusicPlayer::playLooped()
{
    if (m_path.isEmpty())
        return;
    m_playing = true;
    m_paused = false;
    if (!m_handedOver)
        return; // starts once decoded
    SoundServer::Locked lock(m_server);
    m_output.playMusic(m_server.readyContext());
}

void MusicPlayer::stop()
{
    m_playing = false;
    m_paused = false;
    // The track closed before may still sound although the open one is not handed over, so this
    // comes before the check.
    endOutgoing();
    if (!m_handedOver)
        return;
    SoundServer::Locked lock(m_server);
    m_output.stopMusic(m_server.readyContext());
}

void MusicPlayer::pause()
{
    if (!m_playing || m_paused)
        return;
    m_paused = true;
    endOutgoing();
    if (!m_handedOver)
        return;
    SoundServer::Locked lock(m_server);
    m_output.pauseMusic(m_server.readyContext());
}

void MusicPlayer::resume()
{
    if (!m_playing || !m_paused)
        return;
    m_paused = false;
    if (!m_handedOver)
        return;
    SoundServer::Locked lock(m_server);
    m_output.resumeMusic(m_server.readyContext());
}

void MusicPlayer::decodingFinished()
{
    std::shared_ptr<const TrackPlan> plan = m_decoder->plan();
    // The decoding is still on the stack: it goes once it has returned.
    m_decoder.release()->deleteLater();
    // An empty reason selects the general message in decodingFailed(); m_decoder is already null
    // by then.
    if (!plan || plan->frames <= 0 || plan->loopFrames <= 0) {
        decodingFailed(QString());
        return;
    }
    m_track = std::move(plan);
    handOver();
}

void MusicPlayer::handOver()
{
    qCDebug(lcSound).nospace().noquote() << "music track " << m_path;
    QString why;
    // Opened before the lock is taken, as decodingFailed() may take it itself in endOutgoing().
    std::unique_ptr<TrackReader> reader = TrackReader::open(m_track, why);
    if (!reader) {
        decodingFailed(why);
        return;
    }
    SoundServer::Locked lock(m_server);
    pa_context *context = m_server.readyContext();
    m_output.setTrack(context, std::move(reader)); // fades out the track before, if it still sounds
    // The new track has replaced the old one; a later endOutgoing() must not remove it.
    m_outgoing = false;
    m_handedOver = true;
    if (m_playing)
        m_output.playMusic(context);
    if (m_paused)
        m_output.pauseMusic(context);
}

void MusicPlayer::decodingFailed(const QString &why)
{
    if (m_decoder)
        m_decoder.release()->deleteLater();
    // Built before m_path is cleared below.
    const QString reason = QCoreApplication::translate("Messages", "The music file \"%1\" cannot be played: %2")
                               .arg(QDir::toNativeSeparators(m_path),
                                    why.isEmpty() ? QCoreApplication::translate("Messages", "it holds no sound that can be played") : why);
    m_track.reset();
    m_decodedPath.clear();
    m_path.clear();
    m_playing = false;
    m_paused = false;
    endOutgoing();
    // Called last, with the state already reset, so that the handler finds no track open.
    if (onError)
        onError(reason);
}

} // namespace platform
