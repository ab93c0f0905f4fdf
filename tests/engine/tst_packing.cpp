/*
 * Checks the step that closes vertical gaps on the game board. One data-driven test lays out a
 * single column, calls Pack() and compares the column and the returned moved flag; the others
 * watch the side effects: repaint, yield, click and the state that the following tick enters.
 * Callbacks hooked to a platform yield let a test look at the screen, or press a key, in the
 * middle of a pack. The board is indexed by column, then row, both from 1, with row 10 at the
 * bottom.
 */
#include "platform/input_codes.h"
#include "test_game.h"

#include <QtTest>

#include <array>

using Column = std::array<int, kRows>; // rows 1 to 10, top to bottom

// Lets QtTest carry a Column through addColumn and QFETCH as a QVariant. The alias also hides the
// comma in the array type, which the macro would otherwise take as a second argument.
Q_DECLARE_METATYPE(Column)

class PackingTest : public QObject
{
    Q_OBJECT

private slots:
    void packingLetsEveryBlockDownToTheBlocksBelow_data();
    void packingLetsEveryBlockDownToTheBlocksBelow();
    void packingThatMovesNothingIsSilentAndRepaintsNothing();
    void packingThatMovesRepaintsThenClicks();
    void aPackThatMovesWaitsATickAndOneThatDoesNotSpawns();
    void aGameStartedWhileThePackedBoardShowsStaysClean();
};

namespace {

constexpr platform::Rgb kMarker = platform::rgb(1, 2, 3);

// Marks the top-left cell of the board; a repaint of the board covers it.
void markTopLeftCell(TestGame &game)
{
    const int c = game->m_iCellSize;
    game->PictureBg->fillBox(0, 0, c - 1, c - 1, kMarker);
}

bool topLeftCellMarked(TestGame &game)
{
    // Samples the middle of the cell, so the answer does not depend on how fillBox treats its
    // edges.
    const int c = game->m_iCellSize;
    return game->PictureBg->pixel(c / 2, c / 2) == kMarker;
}

} // namespace

void PackingTest::packingLetsEveryBlockDownToTheBlocksBelow_data()
{
    QTest::addColumn<Column>("before");
    QTest::addColumn<Column>("after");
    QTest::addColumn<bool>("moved");

    QTest::newRow("two blocks over a gap of two")
        << Column{3, 5, 0, 0, 7, 7, 7, 7, 7, 7} << Column{0, 0, 3, 5, 7, 7, 7, 7, 7, 7} << true;
    QTest::newRow("a gap of three")
        << Column{0, 0, 0, 0, 3, 0, 0, 0, 7, 7} << Column{0, 0, 0, 0, 0, 0, 0, 3, 7, 7} << true;
    // Deeper gaps close in the same step: nothing is left hanging.
    QTest::newRow("a gap of five at the floor")
        << Column{0, 0, 3, 5, 0, 0, 0, 0, 0, 0} << Column{0, 0, 0, 0, 0, 0, 0, 0, 3, 5} << true;
    QTest::newRow("a gap of five between blocks")
        << Column{3, 5, 0, 0, 0, 0, 0, 7, 9, 11} << Column{0, 0, 0, 0, 0, 3, 5, 7, 9, 11} << true;
    QTest::newRow("a gap of nine")
        << Column{3, 0, 0, 0, 0, 0, 0, 0, 0, 0} << Column{0, 0, 0, 0, 0, 0, 0, 0, 0, 3} << true;
    // Each block falls by the number of empty cells below it: 9 by one to row 9, 7 by two to row
    // 8, 5 by four to row 7, and 3 by five to row 6.
    QTest::newRow("two gaps in one column")
        << Column{3, 0, 5, 0, 0, 7, 0, 9, 0, 11} << Column{0, 0, 0, 0, 0, 3, 5, 7, 9, 11} << true;
    // Empty cells above the topmost block are no gap, so the pack must report false.
    QTest::newRow("a packed column")
        << Column{0, 0, 0, 0, 3, 5, 7, 9, 11, 13} << Column{0, 0, 0, 0, 3, 5, 7, 9, 11, 13} << false;
    QTest::newRow("an empty column") << Column{} << Column{} << false;
    QTest::newRow("a full column")
        << Column{3, 5, 7, 9, 11, 13, 3, 5, 7, 9} << Column{3, 5, 7, 9, 11, 13, 3, 5, 7, 9} << false;
}

void PackingTest::packingLetsEveryBlockDownToTheBlocksBelow()
{
    QFETCH(Column, before);
    QFETCH(Column, after);
    QFETCH(bool, moved);

    TestGame game;
    game.startOnEmptyBoard();
    // Board rows count from 1 and the array from 0, hence row - 1: before[0] goes to row 1.
    for (int row = 1; row <= kRows; ++row)
        game->m_aBoard[5][row] = std::int16_t(before[row - 1]);
    game->m_aBoard[2][kRows] = 0x0b; // a neighbour that must stay put

    QCOMPARE(game->Pack(), moved);
    for (int row = 1; row <= kRows; ++row)
        QCOMPARE(int(game->m_aBoard[5][row]), after[row - 1]);
    QCOMPARE(game->m_aBoard[2][kRows], std::int16_t(0x0b));
    QCOMPARE(game->m_aBoard[5][0], std::int16_t(0)); // the border stays empty
}

void PackingTest::packingThatMovesNothingIsSilentAndRepaintsNothing()
{
    TestGame game;
    game.startOnEmptyBoard();
    game.stack(3, {0x07, 0x0b});
    HeadlessSurface &board = game.surface(&FormVorn::PictureBg);
    // Counting starts after the setup, so a draw call seen below can come only from Pack().
    board.resetCounts();
    const int yields = game.platform.yields();

    QVERIFY(!game->Pack());
    QVERIFY(game.platform.recorder().effects.empty());
    QCOMPARE(game.platform.yields(), yields);
    QCOMPARE(board.drawCalls(), 0);
}

void PackingTest::packingThatMovesRepaintsThenClicks()
{
    TestGame game;
    game.startOnEmptyBoard();
    // Rows 9 and 10 below are empty, so this block has to fall two rows.
    game->m_aBoard[3][8] = 0x07;
    markTopLeftCell(game);

    // The packed board is on screen before the click sounds.
    bool repaintedBeforeClick = false;
    // The flag starts false and is set only inside the callback, so a pack that never yields fails
    // the test too.
    game.platform.atYield(1, [&] {
        repaintedBeforeClick = !topLeftCellMarked(game) && game.platform.recorder().effects.empty();
    });
    QVERIFY(game->Pack());
    QVERIFY(repaintedBeforeClick);
    // One effect, number 0, for the whole pack.
    QCOMPARE(game.platform.recorder().effects, std::vector<int>{0});
}

void PackingTest::aPackThatMovesWaitsATickAndOneThatDoesNotSpawns()
{
    TestGame game;
    game.startOnEmptyBoard();
    game->m_aBoard[3][8] = 0x07;
    game->m_iState = state::Packing;
    game.tick();
    QCOMPARE(game->m_iState, state::Landed); // the next tick scans the packed board
    QCOMPARE(game->m_aBoard[3][kRows], std::int16_t(0x07));

    // The block now lies on the floor, so this pack moves nothing and the same tick goes on to
    // spawn a block.
    game->m_iState = state::Packing;
    // A value other than the spawn row, so that the 1 checked below proves a new block was placed.
    game->m_iFallRow = 6;
    game.tick();
    QCOMPARE(game->m_iState, state::Falling);
    QCOMPARE(game->m_iFallRow, std::int16_t(1));
}

void PackingTest::aGameStartedWhileThePackedBoardShowsStaysClean()
{
    TestGame game;
    game.startOnEmptyBoard();
    game->m_aBoard[3][8] = 0x07;
    game->m_iState = state::Packing;
    game.platform.atYield(1, [&] { game.key(platform::key::S); });
    game.tick();
    // The interrupted tick must not write state::Landed over the new game's state, nor click, nor
    // put the old block on the new board.
    QCOMPARE(game->m_iState, state::Spawn);
    QVERIFY(game.platform.recorder().effects.empty());
    QCOMPARE(game->m_aBoard[3][kRows], std::int16_t(0));
}

QTEST_MAIN(PackingTest)
#include "tst_packing.moc"
