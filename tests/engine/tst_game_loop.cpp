/*
 * These Qt Test cases drive the game's timer loop by hand and read the form's fields after each
 * step. A test builds its own TestGame, which begins on the start-up screen, then starts a game or
 * sets state fields directly and calls game.tick() to run one pass of the loop. The board, the
 * next-block flags, the falling-block fields and Timer1 are the shared state through which a tick
 * passes its results on. Setting m_iState before a tick selects the phase that runs next, so
 * fields must be prepared before tick() is called.
 */
#include "test_game.h"

#include <QtTest>

class GameLoopTest : public QObject
{
    Q_OBJECT

private slots:
    void theSpeedRuleGivesEachLevelItsStepTime_data();
    void theSpeedRuleGivesEachLevelItsStepTime();
    void startNewTimerRestartsTheLoopAtTheChosenInterval();
    void aTickActsOnlyWhileTheMainWindowIsActive();
    void theLoopNeverReentersItsOwnTick();
    void theStartUpScreenFillsTheBottomRowsWithoutBombs();
    void aGameStartedWhileTheStartUpScreenYieldsStopsIt();
    void theSpawnTurnsTheNextBlockIntoTheFallingBlock();
    void aFreshNextBlockIsNeverABomb();
    void aBombSpawnStartsItsFlicker();
    void aLandingWithoutRunsSpawnsTheNextBlockInTheSameTick();
    void aFullSpawnCellEndsTheGame();
    void ticksAlonePlayAGameUntilNoBlockCanEnter();
    void clearBoardLeavesBorderSavedBoardAndFallingBlockAlone();
};

// QtTest pairs this slot with the test of the same name without "_data" and runs that test once
// per row.
void GameLoopTest::theSpeedRuleGivesEachLevelItsStepTime_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("removed");
    QTest::addColumn<bool>("firstTime");
    QTest::addColumn<int>("ms");

    // Indexed by level - 1. The times are not steadily falling: level 21 gives 150 ms, but level
    // 22 goes back to 160, and level 40 below stays at 160.
    const int original[] = {470, 370, 310, 270, 240, 210, 200, 190, 180, 180, 170,
                            170, 170, 170, 170, 160, 160, 160, 160, 160, 150, 160};
    for (int level = 1; level <= 22; ++level)
        QTest::addRow("original level %d", level) << 0 << level << 0 << false << original[level - 1];
    QTest::newRow("original level 40") << 0 << 40 << 0 << false << 160;
    // The first-run flag slows level 1 only: 560 ms instead of 470, while level 2 keeps its usual
    // 370.
    QTest::newRow("original first run level 1") << 0 << 1 << 0 << true << 560;
    QTest::newRow("original first run level 2") << 0 << 2 << 0 << true << 370;
    QTest::newRow("puzzle first run level 1") << 1 << 1 << 0 << true << 560;
    QTest::newRow("puzzle level 1") << 1 << 1 << 0 << false << 470;
    // In puzzle mode the removed count also sets the pace. Level 3 with 30 removed runs at 370 ms,
    // and 299 and 9999 removed both give 180, so the time stops shrinking.
    QTest::newRow("puzzle 30 removed") << 1 << 3 << 30 << false << 370;
    QTest::newRow("puzzle 299 removed") << 1 << 3 << 299 << false << 180;
    QTest::newRow("puzzle 9999 removed") << 1 << 3 << 9999 << false << 180;
    QTest::newRow("puzzle level 11") << 1 << 11 << 0 << false << 310;
    // Here 30 removed would give 370 ms at level 3, yet level 15 yields 270, so the level counts
    // too.
    QTest::newRow("puzzle level 15") << 1 << 15 << 30 << false << 270;
    QTest::newRow("puzzle level 16") << 1 << 16 << 0 << false << 240;
}

void GameLoopTest::theSpeedRuleGivesEachLevelItsStepTime()
{
    QFETCH(int, mode);
    QFETCH(int, level);
    QFETCH(int, removed);
    QFETCH(bool, firstTime);
    QFETCH(int, ms);

    TestGame game;
    // A new TestGame is still on the start-up screen, so the flag is cleared to have the interval
    // chosen as for a real game.
    game->m_bStartUp = false;
    game->GameMode = mode;
    game->m_iLevel = std::int16_t(level);
    game->m_iRemoved = std::int16_t(removed);
    game->m_bFirstTime = firstTime;
    // An argument of 0 asks for the speed rule; a nonzero one, such as the 20 in the next test, is
    // taken as the interval itself. The returned value and the timer must agree.
    QCOMPARE(int(game->StartNewTimer(0)), ms);
    QCOMPARE(game->Timer1->interval(), ms);
}

void GameLoopTest::startNewTimerRestartsTheLoopAtTheChosenInterval()
{
    TestGame game;
    QVERIFY(game->Timer1->isEnabled()); // the start-up screen runs
    QCOMPARE(game->Timer1->interval(), 200);
    const int restarts = game.timer(&FormVorn::Timer1).restarts();
    QCOMPARE(int(game->StartNewTimer(20)), 20);
    QCOMPARE(game.timer(&FormVorn::Timer1).restarts(), restarts + 1);
    game->StopOldTimer();
    QVERIFY(!game->Timer1->isEnabled());
    // With Timer1 stopped, tick() reports false because there is nothing to run.
    QVERIFY(!game.tick());
}

void GameLoopTest::aTickActsOnlyWhileTheMainWindowIsActive()
{
    TestGame game;
    game.platform.window().setActive(false);
    game.tick();
    QCOMPARE(game->m_iState, state::StartUpScreen);
    // The bottom row is still empty, so the inactive window held back the whole tick and not just
    // the state change.
    QCOMPARE(game->m_aBoard[1][kRows], std::int16_t(0));

    game.platform.window().setActive(true);
    game.tick();
    QCOMPARE(game->m_iState, state::Landed);
}

void GameLoopTest::theLoopNeverReentersItsOwnTick()
{
    TestGame game;
    game.startOriginalGame();
    // Starts as true so that the test also fails if the nested call is never reached.
    bool nestedTickRan = true;
    game.platform.atYield(1, [&] { nestedTickRan = game.tick(); });
    game.tick();
    QVERIFY(!nestedTickRan);
}

void GameLoopTest::theStartUpScreenFillsTheBottomRowsWithoutBombs()
{
    TestGame game;
    QVERIFY(game->m_bStartUp);
    game.tick();
    QVERIFY(game->m_bStartUp);
    QVERIFY(game->m_bFreshNext);
    QCOMPARE(game->m_iState, state::Landed);
    for (int col = 1; col <= kColumns; ++col) {
        for (int row = 1; row <= kRows; ++row) {
            const int flags = game->m_aBoard[col][row];
            // Rows 1 to 6 stay clear; from row 7 down each cell holds a block with at least one
            // pipe section.
            if (row < 7) {
                QCOMPARE(flags, 0);
            } else {
                QVERIFY(flags & cell::Present);
                QVERIFY(flags & cell::Pipes);
                QCOMPARE(flags & cell::Bomb, 0);
            }
        }
    }
}

void GameLoopTest::aGameStartedWhileTheStartUpScreenYieldsStopsIt()
{
    TestGame game;
    game->GameMode = 0;
    // NewGame runs in the middle of the start-up tick. When that tick resumes it must notice the
    // change and leave the new game's state and board alone.
    game.platform.atYield(1, [&] { game->NewGame(0, false); });
    game.tick();
    QCOMPARE(game->m_iState, state::Spawn); // not the start-up screen's state 4
    QVERIFY(!game->m_bStartUp);
    QCOMPARE(game->m_aBoard[1][kRows], std::int16_t(0));
}

void GameLoopTest::theSpawnTurnsTheNextBlockIntoTheFallingBlock()
{
    TestGame game;
    game->GameMode = 0;
    game->NewGame(0, false);
    // While this flag is set, the spawn makes a new block and ignores m_iNextFlags, so the 0x0b
    // below would be lost.
    game->m_bFreshNext = false;
    game->m_iNextFlags = 0x0b;
    game.tick();
    QCOMPARE(game->m_iState, state::Falling);
    QCOMPARE(game->m_iFallFlags, std::int16_t(0x0b));
    QCOMPARE(game->m_iFallCol, std::int16_t(4));
    QCOMPARE(game->m_iFallRow, std::int16_t(1));
    QVERIFY(game->m_iNextFlags & cell::Present); // a new next block is ready
    QVERIFY(!game->m_bDownLock);
    QCOMPARE(game->m_iChain, std::int16_t(0));
}

void GameLoopTest::aFreshNextBlockIsNeverABomb()
{
    // Whatever the preview held, the first block of a game is made anew.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // Forty seeds vary the random choice, since a single lucky seed could hide a bomb.
        TestGame game(seed);
        game->GameMode = 0;
        game->NewGame(0, false);
        game->m_iNextFlags = cell::BombBlock;
        game.tick();
        QCOMPARE(game->m_iFallFlags & cell::Bomb, 0);
        // The spawn uses up the flag, so later spawns take the previewed block.
        QVERIFY(!game->m_bFreshNext);
    }
}

void GameLoopTest::aBombSpawnStartsItsFlicker()
{
    TestGame game;
    game->GameMode = 0;
    game->NewGame(0, false);
    game->m_bFreshNext = false;
    game->m_iNextFlags = cell::BombBlock;
    game.tick();
    QCOMPARE(game->m_iFallFlags, cell::BombBlock);
    QVERIFY(game->TimerLaserBomb->isEnabled());
    // The spawn starts the flicker timer with the picture still hidden.
    QVERIFY(!game->PictureLaserBomb->isVisible());

    game->m_iNextFlags = 0x07;
    // Forces a second spawn without waiting for the bomb to land. An ordinary block must switch
    // the flicker off again.
    game->m_iState = state::Spawn;
    game.tick();
    QVERIFY(!game->TimerLaserBomb->isEnabled());
}

void GameLoopTest::aLandingWithoutRunsSpawnsTheNextBlockInTheSameTick()
{
    TestGame game;
    game.startOriginalGame();
    game->m_iNextFlags = 0x0b;
    // The block already rests on the floor and is alone on the board, so no run can form. One tick
    // therefore settles it, scans, and brings in the 0x0b block at column 4, row 1.
    game.fall(1, kRows, 0x07);
    game.tick();
    QCOMPARE(game->m_aBoard[1][kRows], std::int16_t(0x07));
    QCOMPARE(game->m_iState, state::Falling);
    QCOMPARE(game->m_iFallCol, std::int16_t(4));
    QCOMPARE(game->m_iFallRow, std::int16_t(1));
    QCOMPARE(game->m_iFallFlags, std::int16_t(0x0b));
}

void GameLoopTest::aFullSpawnCellEndsTheGame()
{
    TestGame game;
    game.startOriginalGame();
    // Column 4, row 1 is where blocks enter; once it is taken, the next spawn ends the game and
    // stops the timer.
    game->m_aBoard[4][1] = 0x07;
    game->m_iState = state::Spawn;
    game.tick();
    QCOMPARE(game->m_iState, state::NoGame);
    QVERIFY(!game->Timer1->isEnabled());
}

void GameLoopTest::ticksAlonePlayAGameUntilNoBlockCanEnter()
{
    TestGame game(5);
    game.startOriginalGame();
    int ticks = 0;
    // The tick limit keeps a game that never ends from hanging the test; the state check after the
    // loop then fails.
    while (game->m_iState != state::NoGame && ticks < 100000) {
        if (!game.tick())
            break;
        ++ticks;
        QVERIFY(game->m_iFallCol >= 1 && game->m_iFallCol <= kColumns);
    }
    QCOMPARE(game->m_iState, state::NoGame);
    // Shows that the game ended because the entry cell was filled.
    QVERIFY(game->m_aBoard[4][1] != 0);
}

void GameLoopTest::clearBoardLeavesBorderSavedBoardAndFallingBlockAlone()
{
    TestGame game;
    for (int col = 1; col <= kColumns; ++col)
        for (int row = 1; row <= kRows; ++row) {
            game->m_aBoard[col][row] = 0x07;
            game->m_aLaser1[col][row] = 0x02;
            game->m_aLaser2[col][row] = 0x04;
        }
    game->m_aSavedBoard[3][kRows] = 0x0b;
    // The falling block lives in its own fields and is not on the board until it settles, so
    // clearing the board must not touch it.
    game.fall(2, 5, 0x13);
    game->ClearBoard();
    // Runs from 0 to one past the last column and row, so the border cells around the playing
    // field are checked as well.
    for (int col = 0; col <= kColumns + 1; ++col)
        for (int row = 0; row <= kRows + 1; ++row) {
            QCOMPARE(game->m_aBoard[col][row], std::int16_t(0));
            QCOMPARE(game->m_aLaser1[col][row], std::int16_t(0));
            QCOMPARE(game->m_aLaser2[col][row], std::int16_t(0));
        }
    QCOMPARE(game->m_aSavedBoard[3][kRows], std::int16_t(0x0b));
    QCOMPARE(game->m_iFallFlags, std::int16_t(0x13));
}

QTEST_MAIN(GameLoopTest)
#include "tst_game_loop.moc"
