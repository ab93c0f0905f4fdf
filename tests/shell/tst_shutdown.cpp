#include "platform/text_box.h"
#include "test_game.h"

#include <algorithm>

#include <QtTest>

// Every way out of the game runs one shutdown: the loop stops, the program
// ends, and nothing of the game runs afterwards.

namespace {

enum class WayOut { Exit, CloseBox };

using TimerMember = std::unique_ptr<platform::Timer> FormVorn::*;
const TimerMember kGameTimers[] = {
    &FormVorn::Timer1,        &FormVorn::TimerBlinkBlock,           &FormVorn::TimerLaserBomb,
    &FormVorn::TimerGameOver, &FormVorn::TimerPlayIntroMusicDelayed, &FormVorn::TimerPlayLevelMusicDelayed,
};

void leave(TestGame &game, WayOut way)
{
    if (way == WayOut::Exit)
        game->ExitProgram();
    else
        game.platform.window().onClose();
}

} // namespace

Q_DECLARE_METATYPE(WayOut)
Q_DECLARE_METATYPE(QList<WayOut>)

class TestShutdown : public QObject
{
    Q_OBJECT

private slots:
    void everyWayOutEndsTheProgramOnce_data();
    void everyWayOutEndsTheProgramOnce();
    void closingDuringAGameDoesNotEndTheGameFirst();
    void aNameBeingTypedIsKeptWhenTheWindowCloses();
    void aWindowThatNeverLoadedStillEnds();
};

void TestShutdown::everyWayOutEndsTheProgramOnce_data()
{
    QTest::addColumn<QList<WayOut>>("ways");
    QTest::newRow("Exit") << QList<WayOut>{WayOut::Exit};
    QTest::newRow("close box") << QList<WayOut>{WayOut::CloseBox};
    QTest::newRow("Exit, then the window closes") << QList<WayOut>{WayOut::Exit, WayOut::CloseBox};
    QTest::newRow("closed twice") << QList<WayOut>{WayOut::CloseBox, WayOut::CloseBox};
}

void TestShutdown::everyWayOutEndsTheProgramOnce()
{
    QFETCH(QList<WayOut>, ways);
    TestGame game;
    game.startOriginalGame();
    // Timers of every kind are running when the player leaves.
    game->TimerBlinkBlock->setEnabled(true);
    game->TimerLaserBomb->setEnabled(true);
    game->TimerGameOver->setEnabled(true);
    game->TimerPlayLevelMusicDelayed->setEnabled(true);

    for (WayOut way : ways)
        leave(game, way);

    QCOMPARE(game.platform.ends, 1);
    QVERIFY(game->m_bEnded);
    QCOMPARE(game.platform.memoryStore().saves, 1);
    const QStringList &music = game.platform.recorder().music;
    QCOMPARE(music.mid(music.size() - 2), (QStringList{"stop", "close"}));
    for (TimerMember timer : kGameTimers)
        QVERIFY2(!game.timer(timer).fire(), "a timer of the game fired after the end");
}

void TestShutdown::closingDuringAGameDoesNotEndTheGameFirst()
{
    // The running game's score is not entered into a list: no game over,
    // no hand-over to the high-score window.
    TestGame game;
    game.startOriginalGame();
    game->AddScore(500);
    const auto state = game->m_iState;

    game.platform.window().onClose();

    QCOMPARE(game->m_iState, state);
    QCOMPARE(game->CurrentPosition, std::int16_t(0));
    QVERIFY(!game->TimerGameOver->isEnabled());
}

void TestShutdown::aNameBeingTypedIsKeptWhenTheWindowCloses()
{
    TestGame game;
    bool typed = false;
    game.platform.whileDialogOpen = [&](HeadlessDialog &list) {
        const auto boxes = game.platform.controlsOn<platform::TextBox>(list.client());
        if (boxes.empty() || typed)
            return;
        boxes.front()->type(QStringLiteral("Zed"));
        typed = true;
        game.platform.window().onClose(); // the name box is still open
    };
    game->m_lScore = 55;
    game->gameOver();
    QVERIFY(game.timer(&FormVorn::TimerGameOver).fire());
    QVERIFY(typed);
    QCOMPARE(game.platform.ends, 1);

    TestGame next(1, false);
    next.loadOver(game.platform.memoryStore().file);
    const auto &entries = next->m_HighScores;
    QVERIFY(std::any_of(entries.begin(), entries.end(), [](const HighScoreEntry &entry) {
        return entry.score == 55 && entry.name == QStringLiteral("Zed");
    }));
}

void TestShutdown::aWindowThatNeverLoadedStillEnds()
{
    // Ended during the splash: the player's store is left as it was.
    TestGame game(1, false);
    game.platform.window().onClose();
    QCOMPARE(game.platform.ends, 1);
    QVERIFY(!game->m_bLoaded);
    QCOMPARE(game.platform.memoryStore().saves, 0);
}

QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
