/*
 * Checks which keys and mouse events the game obeys, and in which states. Each test builds its own
 * TestGame, forces it into a situation by writing the game's fields, sends input, and compares
 * fields such as state, block position, flags and score. Keys go in through game.key; mouse input
 * calls the handlers directly, except in the last test, which goes through the controls' event
 * members. Tests that set m_iControl to 2 play with the mouse, the others with the keyboard. A
 * freshly started game has its block at column 4, row 1, the origin of many expected values.
 */
#include "platform/input_codes.h"
#include "test_game.h"

#include <QtTest>

#include <cmath>

namespace key = platform::key;
namespace button = platform::button;

// Qt Test runs the private slots as tests in the order declared. A slot whose name ends in _data
// is not a test: it runs before its namesake and fills the table that QFETCH reads, so the two
// names must stay matched.
class ControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void commandKeysActOnlyInTheirStates_data();
    void commandKeysActOnlyInTheirStates();
    void steeringKeysMoveOnlyAFallingBlock_data();
    void steeringKeysMoveOnlyAFallingBlock();
    void downIsRefusedWhileTheNextBlockIsPlaced();
    void downPaysAPointForEveryPressIncludingTheLandingOne();
    void theMousePlayerIsDeafToEveryKey_data();
    void theMousePlayerIsDeafToEveryKey();
    void theKeyboardPlayerIsDeafToTheMouse();
    void aPressTurnsWithTheLeftButtonAndDropsWithAnyOther();
    void theBlockFollowsThePointerOverTheBoardOnly_data();
    void theBlockFollowsThePointerOverTheBoardOnly();
    void aDoubleClickAfterItsFirstPressTurnsThreeQuarters();
    void aClickAnswersThePuzzleMessages();
    void eachControlsEventsReachItsHandler();
};

namespace {

// A game at level 3 that began that level with 40 points and has 75.
void startAtLevelThree(TestGame &game)
{
    game.startOriginalGame();
    // Written straight into the fields once the game has started. The numbers tell the outcomes
    // apart: a replay gives back 40 points, a restart of the level gives 0, and an ignored key
    // leaves 75.
    game->m_iLevel = 3;
    game->m_lLevelStartScore = 40;
    game->m_lScore = 75;
}

void useMouse(TestGame &game)
{
    game.platform.window().resizeClient(450, 550);
    game.startOriginalGame();
    game->m_iControl = 2;
    game->ClearBoard();
}

// Where the game stands when a command key comes, and what the key does.
enum class Situation {
    Playing,
    Paused,
    NoGame,
    StartUpScreenIdle,
    StartUpScreenRunning,
    PuzzleFill,
    LevelAnnounced,
    LevelAnnouncedPaused,
    LevelCompleted,
};
enum class Outcome { Nothing, Pause, Resume, GameOver, RestartLevel, NewGame, Replay, LevelStarts, NextLevel };

} // namespace

// QTest keeps table cells in QVariant, so both enums need a metatype before addColumn and QFETCH
// can use them. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Situation)
Q_DECLARE_METATYPE(Outcome)

void ControlsTest::commandKeysActOnlyInTheirStates_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<int>("key");
    QTest::addColumn<Outcome>("outcome");

    // The less obvious rows matter when a key handler changes: with no game running P still sets
    // the pause flag and S still restarts the level, and during the puzzle fill Q works while R
    // and Enter do nothing.
    const struct
    {
        const char *name;
        Situation situation;
        int key;
        Outcome outcome;
    } rows[] = {
        {"playing", Situation::Playing, key::Enter, Outcome::Nothing},
        {"playing", Situation::Playing, key::P, Outcome::Pause},
        {"playing", Situation::Playing, key::R, Outcome::Replay},
        {"playing", Situation::Playing, key::Q, Outcome::GameOver},
        {"playing", Situation::Playing, key::S, Outcome::RestartLevel},
        {"paused", Situation::Paused, key::Enter, Outcome::Resume},
        {"paused", Situation::Paused, key::P, Outcome::Resume},
        {"paused", Situation::Paused, key::R, Outcome::Replay},
        {"paused", Situation::Paused, key::Q, Outcome::GameOver},
        {"paused", Situation::Paused, key::S, Outcome::RestartLevel},
        {"no game", Situation::NoGame, key::Enter, Outcome::NewGame},
        {"no game", Situation::NoGame, key::P, Outcome::Pause},
        {"no game", Situation::NoGame, key::R, Outcome::Nothing},
        {"no game", Situation::NoGame, key::Q, Outcome::Nothing},
        {"no game", Situation::NoGame, key::S, Outcome::RestartLevel},
        {"start-up screen idle", Situation::StartUpScreenIdle, key::Enter, Outcome::NewGame},
        {"start-up screen idle", Situation::StartUpScreenIdle, key::R, Outcome::Replay},
        {"start-up screen idle", Situation::StartUpScreenIdle, key::Q, Outcome::Nothing},
        {"start-up screen idle", Situation::StartUpScreenIdle, key::S, Outcome::RestartLevel},
        {"start-up screen running", Situation::StartUpScreenRunning, key::Enter, Outcome::NewGame},
        {"start-up screen running", Situation::StartUpScreenRunning, key::Q, Outcome::Nothing},
        {"puzzle fill", Situation::PuzzleFill, key::Enter, Outcome::Nothing},
        {"puzzle fill", Situation::PuzzleFill, key::R, Outcome::Nothing},
        {"puzzle fill", Situation::PuzzleFill, key::Q, Outcome::GameOver},
        {"level announced", Situation::LevelAnnounced, key::Enter, Outcome::LevelStarts},
        {"level announced", Situation::LevelAnnounced, key::Q, Outcome::GameOver},
        {"level announced, paused", Situation::LevelAnnouncedPaused, key::Enter, Outcome::LevelStarts},
        {"level completed", Situation::LevelCompleted, key::Enter, Outcome::NextLevel},
    };
    for (const auto &row : rows) {
        QTest::addRow("%s, key %d", row.name, row.key) << row.situation << row.key << row.outcome;
    }
}

void ControlsTest::commandKeysActOnlyInTheirStates()
{
    QFETCH(Situation, situation);
    QFETCH(int, key);
    QFETCH(Outcome, outcome);

    TestGame game;
    startAtLevelThree(game);
    // A mark on the bottom row. Outcomes that begin a game or the next level must have wiped it,
    // which shows that the board was cleared and not just the state changed.
    game->m_aBoard[6][kRows] = 0x07;
    switch (situation) {
    case Situation::Playing:
        break;
    case Situation::Paused:
        game->SetPause(true);
        break;
    case Situation::NoGame:
        game->gameOver();
        break;
    case Situation::StartUpScreenIdle:
        game->m_iState = state::StartUpScreen;
        break;
    // The running start-up screen borrows the Laser state, with m_bStartUp telling it from a blast
    // in play. Enter must therefore drop the flag as well as the state, which the NewGame outcome
    // checks.
    case Situation::StartUpScreenRunning:
        game->m_iState = state::Laser;
        game->m_bStartUp = true;
        break;
    case Situation::PuzzleFill:
        game->m_iState = state::PuzzleFill;
        break;
    case Situation::LevelAnnounced:
    case Situation::LevelAnnouncedPaused:
        game->m_iState = state::LevelAnnounced;
        game->ShowMessage(QStringLiteral("Level 3"), 13);
        if (situation == Situation::LevelAnnouncedPaused)
            game->SetPause(true);
        break;
    case Situation::LevelCompleted:
        game->m_iState = state::LevelCompleted;
        break;
    }
    // Read after the situation is set up, since SetPause and gameOver change these values
    // themselves. The serial gives away a game begun by mistake even where state and score happen
    // to match.
    const std::int32_t stateBefore = game->m_iState;
    const bool pausedBefore = game->m_bPaused;
    const std::int32_t serial = game->m_lGameSerial;

    game.key(key);

    switch (outcome) {
    case Outcome::Nothing:
        QCOMPARE(game->m_iState, stateBefore);
        QCOMPARE(game->m_bPaused, pausedBefore);
        QCOMPARE(game->m_lGameSerial, serial);
        QCOMPARE(game->m_iLevel, std::int16_t(3));
        QCOMPARE(game->m_lScore, 75);
        break;
    case Outcome::Pause:
    case Outcome::Resume:
        QCOMPARE(game->m_bPaused, outcome == Outcome::Pause);
        QCOMPARE(game->m_iState, stateBefore);
        QCOMPARE(game->m_lGameSerial, serial);
        break;
    case Outcome::GameOver:
        QCOMPARE(game->m_iState, state::NoGame);
        QVERIFY(game->TimerGameOver->isEnabled());
        break;
    case Outcome::LevelStarts:
        QCOMPARE(game->m_iState, state::Spawn);
        QVERIFY(!game->PictureMessage->isVisible());
        // Enter starts the level without lifting a pause: in the paused row the flag stays true,
        // in the other false.
        QCOMPARE(game->m_bPaused, pausedBefore);
        break;
    case Outcome::NextLevel:
        QCOMPARE(game->m_iLevel, std::int16_t(4));
        QCOMPARE(game->m_aBoard[6][kRows], std::int16_t(0));
        break;
    case Outcome::NewGame:
    case Outcome::RestartLevel:
    case Outcome::Replay: {
        // A game begins: at the mode's start level, again at this level,
        // or at this level with the points it began with.
        const int level = outcome == Outcome::NewGame ? 1 : 3;
        const int score = outcome == Outcome::Replay ? 40 : 0;
        QCOMPARE(game->m_iState, state::Spawn);
        QVERIFY(!game->m_bPaused);
        QVERIFY(!game->m_bStartUp);
        QCOMPARE(game->m_iLevel, std::int16_t(level));
        QCOMPARE(game->m_lScore, score);
        QCOMPARE(game->m_aBoard[6][kRows], std::int16_t(0));
        break;
    }
    }
}

void ControlsTest::steeringKeysMoveOnlyAFallingBlock_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("points");

    // The block starts as 0x0b: 0x01 marks a block, 0x02 is its upper and 0x08 its left section. A
    // clockwise quarter sends left to upper and upper to right (0x10), which makes 0x13.
    QTest::newRow("Up turns") << key::Up << 4 << 1 << 0x13 << 0;
    QTest::newRow("Left moves left") << key::Left << 3 << 1 << 0x0b << 0;
    QTest::newRow("Right moves right") << key::Right << 5 << 1 << 0x0b << 0;
    QTest::newRow("Down sinks a row for a point") << key::Down << 4 << 2 << 0x0b << 1;
    // A drop pays a point for each row passed: 1 to 10 makes 9.
    QTest::newRow("Control drops") << key::Control << 4 << 10 << 0x0b << 9;
    QTest::newRow("Insert drops") << key::Insert << 4 << 10 << 0x0b << 9;
    QTest::newRow("Space does nothing") << key::Space << 4 << 1 << 0x0b << 0;
}

void ControlsTest::steeringKeysMoveOnlyAFallingBlock()
{
    QFETCH(int, key);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(int, flags);
    QFETCH(int, points);

    // Each state gets a new game, as a steered block would otherwise carry its new place and score
    // into the next round. In Spawn and Packing no key may change the column, row, flags or score.
    for (const std::int32_t inState : {state::Falling, state::Spawn, state::Packing}) {
        TestGame game;
        game.startOriginalGame();
        game->m_iFallFlags = 0x0b;
        game->m_lScore = 0;
        game->m_iState = inState;
        game.key(key);
        const bool steered = inState == state::Falling;
        QCOMPARE(int(game->m_iFallCol), steered ? col : 4);
        QCOMPARE(int(game->m_iFallRow), steered ? row : 1);
        QCOMPARE(int(game->m_iFallFlags), steered ? flags : 0x0b);
        QCOMPARE(game->m_lScore, steered ? points : 0);
    }
}

void ControlsTest::downIsRefusedWhileTheNextBlockIsPlaced()
{
    TestGame game;
    game.startOriginalGame();
    game->ClearBoard();
    game.fall(2, kRows, 0x0b);
    game->m_lScore = 0;

    // The landing tick spawns the next block and draws it: a Down pressed
    // at that moment finds state 3 but the lock still set.
    bool lockedThen = false;
    // The callback presses Down from inside the tick, while the engine yields, and records what it
    // found at that moment.
    game.platform.atYield(1, [&] {
        lockedThen = game->m_iState == state::Falling && game->m_bDownLock;
        game.key(key::Down);
    });
    game.tick();
    // Without this check the test would also pass if the callback never ran, or ran when the lock
    // was open.
    QVERIFY(lockedThen);
    QCOMPARE(game->m_iFallRow, std::int16_t(1));
    QCOMPARE(game->m_lScore, 0);

    // Once the block is in place the key works again.
    QVERIFY(!game->m_bDownLock);
    game.key(key::Down);
    QCOMPARE(game->m_iFallRow, std::int16_t(2));
}

void ControlsTest::downPaysAPointForEveryPressIncludingTheLandingOne()
{
    TestGame game;
    game.startOriginalGame();
    game->ClearBoard();
    // From row 8 two presses reach row 10. The third has no row left to sink, so it lands the
    // block and still pays: 3 points for 2 rows.
    game.fall(2, 8, 0x0b);
    game->m_lScore = 0;
    game.key(key::Down);
    game.key(key::Down);
    QCOMPARE(game->m_iFallRow, std::int16_t(10));
    game.key(key::Down); // lands it
    QCOMPARE(game->m_aBoard[2][kRows], std::int16_t(0x0b));
    QCOMPARE(game->m_lScore, 3);
}

void ControlsTest::theMousePlayerIsDeafToEveryKey_data()
{
    QTest::addColumn<int>("key");
    for (int k : {key::Enter, key::P, key::R, key::Q, key::S, key::Up, key::Left, key::Right,
                  key::Down, key::Control, key::Insert})
        QTest::addRow("key %d", k) << k;
}

void ControlsTest::theMousePlayerIsDeafToEveryKey()
{
    QFETCH(int, key);
    // Both rounds are needed: steering keys could act only while a block falls, whereas Enter
    // would begin a new game only when none is running.
    for (bool gameRunning : {true, false}) {
        TestGame game;
        game.startOriginalGame();
        game->m_iControl = 2;
        game->m_iFallFlags = 0x0b;
        if (!gameRunning)
            game->gameOver();
        const std::int32_t stateBefore = game->m_iState;
        const std::int32_t serial = game->m_lGameSerial;
        const std::int32_t score = game->m_lScore;
        game.key(key);
        QCOMPARE(game->m_iState, stateBefore);
        QCOMPARE(game->m_lGameSerial, serial);
        QVERIFY(!game->m_bPaused);
        QCOMPARE(game->m_iFallCol, std::int16_t(4));
        QCOMPARE(game->m_iFallRow, std::int16_t(1));
        QCOMPARE(game->m_iFallFlags, std::int16_t(0x0b));
        QCOMPARE(game->m_lScore, score);
    }
}

void ControlsTest::theKeyboardPlayerIsDeafToTheMouse()
{
    TestGame game;
    game.platform.window().resizeClient(450, 550);
    game.startOriginalGame();
    game->m_iFallFlags = 0x0b;
    const int c = game->m_iCellSize;
    // Half a cell from the left edge lies in column 1, away from the block's column 4, so a
    // handler that listened would move it.
    game->PictureBg_MouseMove(0, 0, c / 2, c / 2);
    game->PictureBg_MouseDown(button::Left, 0, 0, 0);
    game->PictureBg_MouseDown(button::Right, 0, 0, 0);
    game->PictureBg_DblClick();
    game->PictureBlock_MouseDown(button::Left, 0, 0, 0);
    game->PictureBlock_DblClick();
    game->PictureBlinkBlock_MouseDown(button::Right, 0, 0, 0);
    game->PictureBlinkBlock_DblClick();
    QCOMPARE(game->m_iFallCol, std::int16_t(4));
    QCOMPARE(game->m_iFallRow, std::int16_t(1));
    QCOMPARE(game->m_iFallFlags, std::int16_t(0x0b));

    // For a mouse player a press on the message or the board starts the level in this state, so an
    // unchanged state shows that both presses were ignored.
    game->m_iState = state::LevelAnnounced;
    game->LabelMessage_MouseDown(button::Left, 0, 0, 0);
    game->PictureBg_MouseDown(button::Left, 0, 0, 0);
    QCOMPARE(game->m_iState, state::LevelAnnounced);
}

void ControlsTest::aPressTurnsWithTheLeftButtonAndDropsWithAnyOther()
{
    TestGame game;
    useMouse(game);
    game->m_iFallFlags = 0x0b;
    // One clockwise quarter turns 0x0b into 0x13. The presses on the two block pictures add a
    // quarter each, through 0x15 to 0x0d, which is lower and left.
    game->PictureBg_MouseDown(button::Left, 0, 5, 5);
    QCOMPARE(game->m_iFallFlags, std::int16_t(0x13));
    game->PictureBlock_MouseDown(button::Left, 0, 5, 5);
    game->PictureBlinkBlock_MouseDown(button::Left, 0, 5, 5);
    QCOMPARE(game->m_iFallFlags, std::int16_t(0x0d)); // two more quarters

    game->SetPause(true);
    game->PictureBg_MouseDown(button::Right, 0, 5, 5);
    QCOMPARE(game->m_iFallRow, std::int16_t(1));
    game->SetPause(false);

    game->m_lScore = 0;
    // Any button but the left one drops, so the middle one does too. The nine rows from 1 to 10
    // pay 9 points.
    game->PictureBg_MouseDown(button::Middle, 0, 5, 5);
    QCOMPARE(game->m_iFallRow, std::int16_t(10));
    QCOMPARE(game->m_lScore, 9);

    // With no game, or on the start-up screen, a press starts nothing.
    for (const std::int32_t idle : {state::NoGame, state::StartUpScreen}) {
        game->m_iState = idle;
        const std::int32_t serial = game->m_lGameSerial;
        game->PictureBg_MouseDown(button::Left, 0, 5, 5);
        game->LabelMessage_MouseDown(button::Left, 0, 5, 5);
        QCOMPARE(game->m_iState, idle);
        QCOMPARE(game->m_lGameSerial, serial);
    }
}

void ControlsTest::theBlockFollowsThePointerOverTheBoardOnly_data()
{
    // Over the board the column is the whole number of cells to the left of the pointer, plus 1:
    // 5.5 gives 6. Beyond either edge the block keeps its starting column 4.
    QTest::addColumn<double>("cellsFromLeft"); // pointer x in cells
    QTest::addColumn<int>("col");

    QTest::newRow("left edge of the board") << 0.0 << 1;
    QTest::newRow("inside column 6") << 5.5 << 6;
    QTest::newRow("last pixel of column 2") << 2.0 - 1e-9 << 2;
    QTest::newRow("just left of the board") << -0.01 << 4;
    QTest::newRow("far left of the board") << -3.0 << 4;
    QTest::newRow("right of the board") << 7.5 << 4;
}

void ControlsTest::theBlockFollowsThePointerOverTheBoardOnly()
{
    QFETCH(double, cellsFromLeft);
    QFETCH(int, col);

    TestGame game;
    useMouse(game);
    const int c = game->m_iCellSize;
    QVERIFY(c > 0);
    // A plain cast would round towards zero. With cells of 50 pixels, -0.01 cells is -0.5, which a
    // cast turns into pixel 0, on the board; floor gives -1, just outside it.
    const int x = int(std::floor(cellsFromLeft * c));
    game->PictureBg_MouseMove(0, 0, x, 10);
    QCOMPARE(int(game->m_iFallCol), col);

    // Dragging on off the left edge afterwards never pulls it into the border.
    game->PictureBg_MouseMove(0, 0, -1, 10);
    QVERIFY(game->m_iFallCol >= 1);
}

void ControlsTest::aDoubleClickAfterItsFirstPressTurnsThreeQuarters()
{
    // The second press of a double-click arrives as the double-click: one
    // turn for the press and two for the double-click leave the block a
    // quarter anticlockwise.
    TestGame game;
    useMouse(game);
    game->m_iFallFlags = 0x0b; // upper and left
    game->PictureBg_MouseDown(button::Left, 0, 5, 5);
    game->PictureBg_DblClick();
    // Step by step: 0x0b, 0x13, 0x15, 0x0d.
    QCOMPARE(game->m_iFallFlags, std::int16_t(0x01 | 0x08 | 0x04));

    game->PictureBlock_MouseDown(button::Left, 0, 5, 5);
    game->PictureBlock_DblClick();
    game->PictureBlinkBlock_MouseDown(button::Left, 0, 5, 5);
    game->PictureBlinkBlock_DblClick();
    QCOMPARE(game->m_iFallFlags, std::int16_t(0x01 | 0x10 | 0x02));

    game->SetPause(true);
    game->PictureBg_DblClick();
    QCOMPARE(game->m_iFallFlags, std::int16_t(0x01 | 0x10 | 0x02));
}

void ControlsTest::aClickAnswersThePuzzleMessages()
{
    TestGame game;
    useMouse(game);
    game->m_iLevel = 3;
    game->m_iState = state::LevelAnnounced;
    game->ShowMessage(QStringLiteral("Level 3"), 13);
    // The right button drops a block in play, but here it answers the message and starts the
    // level. The left button on the board does the same further down.
    game->LabelMessage_MouseDown(button::Right, 0, 1, 1);
    QCOMPARE(game->m_iState, state::Spawn);
    QVERIFY(!game->PictureMessage->isVisible());

    game->m_iState = state::LevelAnnounced;
    game->PictureBg_MouseDown(button::Left, 0, 1, 1);
    QCOMPARE(game->m_iState, state::Spawn);

    game->m_iState = state::LevelCompleted;
    game->m_aBoard[2][kRows] = 0x07;
    game->PictureBg_MouseDown(button::Left, 0, 1, 1);
    QCOMPARE(game->m_iLevel, std::int16_t(4));
    QCOMPARE(game->m_aBoard[2][kRows], std::int16_t(0));

    // A press on the message panel elsewhere in play does nothing.
    game->m_iState = state::Falling;
    game->m_iFallFlags = 0x0b;
    game->LabelMessage_MouseDown(button::Left, 0, 1, 1);
    QCOMPARE(game->m_iFallFlags, std::int16_t(0x0b));
}

void ControlsTest::eachControlsEventsReachItsHandler()
{
    // As the toolkit delivers them: through the controls' own events.
    TestGame game;
    useMouse(game);
    // A single section makes every turn readable: 0x03 is upper, 0x11 right, 0x05 lower, 0x09
    // left. One press, a double-click worth two turns and another press make a full circle back to
    // 0x03.
    game.fall(3, 2, 0x03);

    game->PictureLaserBomb->onMouseDown(button::Left, 0, 1, 1); // the bomb tile lies on the block
    QCOMPARE(game->m_iFallFlags, std::int16_t(0x11));
    game->PictureBlock->onDoubleClick();
    QCOMPARE(game->m_iFallFlags, std::int16_t(0x09));
    game->PictureBlinkBlock->onMouseDown(button::Left, 0, 1, 1);
    QCOMPARE(game->m_iFallFlags, std::int16_t(0x03));

    const int c = game->m_iCellSize;
    // Five and a half cells from the left edge is the middle of column 6. The right press then
    // drops the block in that column to the lowest row.
    game->PictureBg->onMouseMove(0, 0, 5 * c + c / 2, c);
    QCOMPARE(game->m_iFallCol, std::int16_t(6));
    game->PictureBg->onMouseDown(button::Right, 0, 1, 1);
    QCOMPARE(game->m_iFallRow, std::int16_t(kRows));

    game->m_iState = state::LevelAnnounced;
    game->LabelMessage->onMouseDown(button::Left, 0, 1, 1);
    QCOMPARE(game->m_iState, state::Spawn);
}

// The class uses Q_OBJECT in a source file, so its moc output has to be included here, after the
// class; without it the test would not link.
QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
