#include "engine/form_vorn.h"

#include <array>
#include <cmath>

namespace {

const QString kSilo = QStringLiteral("Side_Scroller-024_Level_11_-_Silo.mp3");
const QString kPassage = QStringLiteral("Side_Scroller-019_Level_8_-_Passsage.mp3");
const QString kBriefing = QStringLiteral("Side_Scroller-003_Sequence_1_-_Briefing.mp3");
const QString kIce = QStringLiteral("Side_Scroller-014_Level_6_-_Ice.mp3");
const QString kForest = QStringLiteral("Side_Scroller-010_Level_4_-_Forest.mp3");
const QString kOcean = QStringLiteral("Side_Scroller-Ocean.mp3");
const QString kDiscovery = QStringLiteral("Side_Scroller-011_Sequence_2_-_Discovery.mp3");
const QString kMenu = QStringLiteral("Side_Scroller-025_Sequence_10_-_Menu.mp3");
const QString kEnding = QStringLiteral("Side_Scroller-030_Ending_2.mp3");

// The tracks by the last digit of the level, for each game mode.
const std::array<std::array<QString, 10>, 2> kLevelTracks{{
    {kDiscovery, kPassage, kBriefing, kIce, kForest, kOcean, kMenu, kEnding, kIce, kSilo},
    {kIce, kBriefing, kPassage, kIce, kForest, kDiscovery, kSilo, kMenu, kEnding, kOcean},
}};

// The level's last digit: the rounded tenths of level / 10. For the levels
// that occur this is level mod 10, and like the track table's index it can
// never be negative.
int LastDigit(std::int16_t level)
{
    const double tenth = level / 10.0;
    const double digit = std::nearbyint(10.0 * (tenth - std::floor(tenth)));
    return int(digit) % 10;
}

} // namespace

void FormVorn::PlayLevelMusic(std::int16_t level)
{
    if (!m_bMusic)
        return;
    const QString &track = level == 0 ? kSilo : kLevelTracks[GameMode == 1 ? 1 : 0][std::size_t(LastDigit(level))];
    PlayMusicFile(track, MusicLevel());
}

void FormVorn::PlayMusicFile(const QString &fileName, std::int16_t volume)
{
    if (!m_bMusic)
        return;
    platform::AudioOutput &audio = m_platform.audio();
    audio.closeMusic();
    const QString path = m_platform.musicFile(fileName);
    const QString failure = audio.openMusic(path);
    if (!failure.isEmpty()) {
        // The flag stays on: every later track start tries again.
        m_platform.showCriticalError(ApplicationName(), failure);
        return;
    }
    SetMusicVolume(volume);
    audio.playMusicLooped();
}

void FormVorn::SetMusicVolume(std::int16_t volume)
{
    if (m_bMusic)
        m_platform.audio().setMusicVolume(volume);
}

void FormVorn::StopMusic()
{
    if (!m_bMusic)
        return;
    m_platform.audio().stopMusic();
    m_platform.audio().closeMusic();
}

void FormVorn::PauseMusic()
{
    if (m_bMusic)
        m_platform.audio().pauseMusic();
}

void FormVorn::ResumeMusic()
{
    if (m_bMusic)
        m_platform.audio().resumeMusic();
}

void FormVorn::TimerPlayIntroMusicDelayed_Timer()
{
    PlayLevelMusic(0);
    TimerPlayIntroMusicDelayed->setEnabled(false);
    m_platform.yield();
    OpenFirstRunHelp();
}

void FormVorn::TimerPlayLevelMusicDelayed_Timer()
{
    PlayLevelMusic(m_iLevel);
    TimerPlayLevelMusicDelayed->setEnabled(false);
}

void FormVorn::SetMusic(bool on)
{
    if (!on && m_bMusic) {
        StopMusic(); // while the flag still lets it through
        m_bMusic = false;
    } else if (on && !m_bMusic) {
        m_bMusic = true;
        // Before the first level of a game this is 0: the intro.
        PlayLevelMusic(m_iLevel);
    }
}
