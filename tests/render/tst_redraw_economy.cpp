#include "test_game.h"

#include <QtTest>

// The falling block moves as a tile and a blast repaints single quarters:
// neither may repaint the board.
class RedrawEconomyTest : public QObject
{
    Q_OBJECT

private slots:
    void aFallingStepOnlyMovesTheTile();
    void aLaserStepDrawsOnlyTheHalvesItReaches();
};

void RedrawEconomyTest::aFallingStepOnlyMovesTheTile()
{
    TestGame game;
    game.startOriginalGame();
    QVERIFY(game->m_iCellSize > 0);
    HeadlessSurface &board = game.surface(&FormVorn::PictureBg);
    HeadlessSurface &tile = game.surface(&FormVorn::PictureBlock);
    board.resetCounts();
    tile.resetCounts();
    const int top = game->PictureBlock->top();

    game.tick();
    QCOMPARE(game->m_iFallRow, std::int16_t(2));
    QCOMPARE(board.drawCalls(), 0);
    QCOMPARE(tile.drawCalls(), 0);
    QCOMPARE(game->PictureBlock->top(), top + game->m_iCellSize);
}

void RedrawEconomyTest::aLaserStepDrawsOnlyTheHalvesItReaches()
{
    TestGame game;
    game.startOriginalGame();
    const int c = game->m_iCellSize;
    game.stack(1, {0x03});
    game.stack(2, {0x03});
    game.fall(3, kRows, 0x03);
    game.tick(); // lands, finds the run and starts the blast
    QCOMPARE(game->m_iState, state::Laser);

    HeadlessSurface &board = game.surface(&FormVorn::PictureBg);
    board.resetCounts();
    game.tick(); // lights the first half of the first cell
    QVERIFY(board.drawCalls() > 0);
    QVERIFY(QRect(0, (kRows - 1) * c, c / 2, c).contains(board.touched()));

    game.ticks(5); // the rest of the lighting pass
    board.resetCounts();
    game.tick(); // takes out the first half again: its quarter is redrawn
    QCOMPARE(game->m_aBoard[1][kRows], std::int16_t(0x01));
    // The top-left quarter, give or take the end points of its edges.
    QVERIFY(QRect(0, (kRows - 1) * c, c / 2 + 1, c / 2 + 1).contains(board.touched()));
}

QTEST_MAIN(RedrawEconomyTest)
#include "tst_redraw_economy.moc"
