/*
 * These tests place a falling block at a chosen cell and check how stepping, dropping, sliding and
 * turning change it. The helper fall() sets the falling block, while resting blocks are written
 * straight into m_aBoard, and a falling block reaches that array only when it settles. Most tests
 * call the movement methods directly, so a tick is needed only to show what the loop does
 * afterwards. A game must be started before the block and its neighbours are set up.
 */
#include "test_game.h"

#include <QtTest>

namespace {

// A block falls in column 2 at row 7 with a block resting at row 9: the next
// step takes it down to the row where it comes to rest.
void startAboveARestingBlock(TestGame &game)
{
    game.startOriginalGame();
    game.fall(2, 7, 0x13);
    game->m_aBoard[2][9] = 0x09;
}

} // namespace

class MovementTest : public QObject
{
    Q_OBJECT

private slots:
    // Landing is decided from the row and the cell below alone: row 10 is the floor, and any other
    // row needs a block directly underneath.
    void aBlockLandsOnTheFloorOrOnABlock_data();
    void aBlockLandsOnTheFloorOrOnABlock();
    void stepDownSettlesALandedBlockAndScansInTheSameTick();
    void theClickSoundsWhenTheBlockReachesItsRestingRow();
    void aGameStartedWhileTheBlockIsDrawnHearsNoClick();
    void aDropScoresARowEachAndLeavesOneTickToSlide();
    void aDropOnAnAlreadyRestingBlockSettlesItAtOnce();
    void sidewaysMovesStopAtEdgesAndBlocks_data();
    void sidewaysMovesStopAtEdgesAndBlocks();
    void moveToColumnSlidesAsFarAsTheRowAllows_data();
    void moveToColumnSlidesAsFarAsTheRowAllows();
    void fourTurnsGiveBackTheBlock();
    void aTurnMovesEachSectionAQuarterClockwise();
    void aTurnedBombLosesItsBomb();
};

void MovementTest::aBlockLandsOnTheFloorOrOnABlock_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("blockBelow");
    QTest::addColumn<bool>("landed");
    QTest::newRow("row 10, nothing around") << 10 << false << true;
    QTest::newRow("row 9 over an empty cell") << 9 << false << false;
    QTest::newRow("row 1 over a block") << 1 << true << true;
    QTest::newRow("row 5 over a block") << 5 << true << true;
}

void MovementTest::aBlockLandsOnTheFloorOrOnABlock()
{
    QFETCH(int, row);
    QFETCH(bool, blockBelow);
    QFETCH(bool, landed);
    TestGame game;
    game.startOriginalGame();
    game.fall(3, row, 0x07);
    // Only the rows at 1 and 5 ask for a block below, so row + 1 stays on the board.
    if (blockBelow)
        game->m_aBoard[3][row + 1] = 0x09;
    QCOMPARE(game->IsLanded(), landed);
}

void MovementTest::stepDownSettlesALandedBlockAndScansInTheSameTick()
{
    TestGame game;
    game.startOriginalGame();
    game.fall(2, 5, 0x13);
    game->m_aBoard[2][6] = 0x09;
    // The block at row 5 cannot go down because row 6 is taken. This single call writes it to the
    // board, looks for runs, finds none and spawns the next block.
    game->StepDown();
    QCOMPARE(game->m_aBoard[2][5], std::int16_t(0x13));
    QCOMPARE(game->m_iFallRow, std::int16_t(1)); // the next block already falls
    QVERIFY(!game->m_bDownLock);
}

void MovementTest::theClickSoundsWhenTheBlockReachesItsRestingRow()
{
    TestGame game;
    startAboveARestingBlock(game);
    auto &effects = game.platform.recorder().effects;
    // Sounds made while the game was being set up must not count.
    effects.clear();
    game->StepDown(); // to row 8, which rests on the block below
    // Effect 0 is the click. It comes on arrival at row 8, one step before the block is written to
    // the board.
    QCOMPARE(effects, std::vector<int>{0});
    QCOMPARE(game->m_aBoard[2][8], std::int16_t(0)); // written only by the next step
}

void MovementTest::aGameStartedWhileTheBlockIsDrawnHearsNoClick()
{
    TestGame game;
    startAboveARestingBlock(game);
    auto &effects = game.platform.recorder().effects;
    // The new game's board has a block right under the old block's cell.
    game.platform.atYield(1, [&] {
        // The new game replaces the old one while StepDown is still waiting for the drawing to
        // finish.
        game->NewGame(0, false);
        // Placed so that a landing check still using the old block's cell, column 2, row 8, would
        // find support and click.
        game->m_aBoard[2][9] = 0x09;
        // Clears whatever was heard up to now, so the list shows only what StepDown does after it
        // resumes.
        effects.clear();
    });
    game->StepDown();
    QVERIFY(effects.empty());
    QCOMPARE(game->m_iState, state::Spawn);
}

void MovementTest::aDropScoresARowEachAndLeavesOneTickToSlide()
{
    TestGame game;
    game.startOriginalGame();
    game.fall(4, 1, 0x07);
    const std::int32_t score = game->m_lScore;
    game->DropBlock();
    // One point per row: from row 1 to row 10 is 9 points.
    QCOMPARE(game->m_lScore, score + 9);
    QCOMPARE(game->m_iFallRow, std::int16_t(10));
    // The dropped block still counts as falling and is not on the board yet, which is what leaves
    // room for the slide.
    QCOMPARE(game->m_iState, state::Falling);
    QCOMPARE(game->m_aBoard[4][10], std::int16_t(0));

    game->MoveLeft(); // still free to slide for one tick
    QCOMPARE(game->m_iFallCol, std::int16_t(3));
    // With no further move, the tick settles the block in the column it was slid to.
    game.tick();
    QCOMPARE(game->m_aBoard[3][10], std::int16_t(0x07));
}

void MovementTest::aDropOnAnAlreadyRestingBlockSettlesItAtOnce()
{
    TestGame game;
    game.startOriginalGame();
    game.fall(4, 10, 0x07);
    const std::int32_t score = game->m_lScore;
    game->DropBlock();
    QCOMPARE(game->m_aBoard[4][10], std::int16_t(0x07));
    // No rows were passed, so nothing is paid. The drop only spares the wait for the next tick.
    QCOMPARE(game->m_lScore, score);
}

void MovementTest::sidewaysMovesStopAtEdgesAndBlocks_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("occupied"); // a column of the block's row holding a block, or 0
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("expected");
    QTest::newRow("left from 4") << 4 << 0 << true << 3;
    QTest::newRow("left at the edge") << 1 << 0 << true << 1;
    QTest::newRow("left into a block") << 4 << 3 << true << 4;
    QTest::newRow("right from 4") << 4 << 0 << false << 5;
    QTest::newRow("right at the edge") << 7 << 0 << false << 7;
    QTest::newRow("right into a block") << 4 << 5 << false << 4;
}

void MovementTest::sidewaysMovesStopAtEdgesAndBlocks()
{
    QFETCH(int, col);
    QFETCH(int, occupied);
    QFETCH(bool, left);
    QFETCH(int, expected);
    TestGame game;
    game.startOriginalGame();
    game.fall(col, 5, 0x07);
    // Column 0 belongs to the border, so 0 can stand for no block in the way.
    if (occupied)
        game->m_aBoard[occupied][5] = 0x09;
    left ? game->MoveLeft() : game->MoveRight();
    QCOMPARE(int(game->m_iFallCol), expected);
}

void MovementTest::moveToColumnSlidesAsFarAsTheRowAllows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("target");
    QTest::addColumn<QList<int>>("occupied");
    QTest::addColumn<int>("expected");
    QTest::newRow("free row, right") << 4 << 7 << QList<int>{} << 7;
    QTest::newRow("free row, left") << 4 << 1 << QList<int>{} << 1;
    // From column 2 towards 7 the block passes 3 and 4 and stops at 4, because 5 is taken.
    QTest::newRow("stops beside a block on the right") << 2 << 7 << QList<int>{5} << 4;
    QTest::newRow("stops beside a block on the left") << 6 << 1 << QList<int>{3} << 4;
    QTest::newRow("a block right beside it") << 4 << 7 << QList<int>{5} << 4;
    // An occupied target cell cancels the whole move: the block stays at 2 even though 3 and 4 are
    // free. Compare the rows above, where the obstacle lies short of the target.
    QTest::newRow("pointer's own cell occupied") << 2 << 5 << QList<int>{5} << 2;
    QTest::newRow("own column") << 4 << 4 << QList<int>{} << 4;
    // A target outside columns 1 to 7 is ignored. The block stays at 4 and does not slide to the
    // nearest edge.
    QTest::newRow("left of the board") << 4 << 0 << QList<int>{} << 4;
    QTest::newRow("right of the board") << 4 << 8 << QList<int>{} << 4;
    QTest::newRow("far left of the board") << 4 << -3 << QList<int>{} << 4;
}

void MovementTest::moveToColumnSlidesAsFarAsTheRowAllows()
{
    QFETCH(int, from);
    QFETCH(int, target);
    QFETCH(QList<int>, occupied);
    QFETCH(int, expected);
    TestGame game;
    game.startOriginalGame();
    game.fall(from, 6, 0x07);
    for (int col : occupied)
        game->m_aBoard[col][6] = 0x09;
    game->MoveToColumn(std::int16_t(target));
    QCOMPARE(int(game->m_iFallCol), expected);
    // The border cell beside the row must stay empty even when the target is column 0 or lower.
    QCOMPARE(game->m_aBoard[0][6], std::int16_t(0));
}

void MovementTest::fourTurnsGiveBackTheBlock()
{
    TestGame game;
    game.startOriginalGame();
    // Steps by 2 because the lowest bit is the block's own presence flag and the pipe sections use
    // the bits above it, so each combination of sections is tried.
    for (int pipes = 0; pipes <= cell::Pipes; pipes += 2) {
        game.fall(4, 3, cell::Present | pipes);
        for (int i = 0; i < 4; ++i)
            game->TurnBlock();
        QCOMPARE(int(game->m_iFallFlags), cell::Present | pipes);
    }
}

void MovementTest::aTurnMovesEachSectionAQuarterClockwise()
{
    TestGame game;
    game.startOriginalGame();
    game.fall(4, 3, cell::Present | cell::PipeUpper | cell::PipeLeft);
    game->TurnBlock();
    // The upper section went to the right and the left one to the top. A turn the other way would
    // give left and lower.
    QCOMPARE(int(game->m_iFallFlags), cell::Present | cell::PipeRight | cell::PipeUpper);
    // Turning changes only the flags; the block keeps its cell.
    QCOMPARE(game->m_iFallCol, std::int16_t(4));
    QCOMPARE(game->m_iFallRow, std::int16_t(3));
}

void MovementTest::aTurnedBombLosesItsBomb()
{
    TestGame game;
    game.startOriginalGame();
    game.fall(4, 10, cell::BombBlock);
    game->TurnBlock();
    // Nothing but the presence flag remains: the turned bomb becomes a block without any pipe
    // section.
    QCOMPARE(game->m_iFallFlags, cell::Present);
    // The block already rests on row 10, so the drop settles it at once and the board shows
    // whether the bomb flag came along.
    game->DropBlock();
    QCOMPARE(game->m_aBoard[4][10] & cell::Bomb, 0);
}

QTEST_MAIN(MovementTest)
#include "tst_movement.moc"
