#include "engine/form_vorn.h"

void FormVorn::Form_QueryUnload()
{
    // The first way out ends the program; a second one (Exit, then the
    // window closing as the program ends) finds nothing left to do.
    if (m_bEnded)
        return;
    m_bEnded = true;
    // A tick waiting at a yield finds its game gone and plays no further.
    ++m_lGameSerial;
    // A window that never loaded read nothing from the store, so it writes
    // nothing over it.
    if (m_bLoaded) {
        StopOldTimer();
        SaveEverything();
        StopMusic();
    }
    EndProgram();
}

void FormVorn::Form_SessionSave()
{
    // The session may still be cancelled: the game saves and plays on. The
    // close that follows a real logout runs the shutdown.
    if (m_bEnded || !m_bLoaded)
        return;
    ListFinishedGameNow();
    // A logout closes the window next, with nobody left to answer a box.
    m_bUnattendedEnd = true;
    // A name still being typed stays in its box: its game is on disk as
    // "anon" already. No box may open while the session waits for the
    // answer, so a failure here is left for the next save to say.
    m_bSessionSaving = true;
    SaveSettings();
    m_bSessionSaving = false;
}

void FormVorn::SaveEverything()
{
    // A game that ended less than a second ago still goes into its list.
    ListFinishedGameNow();
    SaveName();
    SaveSettings();
}

void FormVorn::ExitProgram()
{
    // The player chose Exit: they are there to read a box.
    m_bUnattendedEnd = false;
    Form_QueryUnload();
}

void FormVorn::EndProgram()
{
    for (auto *timer : {&Timer1, &TimerBlinkBlock, &TimerLaserBomb, &TimerGameOver,
                        &TimerPlayIntroMusicDelayed, &TimerPlayLevelMusicDelayed})
        (*timer)->setEnabled(false);
    if (!m_sUnsavedAtEnd.isEmpty())
        m_platform.showCriticalError(ApplicationName(), m_sUnsavedAtEnd);
    m_platform.endProgram();
}
