#include "engine/form_vorn.h"

void FormVorn::Form_QueryUnload()
{
    // The first way out ends the program; a second one (Exit, then the
    // window closing as the program ends) finds nothing left to do.
    if (m_bEnded)
        return;
    m_bEnded = true;
    // A window that never loaded read nothing from the store, so it writes
    // nothing over it.
    if (m_bLoaded) {
        StopOldTimer();
        // A game that ended less than a second ago still goes into its list.
        ListFinishedGameNow();
        SaveName();
        SaveSettings();
        StopMusic();
    }
    EndProgram();
}

void FormVorn::ExitProgram()
{
    Form_QueryUnload();
}

void FormVorn::EndProgram()
{
    for (auto *timer : {&Timer1, &TimerBlinkBlock, &TimerLaserBomb, &TimerGameOver,
                        &TimerPlayIntroMusicDelayed, &TimerPlayLevelMusicDelayed})
        (*timer)->setEnabled(false);
    m_platform.endProgram();
}
