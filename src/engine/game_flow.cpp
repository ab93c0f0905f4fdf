#include "engine/form_vorn.h"

void FormVorn::NewGame(std::int16_t level, bool replay)
{
    m_bReplay = replay;
    ResetGame();
    m_iState = state::Spawn;
    SetLevel(level != 0 ? level : (GameMode == 1 ? StartLevelPuzzle : m_iStartLevel));
    ClearBoard();
    m_bFreshNext = true;
}
void FormVorn::ReplayLevel() { NewGame(m_iLevel, true); }
void FormVorn::ResetGame()
{
    ++m_lGameSerial;
    m_bStartUp = false;
    StopOldTimer();
    m_lScore = 0;
    m_iLevel = 0;
    m_iRemoved = 0;
    m_bPaused = false;
}
void FormVorn::SetPause(bool on) { m_bPaused = on; }
void FormVorn::gameOver()
{
    StopOldTimer();
    m_iState = state::NoGame;
}
void FormVorn::TimerGameOver_Timer() { TimerGameOver->setEnabled(false); }
