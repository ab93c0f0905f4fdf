#include "platform/input_codes.h"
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
    void aShutdownAtAYieldEndsTheTickItInterrupts_data();
    void aShutdownAtAYieldEndsTheTickItInterrupts();
    void theSessionsSaveRequestSavesAndPlaysOn();
    void theSessionsSaveRequestLeavesTheNameBoxAndItsQuestions();
    void reportsThatArriveAfterTheWindowIsGoneDoNothing();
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

void TestShutdown::aShutdownAtAYieldEndsTheTickItInterrupts_data()
{
    QTest::addColumn<bool>("packing");
    QTest::newRow("a block reaching its resting row") << false;
    QTest::newRow("a pack that completes the level") << true;
}

// Once the store is written nothing of the game may change or sound: no
// click, no level-up, no timer started again, no new track.
void TestShutdown::aShutdownAtAYieldEndsTheTickItInterrupts()
{
    QFETCH(bool, packing);
    TestGame game;
    game.startOnEmptyBoard();
    if (packing) {
        game->m_aBoard[3][8] = 0x07;
        game->m_iState = state::Packing;
        game->m_iRemoved = kBlocksPerLevel;
    } else {
        game.fall(2, 7, 0x13);
        game->m_aBoard[2][9] = 0x09;
    }
    const std::int16_t level = game->m_iLevel;
    RecordingAudio &audio = game.platform.recorder();
    std::size_t effectsAtTheEnd = 0;
    qsizetype musicAtTheEnd = 0;
    game.platform.atYield(1, [&] {
        game->ExitProgram();
        effectsAtTheEnd = audio.effects.size();
        musicAtTheEnd = audio.music.size();
    });

    if (packing)
        game.tick();
    else
        game->StepDown();

    QCOMPARE(game.platform.ends, 1);
    QCOMPARE(audio.effects.size(), effectsAtTheEnd);
    QCOMPARE(audio.music.mid(musicAtTheEnd), QStringList());
    QCOMPARE(game->m_iLevel, level);
    QVERIFY(!game->Timer1->isEnabled());
}

void TestShutdown::theSessionsSaveRequestSavesAndPlaysOn()
{
    TestGame game;
    game.startOriginalGame();
    game->m_lScore = 4321;
    game->gameOver(); // the game over's hand-over to the list is a second away

    game.platform.window().onSessionSave();

    QCOMPARE(game.platform.ends, 0);
    QVERIFY(!game->m_bEnded);
    QVERIFY(game.platform.memoryStore().saves > 0);
    QVERIFY(game.platform.memoryStore().file.contains("Score1=4321\n"));
    // A logout that goes ahead closes the window, which ends the program.
    game.platform.window().onClose();
    QCOMPARE(game.platform.ends, 1);
}

// The name box stays open over a session save, which tells a failure to
// save only when no session waits for the answer.
void TestShutdown::theSessionsSaveRequestLeavesTheNameBoxAndItsQuestions()
{
    TestGame game;
    bool boxOpenAfterSave = false;
    game.platform.whileDialogOpen = [&](HeadlessDialog &list) {
        auto *box = game.platform.controlsOn<platform::TextBox>(list.client()).front();
        box->type(QStringLiteral("Cy"));
        const std::size_t messagesBefore = game.platform.messages.size();
        game.platform.memoryStore().writable = false;
        game.platform.window().onSessionSave();
        boxOpenAfterSave = box->isVisible() && game->CurrentPosition > 0;
        QCOMPARE(game.platform.messages.size(), messagesBefore);
        game.platform.memoryStore().writable = true;
        list.pressKey(platform::key::Enter);
    };
    game.startOriginalGame();
    game->m_lScore = 4321;
    game->gameOver();
    QVERIFY(game.timer(&FormVorn::TimerGameOver).fire());
    QVERIFY(boxOpenAfterSave);
    QVERIFY(game.platform.memoryStore().file.contains("Score1=4321\n"));
    QVERIFY(game.platform.memoryStore().file.contains("Name1=Cy\n"));
}

// The browser or the audio device may answer after the game window is gone.
void TestShutdown::reportsThatArriveAfterTheWindowIsGoneDoNothing()
{
    TestGame game(1, false);
    game.platform.recorder().answerLater = true;
    game.platform.recorder().hasDevice = false;
    game.platform.launchesAnswerLater = true;
    game.platform.launchOutcomes = {platform::LaunchOutcome::NoProgram};
    game.load();
    game->StartDoc(FormVorn::MakerWebAddress(), true);
    QCOMPARE(game.platform.laterLaunchReports.size(), std::size_t(1));
    QVERIFY(game.platform.recorder().pendingDeviceAnswer);

    game.form.reset();
    // Under the address sanitizer a handler reaching the freed window stops here.
    game.platform.laterLaunchReports.front()();
    game.platform.recorder().pendingDeviceAnswer(false);
    QCOMPARE(game.platform.messages.size(), std::size_t(0));
}

QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
