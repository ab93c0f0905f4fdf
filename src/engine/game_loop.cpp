#include "engine/form_vorn.h"

#include <QCoreApplication>

#include <algorithm>
#include <cfenv>
#include <cmath>

std::int16_t FormVorn::SpeedRuleInterval() const
{
    if (m_bStartUp)
        return 200;

    // The step time in tenths of a second, in single precision.
    float v;
    if (m_bFirstTime && m_iLevel == 1) {
        v = 5.6f;
    } else if (GameMode == mode::Puzzle) {
        int index = m_iRemoved / kBlocksPerLevel;
        if (m_iLevel > 10 && m_iLevel <= 15)
            index += 2;
        if (m_iLevel > 15)
            index += 4;
        index = std::clamp(index, 0, 9);
        v = float(m_vSpeedPuzzle[index]);
    } else {
        int index = m_iLevel - 1;
        // Level 21 uses entry 20; every level after it falls back to entry 19.
        if (index > 20)
            index = 19;
        index = std::max(index, 0);
        v = float(m_vSpeedOriginal[index]);
    }
    const float ms = v / 10.0f * 1000.0f;
    return std::int16_t(std::nearbyint(ms)); // the default rounding mode: halves to even
}

std::int16_t FormVorn::StartNewTimer(std::int16_t iInterval)
{
    if (iInterval == 0)
        iInterval = SpeedRuleInterval();
    StopOldTimer();
    Timer1->setInterval(iInterval);
    Timer1->setEnabled(true);
    return iInterval;
}

void FormVorn::StopOldTimer()
{
    Timer1->setEnabled(false);
}

void FormVorn::Timer1_Timer()
{
    // While a dialog of ours, or another application, is active the game waits.
    if (m_platform.mainWindow().isActive())
        TimerHandler();
}

void FormVorn::TimerHandler()
{
    if (m_bPaused)
        return;
    switch (m_iState) {
    case state::PuzzleFill:
        FillStep();
        break;
    case state::Spawn:
        SpawnStep();
        break;
    case state::Falling:
        StepDown();
        break;
    case state::Landed:
        LandedStep();
        break;
    case state::Laser:
        LaserStep();
        break;
    case state::RemovalFade:
        RemovalFadeStep();
        break;
    case state::Packing:
        PackStep();
        break;
    case state::BombFade:
        BombFadeStep();
        break;
    case state::StartUpScreen:
        StartUpScreenStep();
        break;
    default: // no game, or a puzzle message waiting for the player
        break;
    }
}

void FormVorn::SpawnStep()
{
    if (m_bStartUp) {
        // The start-up screen has played out: wait for the player.
        const std::int32_t serial = m_lGameSerial;
        m_bStartUp = false;
        m_iState = state::StartUpScreen;
        StopOldTimer();
        m_bDownLock = false;
        m_platform.yield();
        if (!GameReplacedSince(serial))
            TimerPlayIntroMusicDelayed->setEnabled(true);
        return;
    }
    if (GameMode == mode::Puzzle && !IsLevelAnnounced()) {
        AnnounceLevel(); // the level's first spawn waits for the player
        return;
    }

    m_iChain = 0;
    // The last block's lasers, chains included, have all been fired.
    if (m_bLaserFired) {
        m_bLaserFired = false;
        Announce(QCoreApplication::translate("Speech", "Laser fired: %1 points").arg(m_lScore - m_lScoreBeforeLaser));
    }
    m_iState = state::Falling;
    if (m_bFreshNext) {
        m_bFreshNext = false;
        MakeNextBlock(false);
    }
    m_iFallCol = kSpawnCol;
    m_iFallRow = kSpawnRow;
    m_iFallFlags = m_iNextFlags;
    TimerLaserBomb->setEnabled((m_iFallFlags & cell::Bomb) != 0);
    PictureLaserBomb->hide();
    MakeNextBlock(true);
    PaintNextBlock();
    m_bBlockDrawn = false;
    if (!MoveFallingBlock(false))
        gameOver();
    m_bDownLock = false;
}

void FormVorn::LandedStep()
{
    if (!m_bStartUp)
        m_bDownLock = true;
    if (m_iFallFlags & cell::Bomb) {
        ExplodeBomb();
        return;
    }
    m_colLaserTasks = std::make_shared<std::vector<CLaserTask>>();
    m_bStopBlink = false;
    if (!ScanForRuns()) {
        m_iState = state::Spawn;
        TimerHandler();
        return;
    }
    if (!m_bLaserFired && !m_bStartUp) { // the start-up screen plays in silence
        m_bLaserFired = true;
        m_lScoreBeforeLaser = m_lScore;
    }
    m_iLaserTick = 0;
    m_colEmptyBlocks = std::make_shared<std::vector<CEmptyBlock>>();
    m_iState = state::Laser;
    StartNewTimer(20);
}

void FormVorn::LaserStep()
{
    const std::int32_t serial = m_lGameSerial;
    if (LaserTick() || GameReplacedSince(serial))
        return;
    m_bStopBlink = false;
    StartNewTimer(0);
    m_iState = state::RemovalFade;
    m_iSubState = 1;
    StartNewTimer(50);
}

void FormVorn::PackStep()
{
    const std::int32_t serial = m_lGameSerial;
    const bool moved = Pack();
    if (GameReplacedSince(serial))
        return; // a game started or ended while the packed board was shown
    if (!moved) {
        m_iState = state::Spawn;
        TimerHandler();
        return;
    }
    if (GameMode == mode::Original && m_iRemoved >= kBlocksPerLevel)
        SetLevel(0);
    m_iState = state::Landed;
}

void FormVorn::StartUpScreenStep()
{
    m_bStartUp = true;
    for (std::int16_t col = 1; col <= kColumns; ++col) {
        for (std::int16_t row = kRows; row >= 7; --row) {
            MakeNextBlock(false);
            m_aBoard[col][row] = m_iNextFlags;
        }
    }
    PaintBoard();
    m_platform.yield();
    m_bFreshNext = true;
    if (m_iState == state::StartUpScreen) { // no game was started meanwhile
        ShowMessage(LogoCaption(), kBigMessageFontSize);
        m_iState = state::Landed;
    }
}
