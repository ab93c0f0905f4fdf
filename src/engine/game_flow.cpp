#include "engine/form_vorn.h"

#include <QCoreApplication>

void FormVorn::NewGame(std::int16_t level, bool replay)
{
    // Before the first puzzle level of the run there is no layout to copy:
    // the level is laid out afresh rather than left empty with a target
    // outside the board.
    if (replay && GameMode == mode::Puzzle && !HasSavedPuzzleLevel())
        replay = false;
    m_bReplay = replay;
    ResetGame();
    // The start-up screen's blasts and messages are over: what they freed
    // need not stay with the game while it is played.
    m_platform.giveBackFreeMemory();

    MenuReplay->setEnabled(GameMode == mode::Puzzle);
    MenuStop->setEnabled(true);
    DisableModeItems();

    m_iState = state::Spawn;

    if (level != 0) {
        // Without a replay SetLevel has just taken the score 0 as the
        // level's start; with one, the score the level began with returns.
        SetLevel(level);
        m_lScore = m_lLevelStartScore;
        ShowFigure(*LabelScore, m_lScore);
    } else {
        SetLevel(GameMode == mode::Puzzle ? StartLevelPuzzle : m_iStartLevel);
    }
    // The original game's replay has done its work once the score is back;
    // the levels after it record their own starting scores. The puzzle
    // keeps the flag until its fill has copied the saved layout.
    if (GameMode == mode::Original)
        m_bReplay = false;

    ClearBoard();
    PictureLaserBomb->hide();

    if (GameMode == mode::Puzzle) {
        StopMusic();
        InitGarbage();
    }

    // The first block of an original game is freshly made and never a bomb.
    m_bFreshNext = true;
}

void FormVorn::ReplayLevel()
{
    NewGame(m_iLevel, true);
}

void FormVorn::ResetGame()
{
    // A game that ended less than a second ago goes into its list first.
    ListFinishedGameNow();
    // A tick waiting in a yield must see that its game is gone.
    ++m_lGameSerial;
    m_bStartUp = false;
    StopOldTimer();

    PictureBlinkBlock->hide();
    TimerBlinkBlock->setEnabled(false);
    // A bomb of the last game must not flicker over the new one.
    TimerLaserBomb->setEnabled(false);
    PictureBlock->hide();
    PictureNext->clear();
    NameNextBlock(0);

    m_lBestScore = BestListedScore();
    ShowFigure(*LabelHiScore, m_lBestScore);

    m_lScore = 0;
    m_iLevel = 0;
    m_iRemoved = 0;
    m_bLaserFired = false; // the lasers of the last game are not told in this one
    m_iGameStartLevel = GameMode == mode::Puzzle ? StartLevelPuzzle : m_iStartLevel;

    SaveName(); // a name still being typed belongs to the list

    ShowFigure(*LabelScore, 0);
    ShowFigure(*LabelLevel, 0);
    ClearMessageText();

    SetPause(false);
}

void FormVorn::SetPause(bool on)
{
    const bool changed = on != m_bPaused;
    m_bPaused = on;
    // A paused board is drawn empty, so the layout cannot be studied at leisure.
    PaintBoard();
    MenuPause->setChecked(on);
    if (on) {
        ShowMessage(QCoreApplication::translate("Overlay", "Paused"), kBigMessageFontSize);
        PauseMusic();
    } else {
        ShowMessage(QString(), kBigMessageFontSize);
        ResumeMusic();
    }
    if (changed) {
        Announce(on ? QCoreApplication::translate("Overlay", "Paused")
                    : QCoreApplication::translate("Speech", "Resumed"));
    }
}

void FormVorn::gameOver()
{
    // A tick waiting in a yield must not go on with a finished game.
    ++m_lGameSerial;
    StopOldTimer();
    m_iState = state::NoGame;

    // What the list will receive a second from now, whatever happens meanwhile.
    m_lFinishedScore = m_lScore;
    m_iFinishedStartLevel = m_iGameStartLevel;
    m_iFinishedEndLevel = m_iLevel;

    ShowMessage(QCoreApplication::translate("Overlay", "Game Over"), kBigMessageFontSize);
    PictureNext->clear();
    NameNextBlock(0);
    // The list takes the game a second from now; the place it will take is known already.
    const std::int16_t place = m_lFinishedScore > 0 ? ListPositionFor(m_lFinishedScore) : std::int16_t(0);
    Announce(place > 0 ? QCoreApplication::translate("Speech", "Game over. Final score %1, place %2 in the top ten.")
                             .arg(m_lFinishedScore)
                             .arg(place)
                       : QCoreApplication::translate("Speech", "Game over. Final score %1.").arg(m_lFinishedScore));

    TimerGameOver->setEnabled(true);

    MenuReplay->setEnabled(false);
    EnableModeItems();
    MenuStop->setEnabled(false);
}

void FormVorn::TimerGameOver_Timer()
{
    TimerGameOver->setEnabled(false);
    if (m_lFinishedScore <= 0)
        return;
    EnterFinishedGame();
    if (CurrentPosition > 0)
        InputName();
}
