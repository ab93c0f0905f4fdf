#include "platform/input_codes.h"
#include "test_game.h"

#include <QtTest>

#include <cmath>

namespace key = platform::key;
namespace button = platform::button;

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
};

namespace {

// A game at level 3 that began that level with 40 points and has 75.
void startAtLevelThree(TestGame &game)
{
    game.startOriginalGame();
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

} // namespace

void ControlsTest::commandKeysActOnlyInTheirStates_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("outcome");

    const struct
    {
        const char *situation;
        int key;
        const char *outcome;
    } rows[] = {
        {"playing", key::Enter, "nothing"},
        {"playing", key::P, "pause"},
        {"playing", key::R, "replay"},
        {"playing", key::Q, "game over"},
        {"playing", key::S, "restart level"},
        {"paused", key::Enter, "resume"},
        {"paused", key::P, "resume"},
        {"paused", key::R, "replay"},
        {"paused", key::Q, "game over"},
        {"paused", key::S, "restart level"},
        {"no game", key::Enter, "new game"},
        {"no game", key::P, "pause"},
        {"no game", key::R, "nothing"},
        {"no game", key::Q, "nothing"},
        {"no game", key::S, "restart level"},
        {"start-up screen idle", key::Enter, "new game"},
        {"start-up screen idle", key::R, "replay"},
        {"start-up screen idle", key::Q, "nothing"},
        {"start-up screen idle", key::S, "restart level"},
        {"start-up screen running", key::Enter, "new game"},
        {"start-up screen running", key::Q, "nothing"},
        {"puzzle fill", key::Enter, "nothing"},
        {"puzzle fill", key::R, "nothing"},
        {"puzzle fill", key::Q, "game over"},
        {"level announced", key::Enter, "level starts"},
        {"level announced", key::Q, "game over"},
        {"level announced, paused", key::Enter, "level starts"},
        {"level completed", key::Enter, "next level"},
    };
    for (const auto &row : rows) {
        QTest::addRow("%s, key %d", row.situation, row.key)
            << QString::fromLatin1(row.situation) << row.key << QString::fromLatin1(row.outcome);
    }
}

void ControlsTest::commandKeysActOnlyInTheirStates()
{
    QFETCH(QString, situation);
    QFETCH(int, key);
    QFETCH(QString, outcome);

    TestGame game;
    startAtLevelThree(game);
    game->m_aBoard[6][kRows] = 0x07;
    if (situation == "paused") {
        game->SetPause(true);
    } else if (situation == "no game") {
        game->gameOver();
    } else if (situation == "start-up screen idle") {
        game->m_iState = state::StartUpScreen;
    } else if (situation == "start-up screen running") {
        game->m_iState = state::Laser;
        game->m_bStartUp = true;
    } else if (situation == "puzzle fill") {
        game->m_iState = state::PuzzleFill;
    } else if (situation.startsWith("level announced")) {
        game->m_iState = state::LevelAnnounced;
        game->ShowMessage(QStringLiteral("Level 3"), 13);
        if (situation.endsWith("paused"))
            game->SetPause(true);
    } else if (situation == "level completed") {
        game->m_iState = state::LevelCompleted;
    }
    const std::int32_t stateBefore = game->m_iState;
    const bool pausedBefore = game->m_bPaused;
    const std::int32_t serial = game->m_lGameSerial;

    game.key(key);

    if (outcome == "nothing") {
        QCOMPARE(game->m_iState, stateBefore);
        QCOMPARE(game->m_bPaused, pausedBefore);
        QCOMPARE(game->m_lGameSerial, serial);
        QCOMPARE(game->m_iLevel, std::int16_t(3));
        QCOMPARE(game->m_lScore, 75);
    } else if (outcome == "pause" || outcome == "resume") {
        QCOMPARE(game->m_bPaused, outcome == "pause");
        QCOMPARE(game->m_iState, stateBefore);
        QCOMPARE(game->m_lGameSerial, serial);
    } else if (outcome == "game over") {
        QCOMPARE(game->m_iState, state::NoGame);
        QVERIFY(game->TimerGameOver->isEnabled());
    } else if (outcome == "level starts") {
        QCOMPARE(game->m_iState, state::Spawn);
        QVERIFY(!game->PictureMessage->isVisible());
        QCOMPARE(game->m_bPaused, pausedBefore);
    } else if (outcome == "next level") {
        QCOMPARE(game->m_iLevel, std::int16_t(4));
        QCOMPARE(game->m_aBoard[6][kRows], std::int16_t(0));
    } else {
        // A game begins: at the mode's start level, again at this level,
        // or at this level with the points it began with.
        const int level = outcome == "new game" ? 1 : 3;
        const int score = outcome == "replay" ? 40 : 0;
        QCOMPARE(game->m_iState, state::Spawn);
        QVERIFY(!game->m_bPaused);
        QVERIFY(!game->m_bStartUp);
        QCOMPARE(game->m_iLevel, std::int16_t(level));
        QCOMPARE(game->m_lScore, score);
        QCOMPARE(game->m_aBoard[6][kRows], std::int16_t(0));
    }
}

void ControlsTest::steeringKeysMoveOnlyAFallingBlock_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("points");

    QTest::newRow("Up turns") << key::Up << 4 << 1 << 0x13 << 0;
    QTest::newRow("Left moves left") << key::Left << 3 << 1 << 0x0b << 0;
    QTest::newRow("Right moves right") << key::Right << 5 << 1 << 0x0b << 0;
    QTest::newRow("Down sinks a row for a point") << key::Down << 4 << 2 << 0x0b << 1;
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
    game.platform.atYield(1, [&] {
        lockedThen = game->m_iState == state::Falling && game->m_bDownLock;
        game.key(key::Down);
    });
    game.tick();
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

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
