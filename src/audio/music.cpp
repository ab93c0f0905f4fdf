#include "engine/form_vorn.h"

// Background music arrives with its own change; until then the game is silent
// apart from its effects, and the music timers only switch themselves off.
void FormVorn::PlayLevelMusic(std::int16_t) {}
void FormVorn::PlayIntroMusic() {}
void FormVorn::StopMusic() {}
void FormVorn::PauseMusic() {}
void FormVorn::ResumeMusic() {}
void FormVorn::TimerPlayIntroMusicDelayed_Timer()
{
    TimerPlayIntroMusicDelayed->setEnabled(false);
    OpenFirstRunHelp();
}
void FormVorn::TimerPlayLevelMusicDelayed_Timer() { TimerPlayLevelMusicDelayed->setEnabled(false); }
void FormVorn::SetMusic(bool on) { m_bMusic = on; }
void FormVorn::CheckAudioDevice() {}
