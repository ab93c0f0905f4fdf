/*
 * Drives puzzle levels through their whole cycle: the fill that lays one block per tick, the
 * announcement with a blinking cover on the target, play, completion and replay. Most tests start
 * a level through TestGame, advance it by ticks and keys, and compare the state, board, score and
 * widgets. The end of a fill leaves state::Landed, and one more tick announces the level, which
 * then waits for Enter. Tests of play first clear the generated layout and stack their own blocks,
 * so that the outcome does not hang on the random fill.
 */
#include "platform/input_codes.h"
#include "test_game.h"

#include <QtTest>

namespace key = platform::key;

class PuzzleTest : public QObject
{
    Q_OBJECT

private slots:
    void everyFilledLayoutHasItsShapeAndNoRun_data();
    void everyFilledLayoutHasItsShapeAndNoRun();
    void theFillLaysOneVisibleBlockPerTickWithAClick();
    void theAnnouncementAsksForTheControlInUse_data();
    void theAnnouncementAsksForTheControlInUse();
    void enterStartsTheAnnouncedLevel();
    void aReplayCopiesTheLevelAndItsStartingScore();
    void aReplayBeforeAnyFillLaysOutAFreshLevel();
    void aBombFallingWhenTheLevelIsReplayedLeavesTheLayoutWhole();
    void clearingTheTargetCompletesTheLevel_data();
    void clearingTheTargetCompletesTheLevel();
    void aRunThroughTheTargetHidesItsCoverUntilTheBlastEnds();
    void enterAfterACompletedLevelLaysOutTheNext();
    void aGameStartedDuringTheAnnouncementIsLeftAlone();
};

namespace {

// The sections that a run along a row can pass through; a block with neither cannot be cut by a
// horizontal run.
constexpr std::int16_t kHorizontal = cell::PipeUpper | cell::PipeLower;

// Cells of three or more in a line sharing a pipe section of the same kind.
bool hasRun(const BoardArray &board)
{
    // A run of three needs two more columns to its right, so the last start is kColumns - 2.
    for (int row = 1; row <= kRows; ++row) {
        for (int col = 1; col + 2 <= kColumns; ++col) {
            // Each kind is tested by itself: upper, lower, upper side by side is no run.
            for (std::int16_t pipe : {cell::PipeUpper, cell::PipeLower}) {
                if ((board[col][row] & pipe) && (board[col + 1][row] & pipe)
                    && (board[col + 2][row] & pipe))
                    return true;
            }
        }
    }
    // Runs down a column pass through the left or right sections, again one kind at a time.
    for (int col = 1; col <= kColumns; ++col) {
        for (int row = 1; row + 2 <= kRows; ++row) {
            for (std::int16_t pipe : {cell::PipeLeft, cell::PipeRight}) {
                if ((board[col][row] & pipe) && (board[col][row + 1] & pipe)
                    && (board[col][row + 2] & pipe))
                    return true;
            }
        }
    }
    return false;
}

int blocksOn(const BoardArray &board)
{
    // Counts cells from row and column 1, so border cells stay out of the sum.
    int blocks = 0;
    for (int col = 1; col <= kColumns; ++col) {
        for (int row = 1; row <= kRows; ++row)
            blocks += board[col][row] != 0;
    }
    return blocks;
}

// A puzzle level whose first block has spawned, on a board the test sets.
void playLevel(TestGame &game, int level)
{
    // Going through the real fill sets the level, target and saved layout; the board is cleared
    // only once the first block falls. The saved layout survives that, and the bomb test copies it
    // back.
    game.startPuzzleGame(level);
    game.fillAndAnnounce();
    game.key(key::Enter);
    game.tick();
    QCOMPARE(game->m_iState, state::Falling);
    game->ClearBoard();
}

// Lands the falling block out of the way, so that the next tick scans the
// board as the test laid it out.
void landHarmlessly(TestGame &game)
{
    // A left section alone cannot join a horizontal run, and column 7 keeps the block away from
    // the runs that the tests stack in columns 2 to 4.
    game->m_iFallFlags = cell::Present | cell::PipeLeft;
    game->m_iFallCol = 7;
    game->m_iFallRow = 1;
    game->m_aBoard[7][2] = cell::WallBlock;
    game->m_iState = state::Landed;
}

} // namespace

void PuzzleTest::everyFilledLayoutHasItsShapeAndNoRun_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("topFirst");
    QTest::addColumn<int>("topLast");

    // Each entry is level, number of rows, and first and last column of the topmost row. {4, 3, 2,
    // 6} means three rows with the top one spanning columns 2 to 6, so 7 + 7 + 5 = 19 blocks. From
    // level 10 on the listed shapes are the same.
    const int shapes[][4] = {{1, 1, 4, 4},  {2, 1, 2, 6},  {3, 2, 3, 5},  {4, 3, 2, 6},
                             {5, 4, 3, 5},  {6, 4, 2, 6},  {7, 4, 1, 7},  {8, 5, 3, 5},
                             {9, 5, 2, 6},  {10, 5, 1, 7}, {11, 5, 1, 7}, {12, 5, 1, 7},
                             {25, 5, 1, 7}};
    for (const auto &shape : shapes) {
        QTest::addRow("level %d", shape[0]) << shape[0] << shape[1] << shape[2] << shape[3];
    }
}

void PuzzleTest::everyFilledLayoutHasItsShapeAndNoRun()
{
    QFETCH(int, level);
    QFETCH(int, rows);
    QFETCH(int, topFirst);
    QFETCH(int, topLast);

    // Three rows give 10 + 1 - 3 = 8, so rows 8 to 10 are in use.
    const int topRow = kRows + 1 - rows;
    // Layouts vary with the seed, so each shape is checked over forty of them, every one in a new
    // game.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        TestGame game(seed);
        game.startPuzzleGame(level);
        game.fillAndAnnounce();
        QCOMPARE(game->m_iState, state::LevelAnnounced);
        const BoardArray &board = game->m_aBoard;

        // The message names the seed, so that a failing layout can be produced again.
        QVERIFY2(!hasRun(board), qPrintable(QStringLiteral("seed %1").arg(seed)));
        for (int col = 1; col <= kColumns; ++col) {
            for (int row = 1; row <= kRows; ++row) {
                const bool inTopRow = row == topRow && col >= topFirst && col <= topLast;
                // Rows below the top one are filled across all columns, the top row only within
                // its span, and everything above is empty.
                const bool filled = row > topRow || inTopRow;
                QCOMPARE(board[col][row] != 0, filled);
                // Walls may lie only in row 8 or higher and from column 3 on, so layouts of one or
                // two rows hold none. Any other block must consist of the present bit and pipe
                // sections, with no further flag.
                if (board[col][row] == cell::WallBlock)
                    QVERIFY(row <= 8 && col >= 3);
                else if (filled)
                    QVERIFY((board[col][row] & ~cell::Pipes) == cell::Present);
            }
        }

        QCOMPARE(game->m_iTargetRow, std::int16_t(kRows));
        // Level 1 has a single block, in column 4, which has to be the target.
        const int target = game->m_iTargetCol;
        if (level == 1) {
            QCOMPARE(target, 4);
        } else {
            QVERIFY(target >= 3 && target <= 5);
            // If any of the three candidate columns has a horizontal section on the floor, the
            // chosen target must have one too. A target without one is accepted only when none of
            // the three offers better.
            bool anyHorizontal = false;
            for (int col = 3; col <= 5; ++col)
                anyHorizontal = anyHorizontal || (board[col][kRows] & kHorizontal);
            QCOMPARE(bool(board[target][kRows] & kHorizontal), anyHorizontal);
        }
        // The finished layout and its target are saved at this point; a replay copies them back.
        QVERIFY(game->m_aSavedBoard == board);
        QCOMPARE(game->m_iSavedTargetCol, game->m_iTargetCol);
    }
}

void PuzzleTest::theFillLaysOneVisibleBlockPerTickWithAClick()
{
    TestGame game(5);
    game.startPuzzleGame(4); // three rows, the topmost five wide
    QCOMPARE(game->m_iState, state::PuzzleFill);
    QCOMPARE(game->Timer1->interval(), 100);
    // Drops whatever sounded while the game was starting, so that only the fill's clicks are
    // counted.
    game.platform.recorder().effects.clear();

    int ticks = 0;
    for (; game->m_iState == state::PuzzleFill; ++ticks) {
        const int before = blocksOn(game->m_aBoard);
        game.tick();
        // The tick that ends the fill lays no block and changes the interval, so it is left out of
        // these checks.
        if (game->m_iState == state::PuzzleFill) {
            QCOMPARE(blocksOn(game->m_aBoard), before + 1);
            QCOMPARE(game->Timer1->interval(), 100);
        }
    }
    QCOMPARE(ticks, 7 + 7 + 5 + 1); // the tick after the last block ends the fill
    // Nineteen clicks for nineteen blocks: the twentieth tick is silent.
    QCOMPARE(game.platform.recorder().effects, std::vector<int>(19, 0));
    QCOMPARE(game->m_iState, state::Landed);
    QVERIFY(!game->m_bFreshNext);
    QVERIFY(!game->m_bReplay);
    // The level's first block is made at the end of the fill and shown.
    QVERIFY(game->m_iNextFlags != 0);
    QCOMPARE(game->Timer1->interval(), game->SpeedRuleInterval());

    // What was laid out is on the board surface as well.
    TestGame fresh(5);
    // A second game with the same seed and level gets the finished board and paints it in one go.
    // Equal images prove that drawing block by block leaves the same pixels as a full repaint.
    fresh.startPuzzleGame(4);
    fresh->m_aBoard = game->m_aBoard;
    fresh->PaintBoard();
    QVERIFY(fresh->PictureBg->canvas().image() == game->PictureBg->canvas().image());
}

void PuzzleTest::theAnnouncementAsksForTheControlInUse_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("message");

    // Control 1 stands for the keyboard and 2 for the mouse. The line about the blinking block is
    // expected for level 1 and not for level 12.
    QTest::newRow("level 1, keyboard")
        << 1 << 1
        << QStringLiteral("Level 1\r\n\r\nRemove the blinking block\r\n\r\nPress Enter to Start");
    QTest::newRow("level 1, mouse")
        << 1 << 2
        << QStringLiteral("Level 1\r\n\r\nRemove the blinking block\r\n\r\nClick Mouse to Start");
    QTest::newRow("level 12, keyboard") << 12 << 1 << QStringLiteral("Level 12\r\n\r\nPress Enter to Start");
}

void PuzzleTest::theAnnouncementAsksForTheControlInUse()
{
    QFETCH(int, level);
    QFETCH(int, control);
    QFETCH(QString, message);

    TestGame game(2);
    // Set before the level is announced, because the message text is built from it.
    game->m_iControl = control;
    game.startPuzzleGame(level);
    game.fillAndAnnounce();

    QCOMPARE(game->m_iState, state::LevelAnnounced);
    QCOMPARE(game->LabelMessage->text(), message);
    QCOMPARE(game->LabelMessage->font().pointSize(), 13);
    QVERIFY(game->PictureMessage->isVisible());
    QVERIFY(!game->m_bDownLock);
    QVERIFY(game->TimerPlayLevelMusicDelayed->isEnabled());

    // The cover lies on the target and blinks.
    const int c = game->m_iCellSize;
    QVERIFY(game->IsLevelAnnounced());
    QVERIFY(game->PictureBlinkBlock->isVisible());
    // Columns count from 1 and pixels from 0: a target in column 4 puts the cover at 3 * c.
    QCOMPARE(game->PictureBlinkBlock->left(), (game->m_iTargetCol - 1) * c);
    // The target lies in row 10, whose top edge is nine cells down.
    QCOMPARE(game->PictureBlinkBlock->top(), 9 * c);
    // The timer is fired by hand; each firing flips the cover between hidden and shown.
    game.timer(&FormVorn::TimerBlinkBlock).fire();
    QVERIFY(!game->PictureBlinkBlock->isVisible());
    game.timer(&FormVorn::TimerBlinkBlock).fire();
    QVERIFY(game->PictureBlinkBlock->isVisible());

    // Ticks wait for the player.
    const BoardArray board = game->m_aBoard;
    game.ticks(5);
    QCOMPARE(game->m_iState, state::LevelAnnounced);
    QVERIFY(game->m_aBoard == board);
}

void PuzzleTest::enterStartsTheAnnouncedLevel()
{
    TestGame game(3);
    game.startPuzzleGame(2);
    game.fillAndAnnounce();
    // Read before Enter, because the spawn moves this block into the fall fields.
    const std::int16_t next = game->m_iNextFlags;

    game.key(key::Enter);
    QCOMPARE(game->m_iState, state::Spawn);
    QVERIFY(!game->PictureMessage->isVisible());

    // Enter only sets state::Spawn; the block itself appears with the next tick.
    game.tick();
    QCOMPARE(game->m_iState, state::Falling);
    QCOMPARE(game->m_iFallFlags, next); // the block made at the end of the fill
    QCOMPARE(game->m_iFallCol, kSpawnCol);
    QCOMPARE(game->m_iFallRow, kSpawnRow);
}

void PuzzleTest::aReplayCopiesTheLevelAndItsStartingScore()
{
    TestGame game(7);
    game.startPuzzleGame(2);
    game.fillAndAnnounce();
    // Level 2 completed with 340 points: level 3 begins with them.
    game->m_lScore = 240;
    // Completion adds 100 points, so 240 becomes 340, and Enter then makes that the starting score
    // of level 3.
    game->CompleteLevel();
    game.key(key::Enter);
    game.fillAndAnnounce();
    QCOMPARE(game->m_iLevel, std::int16_t(3));
    const BoardArray layout = game->m_aBoard;
    const std::int16_t target = game->m_iTargetCol;

    game.key(key::Enter);
    game.tick();
    // These lines spoil the running level: 55 more points, a stray block in a corner that the
    // layout leaves empty, and an ended game. The replay has to undo all three.
    game->AddScore(55);
    game->m_aBoard[1][1] = 0x03;
    game->gameOver(); // a replay after the game has ended repeats the level too

    game->ReplayLevel();
    // While this flag is set the fill copies the saved layout; the end of the fill clears it, so
    // the next level is generated afresh.
    QVERIFY(game->m_bReplay);
    QCOMPARE(game->m_iState, state::PuzzleFill);
    // The score falls back as soon as the replay starts, before any block is laid.
    QCOMPARE(game->m_lScore, 340);
    QCOMPARE(game->m_iLevel, std::int16_t(3));
    game.fillAndAnnounce();
    QVERIFY(game->m_aBoard == layout);
    QCOMPARE(game->m_iTargetCol, target);
    QVERIFY(!game->m_bReplay);
    QCOMPARE(game->m_lScore, 340);
}

void PuzzleTest::aReplayBeforeAnyFillLaysOutAFreshLevel()
{
    TestGame game(4);
    // The fields are set by hand instead of starting a game, so no fill has run and there is no
    // saved layout to copy.
    game->GameMode = mode::Puzzle;
    game->m_iState = state::StartUpScreen;
    game->m_iLevel = 2;
    // A leftover starting score, which must not be taken over: the score checked below is 0.
    game->m_lLevelStartScore = 90;

    game->ReplayLevel();
    QVERIFY(!game->m_bReplay);
    QCOMPARE(game->m_lScore, 0);
    game.fillAndAnnounce();
    QCOMPARE(game->m_iState, state::LevelAnnounced);
    // Level 2 is one row spanning columns 2 to 6, hence five blocks.
    QCOMPARE(blocksOn(game->m_aBoard), 5);
    QVERIFY(game->m_iTargetCol >= 3 && game->m_iTargetCol <= 5);
}

void PuzzleTest::aBombFallingWhenTheLevelIsReplayedLeavesTheLayoutWhole()
{
    TestGame game(11);
    playLevel(game, 3);
    // playLevel cleared the board, so the layout is put back for the bomb to have something below
    // it. The top row of level 3 is row 9, columns 3 to 5.
    game->m_aBoard = game->m_aSavedBoard;
    game.fall(4, 8, cell::BombBlock); // right above the top row's middle block

    // The replay must drop the falling bomb. If it stayed in the fall fields, it could go off
    // after the fill and take the block at column 4, row 9.
    game.key(key::R);
    game.fillAndAnnounce();
    QCOMPARE(game->m_iState, state::LevelAnnounced);
    QVERIFY(game->m_aBoard == game->m_aSavedBoard);
    QCOMPARE(blocksOn(game->m_aBoard), 7 + 3);
}

// The highest level becomes the larger of its old value and the completed level plus one: 9 with 3
// gives 10, while 4 with 9 stays at 9.
void PuzzleTest::clearingTheTargetCompletesTheLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("maxBefore");
    QTest::addColumn<int>("maxAfter");

    QTest::newRow("first level") << 1 << 1 << 2;
    QTest::newRow("beyond the highest yet") << 9 << 3 << 10;
    QTest::newRow("below the highest yet") << 4 << 9 << 9;
    QTest::newRow("beyond the selectable levels") << 12 << 10 << 13;
}

void PuzzleTest::clearingTheTargetCompletesTheLevel()
{
    QFETCH(int, level);
    QFETCH(int, maxBefore);
    QFETCH(int, maxAfter);

    TestGame game(6);
    game->m_iMaxLevelPuzzle = std::int16_t(maxBefore);
    playLevel(game, level);
    // The fill chose its own target column; column 4 is set here to match the run stacked below.
    game->m_iTargetCol = 4;
    // The target keeps only the section the run takes away.
    game.stack(2, {0x03});
    game.stack(3, {0x03});
    game.stack(4, {0x03});
    landHarmlessly(game);
    game.platform.recorder().effects.clear();

    // Ticks up to the last fade step, whose following tick completes the level. The bound keeps a
    // game that never gets there from hanging the test, and the state check after the loop then
    // fails.
    for (int i = 0; i < 200; ++i) {
        if (game->m_iState == state::RemovalFade && game->m_iSubState == 3)
            break;
        game.tick();
    }
    QCOMPARE(game->m_iState, state::RemovalFade);
    // The prices of the removed blocks are already in the score at this step, so the difference is
    // just the 100 points for the level.
    const std::int32_t before = game->m_lScore;
    game.tick();

    QCOMPARE(game->m_iState, state::LevelCompleted);
    QCOMPARE(game->m_lScore, before + 100);
    QCOMPARE(game.platform.recorder().effects.back(), 5);
    QCOMPARE(game->LabelMessage->text(), QStringLiteral("Level Completed\r\n\r\n\r\nPress Enter"));
    QVERIFY(game->PictureMessage->isVisible());
    QVERIFY(!game->PictureBlinkBlock->isVisible());
    QVERIFY(!game->IsLevelAnnounced());
    QVERIFY(!game->m_bDownLock);
    QCOMPARE(int(game->m_iMaxLevelPuzzle), maxAfter);

    // It waits for the player.
    game.ticks(3);
    QCOMPARE(game->m_iState, state::LevelCompleted);
}

void PuzzleTest::aRunThroughTheTargetHidesItsCoverUntilTheBlastEnds()
{
    TestGame game(6);
    playLevel(game, 2);
    game->m_iTargetCol = 4;
    game.stack(2, {0x03});
    game.stack(3, {0x03});
    game.stack(4, {0x07}); // the lower section stays
    landHarmlessly(game);
    auto &blink = game.timer(&FormVorn::TimerBlinkBlock);

    // Stops when the blast reaches the target, or at the next spawn if it never does; the check
    // below tells the two apart.
    while (!game->m_bStopBlink && game->m_iState != state::Spawn)
        game.tick();
    QCOMPARE(game->m_iState, state::Laser);
    // While the laser runs, firing the blink timer must not bring the cover back over the blast.
    for (int i = 0; i < 4 && game->m_iState == state::Laser; ++i) {
        blink.fire();
        QVERIFY(!game->PictureBlinkBlock->isVisible());
        game.tick();
    }
    while (game->m_iState == state::Laser)
        game.tick();

    // The cover may be in either phase of its blinking by now, so up to two firings are needed to
    // see it shown.
    blink.fire();
    if (!game->PictureBlinkBlock->isVisible())
        blink.fire();
    QVERIFY(game->PictureBlinkBlock->isVisible());
    // 0x07 lost its upper section, 0x02, and 0x05 remains, so the target is not cleared.
    QCOMPARE(game->m_aBoard[4][kRows], std::int16_t(0x05));
    // Leaves the loop on completion as well, so that a wrong ending fails the check instead of
    // looping forever.
    while (game->m_iState != state::Falling && game->m_iState != state::LevelCompleted)
        game.tick();
    QCOMPARE(game->m_iState, state::Falling); // the level goes on
}

void PuzzleTest::enterAfterACompletedLevelLaysOutTheNext()
{
    TestGame game(8);
    playLevel(game, 3);
    game->m_lScore = 400;
    game->CompleteLevel();

    game.key(key::Enter);
    QVERIFY(!game->PictureMessage->isVisible());
    QCOMPARE(game->m_iLevel, std::int16_t(4));
    // The 400 points plus 100 for the completed level.
    QCOMPARE(game->m_lLevelStartScore, 500);
    QCOMPARE(game->m_iState, state::PuzzleFill);
    // The old board is emptied as soon as the next fill begins, before its first tick.
    QCOMPARE(blocksOn(game->m_aBoard), 0);
    game.fillAndAnnounce();
    QCOMPARE(blocksOn(game->m_aBoard), 7 + 7 + 5);
    QVERIFY(game->LabelMessage->text().startsWith(QStringLiteral("Level 4\r\n")));
}

void PuzzleTest::aGameStartedDuringTheAnnouncementIsLeftAlone()
{
    TestGame game(9);
    game.startPuzzleGame(1);
    // Ends in state::Landed with the layout complete; the next tick is the one that announces.
    while (game->m_iState == state::PuzzleFill)
        game.tick();
    // The player starts an original game while the cover is being shown.
    game.platform.atYield(1, [&] { game.startOriginalGame(); });
    // The yield inside this tick starts the other game. On return the announcement must break off,
    // or its message, cover and delayed music would land in a game that has no target.
    game.tick();
    QCOMPARE(game->GameMode, mode::Original);
    QCOMPARE(game->m_iState, state::Spawn);
    QVERIFY(!game->PictureMessage->isVisible());
    QVERIFY(!game->PictureBlinkBlock->isVisible());
    QVERIFY(!game->TimerPlayLevelMusicDelayed->isEnabled());
}

QTEST_MAIN(PuzzleTest)
#include "tst_puzzle.moc"
