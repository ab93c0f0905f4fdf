/*
 * Checks how a game begins, is replayed, paused and ended, by calling NewGame, ReplayLevel and
 * gameOver or by pressing the keys that lead there. Several tests first dirty the fields that the
 * step has to reset, then compare fields, menus, labels and timers. The score lives in two places:
 * m_lScore for the running game and m_lLevelStartScore for what a replay gives back. The last test
 * breaks into a tick halfway, to see that a new game cuts off the work of the old one.
 */
#include "platform/input_codes.h"
#include "test_game.h"

#include <QtTest>

class GameFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void aNewGameStartsCleanAndUnpaused();
    void aNewGameFromALevelStartsThereWithNoPoints();
    void thePuzzleGameOffersItsReplay();
    void aReplayRestoresTheLevelsStartingScoreOnAnEmptyBoard();
    void gameOverStopsTheLoopAndLeavesTheBoardAsItWas();
    void aGameEndingWithoutPointsIsNotListed();
    void aPauseFreezesTicksAndSteering();
    void aGameStartedDuringABlastSoundStartsClean();
};

void GameFlowTest::aNewGameStartsCleanAndUnpaused()
{
    TestGame game;
    game.startOriginalGame();
    game->m_iStartLevel = 3;
    // Leftovers of an earlier game: score, removed count, a block, a lit laser cell, a running
    // blink timer and a pause. Without them the checks after NewGame could pass on untouched
    // defaults.
    game->m_lScore = 500;
    game->m_iRemoved = 12;
    game->m_aBoard[2][kRows] = 0x07;
    game->m_aLaser1[2][kRows] = 0x02;
    game->TimerBlinkBlock->setEnabled(true);
    game->SetPause(true);

    // Level 0 stands for the level in m_iStartLevel, hence the 3 below. The next test passes 5 and
    // starts at that level.
    game->NewGame(0, false);
    QCOMPARE(game->m_iState, state::Spawn);
    QVERIFY(!game->m_bPaused);
    QVERIFY(!game->MenuPause->isChecked());
    QVERIFY(!game->PictureMessage->isVisible()); // "Paused" is gone
    QCOMPARE(game->m_iLevel, std::int16_t(3));
    QCOMPARE(game->m_iGameStartLevel, std::int16_t(3));
    QCOMPARE(game->LabelLevel->text(), QStringLiteral("3"));
    QCOMPARE(game->m_lScore, 0);
    QCOMPARE(game->LabelScore->text(), QStringLiteral("0"));
    QCOMPARE(game->m_iRemoved, std::int16_t(0));
    QCOMPARE(game->m_aBoard[2][kRows], std::int16_t(0));
    QCOMPARE(game->m_aLaser1[2][kRows], std::int16_t(0));
    QVERIFY(game->m_bFreshNext);
    QVERIFY(!game->TimerBlinkBlock->isEnabled());
    QVERIFY(!game->PictureBlock->isVisible());
    QVERIFY(game->MenuStop->isEnabled());
    QVERIFY(!game->MenuReplay->isEnabled()); // the original game has no replay menu
    QVERIFY(game->Timer1->isEnabled());

    game.tick();
    QCOMPARE(game->m_iState, state::Falling);
}

void GameFlowTest::aNewGameFromALevelStartsThereWithNoPoints()
{
    TestGame game;
    game.startOriginalGame();
    game->m_lScore = 800;
    // If 650 were left standing, a later ReplayLevel would hand points to a game that began with
    // none.
    game->m_lLevelStartScore = 650;
    game->NewGame(5, false);
    QCOMPARE(game->m_iLevel, std::int16_t(5));
    QCOMPARE(game->m_lScore, 0);
    QCOMPARE(game->m_lLevelStartScore, 0);
    QCOMPARE(game->Timer1->interval(), 240);
}

void GameFlowTest::thePuzzleGameOffersItsReplay()
{
    TestGame game;
    game->GameMode = 1;
    game->NewGame(0, false);
    QVERIFY(game->MenuReplay->isEnabled());
    QVERIFY(game->MenuStop->isEnabled());
}

void GameFlowTest::aReplayRestoresTheLevelsStartingScoreOnAnEmptyBoard()
{
    TestGame game;
    game.startOriginalGame();
    game->m_lScore = 100;
    game->SetLevel(0); // level 2 begins at 100
    game->m_lScore = 180;
    game->m_aBoard[1][kRows] = 0x07;

    // The 80 points won since level 2 began are lost, as 180 goes back to 100, and the block on
    // the bottom row goes with them.
    game->ReplayLevel();
    QCOMPARE(game->m_iLevel, std::int16_t(2));
    QCOMPARE(game->m_lScore, 100);
    QCOMPARE(game->LabelScore->text(), QStringLiteral("100"));
    QCOMPARE(game->m_aBoard[1][kRows], std::int16_t(0));
    QCOMPARE(game->m_iState, state::Spawn);

    // Once the replayed level runs, later levels record their own start,
    // and a second replay of level 3 goes back to 150, not to 100.
    QVERIFY(!game->m_bReplay);
    game->m_lScore = 150;
    game->SetLevel(0);
    QCOMPARE(game->m_lLevelStartScore, 150);
    game->m_lScore = 170;
    game->ReplayLevel();
    QCOMPARE(game->m_iLevel, std::int16_t(3));
    QCOMPARE(game->m_lScore, 150);
}

void GameFlowTest::gameOverStopsTheLoopAndLeavesTheBoardAsItWas()
{
    TestGame game;
    game.platform.window().resizeClient(450, 550);
    game.startOriginalGame();
    game->m_aBoard[3][kRows] = 0x07;
    game->m_lScore = 42;
    // Writing m_lScore does not touch the label; adding 0 points brings the label to 42 and leaves
    // the score alone.
    game->AddScore(0);
    game->PictureBlock->show();

    game.key(platform::key::Q);
    QCOMPARE(game->m_iState, state::NoGame);
    QVERIFY(!game->Timer1->isEnabled());
    // With Timer1 stopped there is no tick to deliver, so tick() returns false.
    QVERIFY(!game.tick());
    QVERIFY(game->PictureMessage->isVisible());
    QCOMPARE(game->LabelMessage->text(), QStringLiteral("Game Over"));
    QVERIFY(game->TimerGameOver->isEnabled());
    QVERIFY(!game->MenuStop->isEnabled());
    QVERIFY(!game->MenuReplay->isEnabled());
    QVERIFY(game->PictureBlock->isVisible()); // the falling block stays in view
    QCOMPARE(game->m_aBoard[3][kRows], std::int16_t(0x07));
    QCOMPARE(game->LabelScore->text(), QStringLiteral("42"));
}

void GameFlowTest::aGameEndingWithoutPointsIsNotListed()
{
    TestGame game;
    game.startOriginalGame();
    game->m_lScore = 0;
    game->gameOver();
    game->CurrentPosition = 7; // would be overwritten by an entry into the list
    QVERIFY(game.timer(&FormVorn::TimerGameOver).fire());
    QVERIFY(!game->TimerGameOver->isEnabled());
    QCOMPARE(game->CurrentPosition, std::int16_t(7));
}

void GameFlowTest::aPauseFreezesTicksAndSteering()
{
    TestGame game;
    game.startOriginalGame();
    game->m_iFallFlags = 0x0b;
    game.key(platform::key::P);
    QVERIFY(game->m_bPaused);
    QVERIFY(game->MenuPause->isChecked());
    QCOMPARE(game->LabelMessage->text(), QStringLiteral("Paused"));

    const std::int32_t score = game->m_lScore;
    // Unpaused, the ticks would sink the block and the keys would move, turn or drop it, so
    // unchanged column, row, flags and score show that both are held.
    game.ticks(3);
    for (int key : {platform::key::Left, platform::key::Right, platform::key::Up,
                    platform::key::Down, platform::key::Control, platform::key::Insert})
        game.key(key);
    QCOMPARE(game->m_iState, state::Falling);
    QCOMPARE(game->m_iFallCol, std::int16_t(4));
    QCOMPARE(game->m_iFallRow, std::int16_t(1));
    QCOMPARE(game->m_iFallFlags, std::int16_t(0x0b));
    QCOMPARE(game->m_lScore, score);

    game.key(platform::key::P);
    QVERIFY(!game->m_bPaused);
    QVERIFY(!game->MenuPause->isChecked());
    // One tick sinks the block one row: those that came during the pause are not made up for.
    game.tick();
    QCOMPARE(game->m_iFallRow, std::int16_t(2));
}

void GameFlowTest::aGameStartedDuringABlastSoundStartsClean()
{
    TestGame game;
    game.startOriginalGame();
    game->ClearBoard();
    // Three upper sections side by side on the bottom row make a run, so the landing in column 3
    // sets off the blast.
    game.stack(1, {0x03});
    game.stack(2, {0x03});
    game.fall(3, kRows, 0x03);
    game.tick();
    QCOMPARE(game->m_iState, state::Laser);
    // Reset after the landing, so that points or sounds found later can come only from the
    // interrupted laser tick or the restart.
    game->m_lScore = 0;
    game.platform.recorder().effects.clear();

    // The first laser tick lights its half, then waits for the sound.
    game.platform.atYield(1, [&] { game.key(platform::key::S); });
    // S restarts the level from inside this tick. When control comes back to the laser step, it
    // must not go on to score, play a sound or light cells in the new game.
    game.tick();
    QCOMPARE(game->m_iState, state::Spawn);
    QCOMPARE(game->m_lScore, 0);
    QVERIFY(game.platform.recorder().effects.empty());
    for (int col = 0; col <= kColumns + 1; ++col) {
        for (int row = 0; row <= kRows + 1; ++row) {
            QCOMPARE(game->m_aBoard[col][row], std::int16_t(0));
            QCOMPARE(game->m_aLaser1[col][row], std::int16_t(0));
            QCOMPARE(game->m_aLaser2[col][row], std::int16_t(0));
        }
    }
    game.tick();
    QCOMPARE(game->m_iState, state::Falling);
    QCOMPARE(game->m_iFallRow, std::int16_t(1));
}

QTEST_MAIN(GameFlowTest)
#include "tst_game_flow.moc"
