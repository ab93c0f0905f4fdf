/*
 * Simulated game pad presses, plug-ins and pull-outs are sent through the test platform, and the
 * tests check how the form answers. A press acts at once, without a tick, and its meaning depends
 * on the game's state, the chosen control mode and whether the main window is active. Ticks are
 * needed only where the loop itself has to move on, as from spawning to falling. The last test
 * covers the key control page, which gains the pad's lines once a pad has been plugged in.
 */
#include "shell/shell_windows.h"
#include "test_game.h"

#include <QtTest>

using platform::PadButton;

// Lets QtTest carry the button as a data column and hand it back through QFETCH.
Q_DECLARE_METATYPE(PadButton)

class GamepadTest : public QObject
{
    Q_OBJECT

private slots:
    void thePadStartsListeningWithTheWindow();
    void eachButtonSteersTheFallingBlock_data();
    void eachButtonSteersTheFallingBlock();
    void startPausesResumesAndStarts();
    void backReplaysTheLevel();
    void thePadIsHeardOnlyInKeyboardModeWithTheWindowActive();
    void aPadPulledOutDuringPlayPausesTheGame();
    void onceAPadCameTheKeyControlPageNamesItsButtons();
};

void GamepadTest::thePadStartsListeningWithTheWindow()
{
    TestGame game;
    QVERIFY(game.platform.pads().started);
}

void GamepadTest::eachButtonSteersTheFallingBlock_data()
{
    QTest::addColumn<PadButton>("button");
    QTest::addColumn<int>("columns"); // how far the block moves
    QTest::addColumn<bool>("sinks");
    QTest::addColumn<bool>("turns");
    QTest::newRow("left") << PadButton::Left << -1 << false << false;
    QTest::newRow("right") << PadButton::Right << 1 << false << false;
    QTest::newRow("down") << PadButton::Down << 0 << true << false;
    QTest::newRow("south turns") << PadButton::South << 0 << false << true;
    QTest::newRow("east drops") << PadButton::East << 0 << true << false;
}

void GamepadTest::eachButtonSteersTheFallingBlock()
{
    QFETCH(PadButton, button);
    QFETCH(int, columns);
    QFETCH(bool, sinks);
    QFETCH(bool, turns);
    TestGame game;
    game.startOnEmptyBoard();
    const std::int16_t column = game->m_iFallCol;
    const std::int16_t row = game->m_iFallRow;
    const std::int16_t flags = game->m_iFallFlags;
    game.platform.pads().press(button);
    QCOMPARE(game->m_iFallCol, std::int16_t(column + columns));
    // Only the direction is checked, so one row for Down and a full fall for East both count as
    // sinking.
    QCOMPARE(game->m_iFallRow > row, sinks);
    QCOMPARE(game->m_iFallFlags != flags, turns);
    // Down and the drop pay as their keys do.
    QCOMPARE(game->m_lScore, std::int32_t(game->m_iFallRow - row));
}

// Start has four meanings here, chosen by state: begin a game, pause it, resume it, or start an
// announced level.
void GamepadTest::startPausesResumesAndStarts()
{
    TestGame game;
    QCOMPARE(game->m_iState, state::StartUpScreen);
    game->GameMode = mode::Original;
    game.platform.pads().press(PadButton::Start);
    QVERIFY(game->IsGameRunning());
    // Start leaves the game waiting to spawn; this tick brings in the block, so that the next
    // press pauses a game in play.
    game.tick();
    QCOMPARE(game->m_iState, state::Falling);
    game.platform.pads().press(PadButton::Start);
    QVERIFY(game->m_bPaused);
    game.platform.pads().press(PadButton::Start);
    QVERIFY(!game->m_bPaused);

    // An announced puzzle level starts with Start, as with Enter.
    game->gameOver();
    game.startPuzzleGame(1);
    game.fillAndAnnounce();
    QCOMPARE(game->m_iState, state::LevelAnnounced);
    game.platform.pads().press(PadButton::Start);
    QCOMPARE(game->m_iState, state::Spawn);
    // The press that started the level must not pause it as well.
    QVERIFY(!game->m_bPaused);
}

void GamepadTest::backReplaysTheLevel()
{
    TestGame game;
    game.startPuzzleGame(1);
    game.fillAndAnnounce();
    const std::int32_t serial = game->m_lGameSerial;
    game.platform.pads().press(PadButton::Back);
    // A new serial shows that a new game was begun, and m_bReplay marks it as a replay of the
    // level.
    QVERIFY(game->m_lGameSerial != serial);
    QVERIFY(game->m_bReplay);
}

void GamepadTest::thePadIsHeardOnlyInKeyboardModeWithTheWindowActive()
{
    TestGame game;
    game.startOnEmptyBoard();
    const std::int16_t column = game->m_iFallCol;
    // In mouse mode neither steering nor pausing from the pad may get through.
    game->m_iControl = control::Mouse;
    game.platform.pads().press(PadButton::Left);
    game.platform.pads().press(PadButton::Start);
    QCOMPARE(game->m_iFallCol, column);
    QVERIFY(!game->m_bPaused);

    game->m_iControl = control::Keyboard;
    game.platform.window().setActive(false);
    game.platform.pads().press(PadButton::Left);
    QCOMPARE(game->m_iFallCol, column);
    game.platform.window().setActive(true);
    game.platform.pads().press(PadButton::Left);
    // Exactly one column: the two Left presses ignored earlier were dropped and not stored up for
    // later.
    QCOMPARE(game->m_iFallCol, std::int16_t(column - 1));
}

void GamepadTest::aPadPulledOutDuringPlayPausesTheGame()
{
    TestGame game;
    game.platform.pads().pullOut(); // no game yet: nothing to pause
    QVERIFY(!game->m_bPaused);
    game.startOriginalGame();
    game.platform.pads().pullOut();
    QVERIFY(game->m_bPaused);
    QCOMPARE(game->LabelMessage->text(), QStringLiteral("Paused"));
    game.platform.pads().pullOut(); // already paused: it stays so
    QVERIFY(game->m_bPaused);
}

void GamepadTest::onceAPadCameTheKeyControlPageNamesItsButtons()
{
    TestGame game;
    // Shown once before a pad appears, to record the page's designed height and line count for
    // comparison.
    game->ShowKeyControl();
    const int designedHeight = game->FormKeyControl->window->client().height();
    const std::size_t designedLines = game->FormKeyControl->lines.size();
    game.platform.pads().plugIn();
    game->ShowKeyControl();
    QStringList texts;
    for (const auto &line : game->FormKeyControl->lines)
        texts << line->text();
    // Skips the designed lines, so this also proves the pad's texts come after them: a heading,
    // then five pairs of action and button.
    QCOMPARE(texts.mid(int(designedLines)),
             (QStringList{"Game Pad", "Move, Sink", "[D-pad] or [left stick]", "Rotate", "[A]", "Drop", "[B]",
                          "Start, Pause", "[Start]", "Replay level (Arcade)", "[Back]"}));
    QVERIFY(game->FormKeyControl->window->client().height() > designedHeight);
    const platform::Button &close = *game->FormKeyControl->CommandClose;
    // The close button has to move down with the added lines, or it would cover them.
    QVERIFY(close.top() > game->FormKeyControl->lines.back()->top());
}

QTEST_MAIN(GamepadTest)
#include "tst_gamepad.moc"
