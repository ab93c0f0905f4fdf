#include "test_game.h"

#include <QtTest>

#include <vector>

namespace {

// A run as the scan hands it on: its number, first cell, length and kind.
struct Run
{
    int number, col, row, length, pipe;
    bool operator==(const Run &) const = default;
};

// The runs recorded in the laser tasks. Each run's tasks are appended
// together, 4 per cell, starting with its first lighting task.
std::vector<Run> recordedRuns(FormVorn &form)
{
    std::vector<Run> runs;
    const auto &tasks = *form.m_colLaserTasks;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (!tasks[i].bStart)
            continue;
        std::size_t end = i + 1;
        while (end < tasks.size() && !tasks[end].bStart)
            ++end;
        runs.push_back({tasks[i].iTime, tasks[i].iX, tasks[i].iY, int(end - i) / 4,
                        int(tasks[i].iPipeLocation)});
    }
    return runs;
}

// A cell and the flags to put there.
struct Cell
{
    int col, row, flags;
};

} // namespace

Q_DECLARE_METATYPE(std::vector<Cell>)
Q_DECLARE_METATYPE(std::vector<Run>)

class LaserTest : public QObject
{
    Q_OBJECT

private slots:
    void theScanFindsEachRunOnce_data();
    void theScanFindsEachRunOnce();
    void aRunOfThreeLightsAndTakesOutHalfAPerTick();
    void runsStartingOnNeighbouringTicksGetTheDoubleBlastSound();
    void aBlockInARowRunAndAColumnRunLosesBothSections();
    void aRunThroughThePuzzleTargetStopsItsBlinkAtOnce();
    void theStartUpScreenShootsWithoutScoring();
};

static void put(TestGame &game, const std::vector<Cell> &cells)
{
    for (const Cell &c : cells)
        game->m_aBoard[c.col][c.row] = std::int16_t(c.flags);
}

// Runs the blast to its end and returns the number of ticks it took.
static int finishBlast(TestGame &game)
{
    int ticks = 0;
    while (game->m_iState == state::Laser && ticks < 1000) {
        game.tick();
        ++ticks;
    }
    return ticks;
}

void LaserTest::theScanFindsEachRunOnce_data()
{
    QTest::addColumn<std::vector<Cell>>("cells");
    QTest::addColumn<std::vector<Run>>("runs");

    const int up = 0x03, low = 0x05, both = 0x07, left = 0x09, right = 0x11;
    QTest::newRow("three upper sections")
        << std::vector<Cell>{{1, 10, up}, {2, 10, up}, {3, 10, up}}
        << std::vector<Run>{{1, 1, 10, 3, 0x02}};
    // The upper run ends first, at column 4; the lower one at column 5.
    QTest::newRow("two runs in a row, by where they end")
        << std::vector<Cell>{{1, 10, up}, {2, 10, both}, {3, 10, both}, {4, 10, low}}
        << std::vector<Run>{{1, 1, 10, 3, 0x02}, {2, 2, 10, 3, 0x04}};
    // The lower run starts later but ends first.
    QTest::newRow("a later start that ends first comes first")
        << std::vector<Cell>{{1, 5, up}, {2, 5, both}, {3, 5, both}, {4, 5, both}, {5, 5, up}}
        << std::vector<Run>{{1, 2, 5, 3, 0x04}, {2, 1, 5, 5, 0x02}};
    QTest::newRow("a run ending at column 7")
        << std::vector<Cell>{{5, 3, low}, {6, 3, low}, {7, 3, low}}
        << std::vector<Run>{{1, 5, 3, 3, 0x04}};
    QTest::newRow("a run ending at row 10")
        << std::vector<Cell>{{3, 8, left}, {3, 9, left}, {3, 10, left}}
        << std::vector<Run>{{1, 3, 8, 3, 0x08}};
    QTest::newRow("seven in a row is one run")
        << std::vector<Cell>{{1, 10, up}, {2, 10, up}, {3, 10, up}, {4, 10, up},
                             {5, 10, up}, {6, 10, up}, {7, 10, up}}
        << std::vector<Run>{{1, 1, 10, 7, 0x02}};
    QTest::newRow("rows before columns")
        << std::vector<Cell>{{1, 1, right}, {1, 2, right}, {1, 3, right},
                             {5, 10, up}, {6, 10, up}, {7, 10, up}}
        << std::vector<Run>{{1, 5, 10, 3, 0x02}, {2, 1, 1, 3, 0x10}};
    QTest::newRow("upper and lower never join")
        << std::vector<Cell>{{1, 10, up}, {2, 10, up}, {3, 10, low}, {4, 10, low}, {5, 10, low}}
        << std::vector<Run>{{1, 3, 10, 3, 0x04}};
    QTest::newRow("left and right never join")
        << std::vector<Cell>{{2, 7, left}, {2, 8, left}, {2, 9, right}, {2, 10, right}}
        << std::vector<Run>{};
    QTest::newRow("two are no run")
        << std::vector<Cell>{{6, 10, up}, {7, 10, up}, {7, 9, left}, {7, 8, left}}
        << std::vector<Run>{};
}

void LaserTest::theScanFindsEachRunOnce()
{
    QFETCH(std::vector<Cell>, cells);
    QFETCH(std::vector<Run>, runs);

    TestGame game;
    game.startOnEmptyBoard();
    put(game, cells);
    game->m_colLaserTasks = std::make_shared<std::vector<CLaserTask>>();
    QCOMPARE(game->ScanForRuns(), !runs.empty());
    QVERIFY(recordedRuns(*game) == runs);

    int halves = 0;
    for (const Run &run : runs)
        halves += 4 * run.length; // two halves, lit and then taken out
    QCOMPARE(int(game->m_colLaserTasks->size()), halves);
}

void LaserTest::aRunOfThreeLightsAndTakesOutHalfAPerTick()
{
    TestGame game;
    game.startOnEmptyBoard();
    put(game, {{1, 10, 0x03}, {2, 10, 0x03}});
    game->m_lScore = 0;
    game.fall(3, 10, 0x13); // completes the run and keeps its right section

    game.tick();
    QCOMPARE(game->m_iState, state::Laser);
    QCOMPARE(game->Timer1->interval(), 20);
    QCOMPARE(int(game->m_colLaserTasks->size()), 12);
    const auto &tasks = *game->m_colLaserTasks;
    QCOMPARE(tasks.front().iTime, std::int16_t(1));
    QCOMPARE(tasks.back().iTime, std::int16_t(12));

    // Lighting: one half per tick from the left, 5 points per section.
    game.tick();
    QCOMPARE(game->m_aLaser1[1][10], std::int16_t(0x02));
    QCOMPARE(game->m_aLaser2[1][10], std::int16_t(0));
    QCOMPARE(game->m_lScore, 5);
    QCOMPARE(game.platform.recorder().effects, std::vector<int>{2});
    game.ticks(5);
    QCOMPARE(game->m_aLaser2[3][10], std::int16_t(0x02));
    QCOMPARE(game->m_lScore, 15);
    QCOMPARE(game->m_aBoard[1][10], std::int16_t(0x03));

    // Taking out: the sections leave their blocks in the same order, the
    // still lit second half going a tick after the first.
    game.tick();
    QCOMPARE(game->m_aBoard[1][10], std::int16_t(0x01));
    QCOMPARE(game->m_aLaser1[1][10], std::int16_t(0));
    QCOMPARE(game->m_aLaser2[1][10], std::int16_t(0x02));
    QCOMPARE(game->m_aBoard[2][10], std::int16_t(0x03));
    game.tick();
    QCOMPARE(game->m_aLaser2[1][10], std::int16_t(0));
    game.ticks(4);
    QCOMPARE(game->m_iLaserTick, std::int16_t(12));
    QCOMPARE(game->m_iState, state::Laser);
    QCOMPARE(game->m_aBoard[3][10], std::int16_t(0x11));

    // The closing tick finds nothing due and ends the blast.
    game.tick();
    QCOMPARE(game->m_iState, state::RemovalFade);
    QCOMPARE(game->m_iSubState, 1);
    QCOMPARE(game->Timer1->interval(), 50);
    QCOMPARE(game->m_lScore, 15);
    for (int col = 1; col <= 3; ++col) {
        QCOMPARE(game->m_aLaser1[col][10], std::int16_t(0));
        QCOMPARE(game->m_aLaser2[col][10], std::int16_t(0));
    }
}

void LaserTest::runsStartingOnNeighbouringTicksGetTheDoubleBlastSound()
{
    TestGame game;
    game.startOnEmptyBoard();
    // Three runs: ticks 1, 2 and 3. The first two each have a follower.
    put(game, {{1, 10, 0x03}, {2, 10, 0x03}, {3, 10, 0x03},
               {1, 9, 0x03}, {2, 9, 0x03}, {3, 9, 0x03},
               {5, 10, 0x03}, {6, 10, 0x03}});
    game.fall(7, 10, 0x03);
    game.tick();
    QCOMPARE(recordedRuns(*game).size(), std::size_t(3));
    const int blastTicks = finishBlast(game);
    QCOMPARE(game.platform.recorder().effects, (std::vector<int>{3, 3, 2}));
    QCOMPARE(blastTicks, 3 + 4 * 3); // the last run ends at tick 3 + 12 - 1, then the closing tick
}

void LaserTest::aBlockInARowRunAndAColumnRunLosesBothSections()
{
    TestGame game;
    game.startOnEmptyBoard();
    put(game, {{1, 10, 0x03}, {2, 10, 0x03}, {3, 8, 0x09}, {3, 9, 0x09}});
    game.fall(3, 10, 0x0b);
    game.tick();
    finishBlast(game);
    QCOMPARE(game->m_aBoard[3][10], std::int16_t(0x01));
    QCOMPARE(game->m_aBoard[3][8], std::int16_t(0x01));
}

void LaserTest::aRunThroughThePuzzleTargetStopsItsBlinkAtOnce()
{
    TestGame game;
    game.startOnEmptyBoard();
    game->GameMode = 1;
    game->m_iTargetCol = 2;
    game->m_iTargetRow = 10;
    put(game, {{1, 10, 0x03}, {2, 10, 0x07}, {3, 10, 0x03}});
    game->m_colLaserTasks = std::make_shared<std::vector<CLaserTask>>();
    game->ScanForRuns();
    QVERIFY(game->m_bStopBlink);

    game->m_iState = state::Laser;
    game->m_iLaserTick = 0;
    finishBlast(game);
    QVERIFY(!game->m_bStopBlink); // the blast's end lets the cover blink again
}

void LaserTest::theStartUpScreenShootsWithoutScoring()
{
    // The self-running screen plays to its end without a single point.
    TestGame game(3);
    QVERIFY(game->m_bStartUp);
    int ticks = 0;
    bool blasted = false;
    while (game->Timer1->isEnabled() && ticks < 5000) {
        game.tick();
        blasted = blasted || game->m_iState == state::Laser;
        ++ticks;
        QCOMPARE(game->m_lScore, 0);
    }
    QVERIFY(blasted);
    QCOMPARE(game->m_iState, state::StartUpScreen);
    QCOMPARE(game->LabelScore->text(), QStringLiteral("0"));
    QCOMPARE(game->LabelBlocks->text(), QStringLiteral("0"));
}

QTEST_MAIN(LaserTest)
#include "tst_laser.moc"
