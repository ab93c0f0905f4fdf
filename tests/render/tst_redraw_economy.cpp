#include "pixel_checks.h"
#include "test_game.h"

#include <QtTest>

#include <random>

// The falling block moves as a tile, a blast repaints single quarters and a
// landing the cells around its own: none of them may repaint the board.
class RedrawEconomyTest : public QObject
{
    Q_OBJECT

private slots:
    void aFallingStepOnlyMovesTheTile();
    void aLaserStepDrawsOnlyTheHalvesItReaches();
    void aLandingDrawsOnlyAroundItsCell();
    void aRedrawnCellLeavesThePixelsOfAWholeRepaint_data();
    void aRedrawnCellLeavesThePixelsOfAWholeRepaint();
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

void RedrawEconomyTest::aLandingDrawsOnlyAroundItsCell()
{
    TestGame game;
    game.startOriginalGame();
    const int c = game->m_iCellSize;
    game.stack(2, {0x05});
    game.fall(2, kRows - 1, 0x09);
    HeadlessSurface &board = game.surface(&FormVorn::PictureBg);
    board.resetCounts();

    game.tick(); // lands on the block below, no run: the next block spawns
    QCOMPARE(game->m_aBoard[2][kRows - 1], std::int16_t(0x09));
    QCOMPARE(game->m_iState, state::Falling);
    QVERIFY(board.drawCalls() > 0);
    // Its cell and the two cells diagonally below, whose corner pixels its
    // mitres reach, give or take the end points of their edges.
    QVERIFY(QRect(-1, (kRows - 2) * c - 1, 3 * c + 2, 2 * c + 2).contains(board.touched()));
}

void RedrawEconomyTest::aRedrawnCellLeavesThePixelsOfAWholeRepaint_data()
{
    QTest::addColumn<int>("cellSize");
    QTest::newRow("cells of 20") << 20;
    QTest::newRow("cells of 48") << 48;
    QTest::newRow("cells of 90") << 90;
}

void RedrawEconomyTest::aRedrawnCellLeavesThePixelsOfAWholeRepaint()
{
    // Random boards, half full, with walls; one cell changes at a time, to
    // a block, a wall or nothing, and is redrawn alone. The picture must be
    // what a repaint of the whole changed board draws.
    QFETCH(int, cellSize);
    Painting changed(cellSize);
    Painting whole(cellSize);
    std::mt19937 random{std::uint32_t(cellSize)};
    const auto anyCell = [&random]() -> std::int16_t {
        switch (random() % 6) {
        case 0:
        case 1:
        case 2:
            return 0;
        case 3:
            return cell::WallBlock;
        default:
            return std::int16_t(cell::Present | (random() % 16) * 2);
        }
    };
    for (int board = 0; board < 40; ++board) {
        for (int col = 1; col <= kColumns; ++col)
            for (int row = 1; row <= kRows; ++row)
                changed.game->m_aBoard[col][row] = anyCell();
        changed.game->PaintBoard();
        for (int change = 0; change < 20; ++change) {
            const auto col = std::int16_t(1 + random() % kColumns);
            const auto row = std::int16_t(1 + random() % kRows);
            changed.game->m_aBoard[col][row] = anyCell();
            changed.game->PaintBoardCell(col, row);

            whole.game->m_aBoard = changed.game->m_aBoard;
            whole.game->PaintBoard();
            QCOMPARE(changed.game->PictureBg->canvas().image(), whole.game->PictureBg->canvas().image());
        }
    }
}

QTEST_MAIN(RedrawEconomyTest)
#include "tst_redraw_economy.moc"
