#include "soak_checks.h"

#include "engine/form_vorn.h"

namespace {

bool isBorder(int col, int row)
{
    return col == 0 || col == kColumns + 1 || row == 0 || row == kRows + 1;
}

QString at(int col, int row) { return QStringLiteral("(%1, %2)").arg(col).arg(row); }

} // namespace

QStringList SoakChecks::violations(const FormVorn &form)
{
    QStringList found;
    if (form.m_iState < state::NoGame || form.m_iState > state::LevelCompleted)
        found << QStringLiteral("state %1 is none of the twelve").arg(form.m_iState);
    checkBoard(form, found);
    checkScore(form, found);
    checkTimers(form, found);
    return found;
}

void SoakChecks::checkBoard(const FormVorn &form, QStringList &found) const
{
    // The laser masks hold lit halves only while a blast runs; a game ended
    // in the middle of one leaves its board as it was, lit halves included.
    const bool blastRuns = form.m_iState == state::Laser || form.m_iState == state::NoGame;
    for (int col = 0; col <= kColumns + 1; ++col) {
        for (int row = 0; row <= kRows + 1; ++row) {
            const std::int16_t flags = form.m_aBoard[col][row];
            const std::int16_t lit1 = form.m_aLaser1[col][row];
            const std::int16_t lit2 = form.m_aLaser2[col][row];
            if (isBorder(col, row) && (flags || lit1 || lit2))
                found << QStringLiteral("border cell %1 is not empty").arg(at(col, row));
            if (flags != 0 && !(flags & cell::Present))
                found << QStringLiteral("cell %1 holds 0x%2 without a block")
                             .arg(at(col, row)).arg(flags, 0, 16);
            if (flags & cell::Bomb)
                found << QStringLiteral("a bomb rests at %1").arg(at(col, row));
            if ((flags & cell::Wall) && flags != cell::WallBlock)
                found << QStringLiteral("wall at %1 stored as 0x%2").arg(at(col, row)).arg(flags, 0, 16);
            if (!blastRuns && (lit1 || lit2))
                found << QStringLiteral("laser mask set at %1 in state %2")
                             .arg(at(col, row)).arg(form.m_iState);
        }
    }
    // A falling block is not on the board yet, so its cell stays empty.
    if (form.m_iState == state::Falling && form.m_iFallCol >= 0 && form.m_iFallCol <= kColumns + 1
        && form.m_iFallRow >= 0 && form.m_iFallRow <= kRows + 1
        && form.m_aBoard[form.m_iFallCol][form.m_iFallRow] != 0)
        found << QStringLiteral("the falling block's cell %1 is occupied")
                     .arg(at(form.m_iFallCol, form.m_iFallRow));
}

void SoakChecks::checkScore(const FormVorn &form, QStringList &found)
{
    // Every start and every replay begins a new game serial; within one the
    // score only grows.
    if (m_seen && form.m_lGameSerial == m_gameSerial && form.m_lScore < m_score)
        found << QStringLiteral("the score fell from %1 to %2 within a game")
                     .arg(m_score).arg(form.m_lScore);
    m_seen = true;
    m_gameSerial = form.m_lGameSerial;
    m_score = form.m_lScore;
}

void SoakChecks::checkTimers(const FormVorn &form, QStringList &found) const
{
    const std::int32_t s = form.m_iState;
    // The loop ticks in every state of a game, and on the start-up screen
    // only while it plays by itself.
    const bool loopExplained = s == state::StartUpScreen ? form.m_bStartUp : s != state::NoGame;
    if (form.Timer1->isEnabled() != loopExplained)
        found << QStringLiteral("game-loop timer %1 in state %2 (start-up %3)")
                     .arg(form.Timer1->isEnabled() ? "runs" : "stopped")
                     .arg(s)
                     .arg(form.m_bStartUp);
    if (form.TimerGameOver->isEnabled() && s != state::NoGame)
        found << QStringLiteral("the game-over hand-over waits in state %1").arg(s);
    if (form.TimerBlinkBlock->isEnabled() && form.GameMode != mode::Puzzle)
        found << QStringLiteral("the target blinks outside the puzzle game");
    if (form.TimerLaserBomb->isEnabled() && !(form.m_iFallFlags & cell::Bomb))
        found << QStringLiteral("the bomb flickers over a block 0x%1 that is no bomb")
                     .arg(form.m_iFallFlags, 0, 16);
}
