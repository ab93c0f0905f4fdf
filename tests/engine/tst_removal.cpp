/*
 * Checks how blocks leave the board, either through a run cut by the laser or through a bomb, and
 * what they earn. Tests stack a board, place the falling block where it lands, and tick through
 * blast and fade to packing. Each removed block costs 50 points plus 25 for every block already
 * removed in the chain, and both ways of removal share that chain. The fade keeps its own list of
 * emptied blocks, since their board cells are zeroed in its first step. stack() fills a column
 * from the floor up.
 */
#include "platform/input_codes.h"
#include "test_game.h"

#include <QtTest>

class RemovalTest : public QObject
{
    Q_OBJECT

private slots:
    void threeSingleSectionBlocksGoForTwoHundredFortyPoints();
    void aBlockKeepingASectionStaysAndAStrayEmptyBlockGoes();
    void aBlastThatEmptiesNothingStillFadesInThreeSteps();
    void aBombTakesTheBlockBelowUnlessItCannot_data();
    void aBombTakesTheBlockBelowUnlessItCannot();
    void theBombFadesInThreeStepsAndThenPacks();
    void quittingWhileTheBombSoundWaitsEndsTheExplosion();
};

// Ticks until the state changes. The bound stops a game stuck in that state, so callers check the
// state they end in.
static void runWhile(TestGame &game, std::int32_t inState)
{
    for (int i = 0; i < 1000 && game->m_iState == inState; ++i)
        game.tick();
}

void RemovalTest::threeSingleSectionBlocksGoForTwoHundredFortyPoints()
{
    TestGame game;
    game.startOnEmptyBoard();
    game.stack(1, {0x03});
    game.stack(2, {0x03});
    game.fall(3, kRows, 0x03);
    game.tick();
    runWhile(game, state::Laser);
    // The blast itself earns 15 points before any block is taken out.
    QCOMPARE(game->m_lScore, 15);
    QCOMPARE(game->m_iState, state::RemovalFade);

    game.tick(); // step 1 takes them out: 50 + 75 + 100
    QCOMPARE(game->m_lScore, 15 + 225);
    QCOMPARE(game->LabelScore->text(), QStringLiteral("240"));
    QCOMPARE(game->m_iRemoved, std::int16_t(3));
    // The chain goes on from here: a fourth block would bring 50 + 3 * 25 = 125.
    QCOMPARE(game->m_iChain, std::int16_t(3));
    QCOMPARE(game->LabelBlocks->text(), QStringLiteral("3"));
    for (int col = 1; col <= 3; ++col)
        QCOMPARE(game->m_aBoard[col][kRows], std::int16_t(0));
    // The cells are already zero, but the list still holds the three blocks for the remaining fade
    // steps.
    QCOMPARE(int(game->m_colEmptyBlocks->size()), 3);
    QCOMPARE(game->m_iSubState, 2);
    QCOMPARE(game->Timer1->interval(), 50);
}

void RemovalTest::aBlockKeepingASectionStaysAndAStrayEmptyBlockGoes()
{
    TestGame game;
    game.startOnEmptyBoard();
    // The run takes the upper section, 0x02, from all three blocks: 0x07 leaves 0x05 and 0x13
    // leaves 0x11, which stay, while 0x03 leaves the bare 0x01, which goes.
    game.stack(1, {0x07});
    game.stack(2, {0x03});
    game.stack(6, {0x11, 0x01}); // a turned bomb that landed earlier
    game.fall(3, kRows, 0x13);
    game.tick();
    runWhile(game, state::Laser);
    game.tick();
    QCOMPARE(game->m_aBoard[1][kRows], std::int16_t(0x05));
    QCOMPARE(game->m_aBoard[3][kRows], std::int16_t(0x11));
    QCOMPARE(game->m_aBoard[2][kRows], std::int16_t(0));
    QCOMPARE(game->m_aBoard[6][kRows - 1], std::int16_t(0));
    // The block from column 2 and the stray one in column 6, which was no part of the run, both
    // count and are paid as first and second of the chain.
    QCOMPARE(game->m_iRemoved, std::int16_t(2));
    QCOMPARE(game->m_lScore, 15 + 50 + 75);
}

void RemovalTest::aBlastThatEmptiesNothingStillFadesInThreeSteps()
{
    TestGame game;
    game.startOnEmptyBoard();
    // Each 0x0b loses 0x02 and keeps 0x09, so no block becomes empty and the fade has nothing to
    // remove.
    game.stack(1, {0x0b});
    game.stack(2, {0x0b});
    game.fall(3, kRows, 0x0b);
    game.tick();
    runWhile(game, state::Laser);

    game.tick();
    QCOMPARE(game->m_iState, state::RemovalFade);
    QCOMPARE(game->m_iSubState, 2);
    game.tick();
    QCOMPARE(game->m_iState, state::RemovalFade);
    QCOMPARE(game->m_iSubState, 3);
    game.tick();
    QCOMPARE(game->m_iState, state::Packing);
    QCOMPARE(game->Timer1->interval(), 560); // back to the level's speed
    QCOMPARE(game->m_iRemoved, std::int16_t(0));
    QCOMPARE(game->m_lScore, 15);
}

void RemovalTest::aBombTakesTheBlockBelowUnlessItCannot_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("bombRow");
    QTest::addColumn<int>("below");
    QTest::addColumn<int>("chainBefore");
    QTest::addColumn<bool>("destroyed");

    // With the bomb in row 9 the block below lies in row 10, the target's cell. Mode 0 ignores the
    // target and the block goes; mode 1 spares it. From row 8 the bomb hits row 9, just above the
    // target.
    QTest::newRow("a block, first of the chain") << 0 << 9 << 0x07 << 0 << true;
    QTest::newRow("a block, third of the chain") << 0 << 9 << 0x07 << 2 << true;
    QTest::newRow("a concrete wall") << 0 << 9 << 0x41 << 0 << true;
    QTest::newRow("the floor") << 0 << 10 << 0 << 0 << false;
    QTest::newRow("the puzzle's target") << 1 << 9 << 0x07 << 0 << false;
    QTest::newRow("a puzzle block beside the target") << 1 << 8 << 0x07 << 0 << true;
}

void RemovalTest::aBombTakesTheBlockBelowUnlessItCannot()
{
    QFETCH(int, mode);
    QFETCH(int, bombRow);
    QFETCH(int, below);
    QFETCH(int, chainBefore);
    QFETCH(bool, destroyed);

    TestGame game;
    game.startOnEmptyBoard();
    game->GameMode = mode;
    game->m_iTargetCol = 4;
    game->m_iTargetRow = kRows;
    // A bomb on the floor has no cell below it to fill.
    if (bombRow < kRows)
        game->m_aBoard[4][bombRow + 1] = std::int16_t(below);
    // Holds only for the bomb in row 8; the extra block in row 10 shows that the explosion reaches
    // one cell down and no further.
    if (bombRow + 2 <= kRows)
        game->m_aBoard[4][bombRow + 2] = 0x0b;
    game->m_iChain = std::int16_t(chainBefore);
    // Switched on by hand, so that finding it off after the tick proves the explosion stopped it.
    game->TimerLaserBomb->setEnabled(true);
    game.fall(4, bombRow, cell::BombBlock);

    game.tick();
    QCOMPARE(game->m_iState, state::BombFade);
    QVERIFY(!game->TimerLaserBomb->isEnabled());
    QCOMPARE(game->m_iFallFlags, std::int16_t(0));
    QCOMPARE(game->m_aBoard[4][bombRow], std::int16_t(0)); // a bomb never stays
    QCOMPARE(game.platform.recorder().effects.back(), 4);
    QCOMPARE(game->m_iSubState, 1);

    // With two blocks already in the chain the price is 50 + 2 * 25 = 100.
    const int price = 50 + 25 * chainBefore;
    if (destroyed) {
        QCOMPARE(game->m_aBoard[4][bombRow + 1], std::int16_t(0));
        QCOMPARE(game->m_lScore, price);
        QCOMPARE(game->m_iRemoved, std::int16_t(1));
        QCOMPARE(game->m_iChain, std::int16_t(chainBefore + 1));
        QCOMPARE(game->LabelBlocks->text(), QStringLiteral("1"));
        // The bomb and the block it destroyed both fade; when nothing is destroyed the list holds
        // the bomb alone.
        QCOMPARE(int(game->m_colEmptyBlocks->size()), 2);
    } else {
        if (bombRow < kRows)
            QCOMPARE(game->m_aBoard[4][bombRow + 1], std::int16_t(below));
        QCOMPARE(game->m_lScore, 0); // the bomb itself is worth nothing
        QCOMPARE(game->m_iRemoved, std::int16_t(0));
        QCOMPARE(int(game->m_colEmptyBlocks->size()), 1);
    }
    if (bombRow + 2 <= kRows) // only the one block below goes
        QCOMPARE(game->m_aBoard[4][bombRow + 2], std::int16_t(0x0b));
}

void RemovalTest::theBombFadesInThreeStepsAndThenPacks()
{
    TestGame game;
    game.startOnEmptyBoard();
    game.stack(2, {0x07, 0x07});
    game.fall(2, 8, cell::BombBlock);
    game.tick();
    QCOMPARE(game->m_iState, state::BombFade);

    // The explosion left sub-state 1, so two ticks show steps 2 and 3, and the third moves on to
    // packing.
    for (int step = 2; step <= 3; ++step) {
        game.tick();
        QCOMPARE(game->m_iState, state::BombFade);
        QCOMPARE(game->m_iSubState, step);
        QCOMPARE(game->Timer1->interval(), 50);
    }
    game.tick();
    QCOMPARE(game->m_iState, state::Packing);
    QCOMPARE(game->Timer1->interval(), 560);
    // The bomb in row 8 took the block in row 9, and the one on the floor is untouched.
    QCOMPARE(game->m_aBoard[2][kRows], std::int16_t(0x07));
    QCOMPARE(game->m_aBoard[2][kRows - 1], std::int16_t(0));
}

void RemovalTest::quittingWhileTheBombSoundWaitsEndsTheExplosion()
{
    TestGame game;
    game.startOnEmptyBoard();
    game.stack(2, {0x07});
    game.fall(2, kRows - 1, cell::BombBlock);
    // Quits from within the yield that comes before the bomb's sound.
    game.platform.atYield(1, [&] { game.key(platform::key::Q); });
    game.platform.recorder().effects.clear();
    game.tick();
    QCOMPARE(game->m_iState, state::NoGame);
    // The explosion has to notice the ended game after the yield: no sound, no fade state written
    // over state::NoGame, and the game timer stays off.
    QVERIFY(game.platform.recorder().effects.empty());
    QVERIFY(!game->Timer1->isEnabled());
}

QTEST_MAIN(RemovalTest)
#include "tst_removal.moc"
