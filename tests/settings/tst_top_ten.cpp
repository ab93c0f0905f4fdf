/*
 * These tests open the high score window and act as the player while it is up. The window is
 * modal, so each test first sets whileDialogOpen, which runs inside the call that shows the
 * window; checks after that call see the state once it has closed. A finished game reaches the
 * window through gameOver() and the game-over timer. The puzzle list takes entries 11 to 20 of
 * m_HighScores, so its second row is entry 12, place 2 in CurrentPosition and index 1 in the
 * window's label arrays.
 */
#include "platform/input_codes.h"
#include "settings/form_top_ten.h"
#include "test_game.h"

#include <QtTest>

namespace {

// A game whose finished game of 95 points has just opened the name box on
// the second row of the puzzle list; what the player does is up to the test.
void finishListedGame(TestGame &game)
{
    // Between the built-in 100 and 90, which puts the game on the second row.
    game->m_lScore = 95;
    game->m_iGameStartLevel = 1;
    game->m_iLevel = 3;
    game->gameOver();
    // Firing the timer shows the window and comes back after it has closed, so whileDialogOpen has
    // to be set before this helper is called. A failed check here leaves just the helper, and the
    // calling test goes on.
    QVERIFY(game.timer(&FormVorn::TimerGameOver).fire());
}

platform::TextBox &nameBox(TestGame &game)
{
    return *game->LoadedFormTopTen().TextInput;
}

} // namespace

class TopTenTest : public QObject
{
    Q_OBJECT

private slots:
    void theWindowIsLaidOutInTwips();
    void theWindowShowsTheCurrentModesList_data();
    void theWindowShowsTheCurrentModesList();
    void aListedGameAsksForTheName();
    void theNameIsStoredHoweverTheWindowIsLeft_data();
    void theNameIsStoredHoweverTheWindowIsLeft();
    void theNameBoxTakesTwelveCharacters();
    void clearListAsksFirst_data();
    void clearListAsksFirst();
};

void TopTenTest::theWindowIsLaidOutInTwips()
{
    TestGame game;
    // Has to come before the first LoadedFormTopTen(), as that call makes the window.
    QVERIFY(!game->FormTopTen); // made when first needed, not at start-up
    platform::Dialog &window = *game->LoadedFormTopTen().window;
    QCOMPARE(window.title(), QStringLiteral("Highscores"));
    // 3465 by 5160 twips, outer size, at 15 twips per pixel. The width
    // stands; this toolkit's frame would cut the buttons off the designed
    // height, so the window grows to hold them and their 6-pixel margin.
    QCOMPARE(window.outerWidth(), 231);
    // The OK button ends at 312 + 24 = 336, and the margin of 6 makes 342. The designed outer
    // height is 5160 / 15 = 344, which leaves no room for a title bar around that.
    QCOMPARE(window.client().height(), 342);
    QVERIFY(window.outerHeight() > 344);
    const platform::Button *ok = game.platform.button(window, QStringLiteral("OK"));
    QVERIFY(ok);
    QCOMPARE(QRect(ok->left(), ok->top(), ok->width(), ok->height()), QRect(181, 312, 37, 24));
    const platform::Label &lastScore = *game->LoadedFormTopTen().LabelScore[9];
    QCOMPARE(lastScore.left() + lastScore.width(), 131); // the score cells end at 1965 twips
    QCOMPARE(lastScore.top(), 288);
    QCOMPARE(game->LoadedFormTopTen().window->client().background(), platform::rgb(72, 72, 72));
    QVERIFY(game.platform.label(window, QStringLiteral("Start Level")));
}

void TopTenTest::theWindowShowsTheCurrentModesList_data()
{
    QTest::addColumn<int>("gameMode");
    QTest::addColumn<QString>("title");
    QTest::newRow("original game") << 0 << QStringLiteral("Original Game TOP 10");
    QTest::newRow("puzzle game") << 1 << QStringLiteral("Puzzle Game TOP 10");
}

// Runs once for each mode with a changed third entry in that mode's list, so showing the other
// list would fail on the title and on the row. The markup in the name has to appear as typed
// characters and not as bold text.
void TopTenTest::theWindowShowsTheCurrentModesList()
{
    QFETCH(int, gameMode);
    QFETCH(QString, title);
    TestGame game;
    game.platform.window().moveTo(100, 50);
    // The main window's top at 50 plus a frame height of 50 gives the 100 expected for the top of
    // the window.
    game.platform.window().setFrame(8, 50);
    game->GameMode = gameMode;
    // slotOf() counts places from 1 and the labels count from 0, so place 3 is read back at index
    // 2.
    game->m_HighScores[std::size_t(highscores::slotOf(gameMode, 3))] = {
        QStringLiteral("<b>Bo</b> & Co"), 85, 2, 7, 0, 0};

    game.platform.whileDialogOpen = [&](HeadlessDialog &dialog) {
        QVERIFY(dialog.isModal());
        QVERIFY(!game.platform.window().isActive()); // the game loop stands still
        QCOMPARE(dialog.outerTop(), 100); // just below the main window's menu bar
        QCOMPARE(game->LoadedFormTopTen().LabelGameMode->text(), title);
        QCOMPARE(game->LoadedFormTopTen().LabelName[2]->text(), QStringLiteral("<b>Bo</b> & Co"));
        QCOMPARE(game->LoadedFormTopTen().LabelScore[2]->text(), QStringLiteral("85"));
        QCOMPARE(game->LoadedFormTopTen().LabelStartLevel[2]->text(), QStringLiteral("2"));
        QCOMPARE(game->LoadedFormTopTen().LabelEndLevel[2]->text(), QStringLiteral("7"));
        QCOMPARE(game->LoadedFormTopTen().LabelScore[9]->text(), QStringLiteral("10"));
        QVERIFY(!nameBox(game).isVisible()); // no name pending: no name box
        // With no name pending, Enter must neither rename an entry nor close the window.
        dialog.pressKey(platform::key::Enter); // changes nothing
        QCOMPARE(game->LoadedFormTopTen().LabelName[2]->text(), QStringLiteral("<b>Bo</b> & Co"));
        QVERIFY(dialog.isVisible());
        game.platform.button(dialog, QStringLiteral("OK"))->click();
    };
    // Opened just for viewing, with no entry to name, so nothing may be saved.
    game->ShowTopTen(-1);
    QVERIFY(!game->LoadedFormTopTen().window->isVisible());
    QCOMPARE(game.platform.memoryStore().saves, 0);
}

void TopTenTest::aListedGameAsksForTheName()
{
    TestGame game;
    game.platform.whileDialogOpen = [&](HeadlessDialog &dialog) {
        QCOMPARE(game->CurrentPosition, std::int16_t(2));
        platform::TextBox &box = nameBox(game);
        QVERIFY(box.isVisible());
        QCOMPARE(box.text(), QString());
        // On the second row, two pixels above its name cell.
        QCOMPARE(box.top(), game->LoadedFormTopTen().LabelName[1]->top() - 2);
        QCOMPARE(box.left(), 6);
        QCOMPARE(game->LoadedFormTopTen().LabelScore[1]->text(), QStringLiteral("95"));
        // Enter on an empty box keeps the placeholder name the entry was listed under.
        dialog.pressKey(platform::key::Enter);
    };
    finishListedGame(game);
    QCOMPARE(static_cast<HeadlessDialog &>(*game->LoadedFormTopTen().window).timesShownModal(), 1);
    QCOMPARE(game->m_HighScores[12].name, QStringLiteral("anon"));
}

void TopTenTest::theNameIsStoredHoweverTheWindowIsLeft_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("leave"); // "OK" or the close box
    QTest::addColumn<QString>("stored");
    QTest::newRow("Enter, then OK") << QStringLiteral("Ann") << true << QStringLiteral("OK") << QStringLiteral("Ann");
    QTest::newRow("OK without Enter") << QStringLiteral("Ann") << false << QStringLiteral("OK") << QStringLiteral("Ann");
    QTest::newRow("the close box") << QStringLiteral("Ann") << false << QStringLiteral("close") << QStringLiteral("Ann");
    QTest::newRow("blanks trimmed") << QStringLiteral(" A ") << true << QStringLiteral("OK") << QStringLiteral("A");
    QTest::newRow("nothing typed") << QString() << true << QStringLiteral("close") << QStringLiteral("anon");
}

// Enter stores the name at once, while OK and the close box store whatever is still in the name
// box. All ways must end with the same entry and the same number of saves, so leaving after Enter
// must not save the name a second time.
void TopTenTest::theNameIsStoredHoweverTheWindowIsLeft()
{
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(QString, leave);
    QFETCH(QString, stored);
    TestGame game;
    game.platform.whileDialogOpen = [&](HeadlessDialog &dialog) {
        nameBox(game).type(typed);
        if (enter) {
            dialog.pressKey(platform::key::Enter);
            QCOMPARE(game->LoadedFormTopTen().LabelName[1]->text(), stored);
            QVERIFY(!nameBox(game).isVisible());
            QVERIFY(dialog.isVisible()); // Enter leaves the window open
        }
        if (leave == QStringLiteral("OK"))
            game.platform.button(dialog, QStringLiteral("OK"))->click();
        else
            dialog.pressCloseBox();
    };
    finishListedGame(game);
    QCOMPARE(game->m_HighScores[12].name, stored);
    // The stored name has to go together with a new checksum, as the one made for "anon" belongs
    // to the entry before the change.
    QCOMPARE(game->m_HighScores[12].checksum, game->ScoreChecksum(12));
    // Back to 0 so that the next opening of the window does not ask for this name again.
    QCOMPARE(game->CurrentPosition, std::int16_t(0));
    // Saved as "anon" when listed, then once under its name.
    QCOMPARE(game.platform.memoryStore().saves, 2);
}

void TopTenTest::theNameBoxTakesTwelveCharacters()
{
    TestGame game;
    game.platform.whileDialogOpen = [&](HeadlessDialog &) {
        // Thirteen characters, of which the last is dropped while typing. The callback neither
        // presses Enter nor clicks OK, and the name is still stored.
        nameBox(game).type(QStringLiteral("MaximilianeKo"));
    };
    finishListedGame(game);
    QCOMPARE(game->m_HighScores[12].name, QStringLiteral("MaximilianeK"));
}

void TopTenTest::clearListAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<std::int32_t>("secondScore");
    QTest::newRow("Yes: the list is back to its own entries")
        << true << QStringLiteral("Zonko Flarq") << 90;
    QTest::newRow("No: the new entry stays, valid") << false << QStringLiteral("anon") << 95;
}

// Clearing while a name is being typed ends the typing whatever the answer is. With Yes the second
// row returns to the built-in 90 points; with No the game keeps its 95 points but stays "anon",
// and the typed "Ann" is dropped.
void TopTenTest::clearListAsksFirst()
{
    QFETCH(bool, yes);
    QFETCH(QString, secondName);
    QFETCH(std::int32_t, secondScore);
    TestGame game;
    // Made different from the built-in score so that a clear reaching beyond the current mode's
    // list would be seen.
    game->m_HighScores[1].score = 500; // the original game's list
    // The reply to the question box, set beforehand because the question comes up inside the
    // button click.
    game.platform.answers = {yes};
    game.platform.whileDialogOpen = [&](HeadlessDialog &dialog) {
        nameBox(game).type(QStringLiteral("Ann"));
        game.platform.button(dialog, QStringLiteral("Clear List"))->click();
        QVERIFY(!nameBox(game).isVisible());
        QCOMPARE(game->LoadedFormTopTen().LabelName[1]->text(), secondName);
        QCOMPARE(game->LoadedFormTopTen().LabelScore[1]->text(), QString::number(secondScore));
        QVERIFY(dialog.isVisible());
    };
    finishListedGame(game);
    QCOMPARE(game.platform.messages.size(), std::size_t(1));
    QCOMPARE(game.platform.messages[0].text,
             QStringLiteral("Are you sure you want to clear the high score list?"));
    QCOMPARE(game.platform.messages[0].title, FormVorn::ApplicationName());
    QCOMPARE(game->m_HighScores[12].name, secondName);
    QCOMPARE(game->m_HighScores[12].score, secondScore);
    // Has to hold for both answers: a restored entry needs a matching checksum just as a kept one
    // does.
    QCOMPARE(game->m_HighScores[12].checksum, game->ScoreChecksum(12));
    QCOMPARE(game->m_HighScores[1].score, 500);
    // The main window shows the best of the puzzle list, so the 500 in the other list must not
    // appear here.
    QCOMPARE(game->LabelHiScore->text(), QStringLiteral("100"));
}

QTEST_MAIN(TopTenTest)
#include "tst_top_ten.moc"
