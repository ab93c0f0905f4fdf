/*
 * Times single drawing calls of the game with Qt Test's QBENCHMARK. Each test first puts the game
 * or its window into a fixed state, then repeats one call in the loop, so the setup stays outside
 * the measured time. Qt Test runs init() and cleanup() around each test function and each of its
 * data rows, so no board or window state carries over from one measurement to the next.
 */
#include "desktop/qt_platform.h"
#include "engine/form_vorn.h"

#include <QtTest>

// How long the drawing the game does most often takes on the real surfaces.
class DrawingBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void paintBoardOfAFullBoard_data();
    void paintBoardOfAFullBoard();
    void oneQuarterRedrawDuringABlast();
    void oneFallingStep();
    void aLanding_data();
    void aLanding();
    void theFrameAfterAResize_data();
    void theFrameAfterAResize();

private:
    void useCellSize(int cellSize);

    std::unique_ptr<platform::QtPlatform> m_toolkit;
    std::unique_ptr<FormVorn> m_game;
};

void DrawingBenchmark::init()
{
    m_toolkit = std::make_unique<platform::QtPlatform>();
    m_game = std::make_unique<FormVorn>(*m_toolkit);
    m_game->Form_Load();
    m_game->StopOldTimer();
    m_toolkit->showMainWindow();
}

void DrawingBenchmark::cleanup()
{
    // The game was built on the toolkit, so it has to go first.
    m_game.reset();
    m_toolkit.reset();
}

// Call this before a test's own changes to the board, since it overwrites every cell.
void DrawingBenchmark::useCellSize(int cellSize)
{
    m_game->m_iCellSize = std::int16_t(cellSize);
    // 7 by 10 cells: 294 x 420 pixels at a cell size of 42, 1050 x 1500 at 150.
    m_game->PictureBg->setGeometry(0, 30, 7 * cellSize, 10 * cellSize);
    m_game->PictureBlock->setGeometry(0, 0, cellSize, cellSize);
    // Every cell holds a block with all four sections: the most lines to draw.
    for (int col = 1; col <= kColumns; ++col)
        for (int row = 1; row <= kRows; ++row)
            m_game->m_aBoard[col][row] = std::int16_t(cell::Present | cell::Pipes);
}

void DrawingBenchmark::paintBoardOfAFullBoard_data()
{
    // The name and type here must match the QFETCH in the test.
    QTest::addColumn<int>("cellSize");
    QTest::newRow("cells of 42") << 42;
    QTest::newRow("cells of 150") << 150;
}

void DrawingBenchmark::paintBoardOfAFullBoard()
{
    QFETCH(int, cellSize);
    useCellSize(cellSize);
    QBENCHMARK {
        m_game->PaintBoard();
    }
}

void DrawingBenchmark::oneQuarterRedrawDuringABlast()
{
    useCellSize(42);
    m_game->m_aLaser1[3][5] = cell::PipeUpper;
    QBENCHMARK {
        m_game->PaintBlock(3, 5, 0, m_game->m_aBoard[3][5], target::Board, quarter::TopLeft, 1, 0, 0);
    }
}

void DrawingBenchmark::oneFallingStep()
{
    useCellSize(42);
    // Empties column 4, which useCellSize() has just filled, for the block to fall through.
    for (int row = 1; row <= kRows; ++row)
        m_game->m_aBoard[4][row] = 0;
    m_game->m_iState = state::Falling;
    m_game->m_iFallCol = 4;
    m_game->m_iFallFlags = std::int16_t(cell::Present | cell::Pipes);
    m_game->m_bBlockDrawn = false;
    // Kept outside the loop so that each pass takes the next row, going back to 1 after kRows.
    std::int16_t row = 1;
    QBENCHMARK {
        m_game->m_iFallRow = row;
        m_game->MoveFallingBlock(true);
        row = row == kRows ? 1 : std::int16_t(row + 1);
    }
}

void DrawingBenchmark::aLanding_data()
{
    paintBoardOfAFullBoard_data();
}

// A block written into the board: the work of every landing.
void DrawingBenchmark::aLanding()
{
    QFETCH(int, cellSize);
    useCellSize(cellSize);
    m_game->m_iFallFlags = std::int16_t(cell::Present | cell::Pipes);
    m_game->m_iFallCol = 4;
    m_game->m_iFallRow = kRows;
    QBENCHMARK {
        m_game->SettleBlock();
    }
}

void DrawingBenchmark::theFrameAfterAResize_data()
{
    QTest::addColumn<QSize>("client");
    QTest::newRow("450 x 550") << QSize(450, 550);
    QTest::newRow("1280 x 1000") << QSize(1280, 1000);
}

void DrawingBenchmark::theFrameAfterAResize()
{
    QFETCH(QSize, client);
    m_toolkit->window().setOuterSize(client.width(), client.height());
    // Delivers the events already queued by the resize, so that their cost is not timed.
    QCoreApplication::processEvents();
    QBENCHMARK {
        m_game->PaintFrame();
    }
}

QTEST_MAIN(DrawingBenchmark)
#include "bench_drawing.moc"
