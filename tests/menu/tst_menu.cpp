/*
 * Chooses menu items by their caption paths and checks what follows in the game's fields, the
 * marks and the enabled states. chooseMenu returns false for an item that cannot be chosen, so the
 * tests use it to assert refusals as well as choices. The helpers set the option fields directly
 * and then bring the menu in line with them, as start-up does. Questions take their answers from a
 * prepared list, and the boxes shown are kept so that their number and text can be compared.
 */
#include "platform/input_codes.h"
#include "test_game.h"

#include <QtTest>

#include <utility>
#include <vector>

class MenuTest : public QObject
{
    Q_OBJECT

private slots:
    void theMarksAndEnabledStatesTellTheTruth_data();
    void theMarksAndEnabledStatesTellTheTruth();
    void startAsksOnlyWhileAGameRuns_data();
    void startAsksOnlyWhileAGameRuns();
    void theGameStandsStillWhileTheQuestionIsOpen();
    void aStartLevelAppliesToTheCurrentModesNextGame();
    void replayLevelBetweenGamesStartsTheCurrentLevelAgain();
    void theGameCommandsReachTheirProcedures();
    void aColourSchemeIsCheckedAloneAndRepaintsEveryBlockAtOnce();
    void onlyOptionsCarryMarksAndOnlyTheGamePlayPageAndFullScreenAShortcut();
    void theControlAndSoundItemsSwitchTheirOptions();
    void withoutAnAudioDeviceTheSoundItemsCannotBeChosen();
};

namespace {

using Path = QStringList;
// A path runs from the menu bar down to the item and uses the captions as the menu has them, with
// the ampersand before the access key; a changed caption has to be changed here too.
const Path kStart{QStringLiteral("&Game"), QStringLiteral("&Start")};
const Path kOriginal{QStringLiteral("&Game"), QStringLiteral("&Original Game")};
const Path kPuzzle{QStringLiteral("&Game"), QStringLiteral("&Puzzle Game")};
const Path kReplay{QStringLiteral("&Game"), QStringLiteral("&Replay level")};
const Path kPause{QStringLiteral("&Game"), QStringLiteral("&Pause")};
const Path kQuit{QStringLiteral("&Game"), QStringLiteral("&Quit Current Game")};
const Path kExit{QStringLiteral("&Game"), QStringLiteral("&Exit")};
const Path kTopTen{QStringLiteral("&Highscores")};

Path startLevel(const QString &caption)
{
    return {QStringLiteral("&Options"), QStringLiteral("Start &Level"), caption};
}

// Level 10 takes the 0 as its access key because the 1 already belongs to level 1: 10 gives 1&0,
// and 1 gives &1.
QString levelCaption(int k) { return k == 10 ? QStringLiteral("1&0") : QStringLiteral("&%1").arg(k); }

// The menu as start-up leaves it for options other than the defaults it
// was loaded with.
void applyOptions(TestGame &game)
{
    // The old marks go first, so that no default stays checked beside the loaded choice.
    game->UncheckStartLevels();
    game->UncheckColours();
    game->ApplyOptionsToMenu();
}

// The player's options as read at start-up: puzzle start level 2 of the 4
// reached so far, original start level 3.
void loadOptions(TestGame &game, std::int32_t mode)
{
    game->GameMode = mode;
    // The two start levels differ, so a mark taken from the other mode's field is noticed.
    game->m_iStartLevel = 3;
    game->StartLevelPuzzle = 2;
    game->m_iMaxLevelPuzzle = 4;
    // applyOptions clears the marks of levels and colours but not those of the mode, so both are
    // taken off here before the right one is set.
    game->MenuOriginal->setChecked(false);
    game->MenuPuzzle->setChecked(false);
    applyOptions(game);
}

// The situations in which the menu is inspected. The table names one for each row, and the switch
// in the test brings the game there, so a new value needs both.
enum class Moment {
    StartUp,
    NewGame,
    GameOver,
    Paused,
    LevelCompleted,
    SwitchedBetweenGames,
    StoredLevelOutsideTheMenu,
    FirstRun,
};

} // namespace

// addColumn needs the type to be known to Qt's meta-type system. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(Moment)

void MenuTest::theMarksAndEnabledStatesTellTheTruth_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<int>("mode");
    // Expected: which mode is checked, whether the mode items, Replay and
    // Quit can be chosen, the Pause mark, the checked start level (0: none)
    // and how many start levels can be chosen.
    QTest::addColumn<int>("checkedMode");
    QTest::addColumn<bool>("modesEnabled");
    QTest::addColumn<bool>("replayEnabled");
    QTest::addColumn<bool>("quitEnabled");
    QTest::addColumn<bool>("pauseChecked");
    QTest::addColumn<int>("checkedLevel");
    QTest::addColumn<int>("enabledLevels");

    // In a row the first P or O is the mode put to the test, the second the one expected to be
    // checked.
    constexpr int P = mode::Puzzle;
    constexpr int O = mode::Original;
    // The puzzle marks its start level 2 and offers levels 1 to 4. The original game marks 3 and
    // offers all ten, however far the puzzle has got.
    QTest::newRow("start-up, puzzle") << Moment::StartUp << P << P << true << false << false << false << 2 << 4;
    QTest::newRow("start-up, original") << Moment::StartUp << O << O << true << false << false << false << 3 << 10;
    // A running game locks the choice of mode and opens Quit; Replay opens for the puzzle but not
    // for the original game.
    QTest::newRow("new puzzle game") << Moment::NewGame << P << P << false << true << true << false << 2 << 4;
    QTest::newRow("new original game") << Moment::NewGame << O << O << false << false << true << false << 3 << 10;
    QTest::newRow("puzzle game over") << Moment::GameOver << P << P << true << false << false << false << 2 << 4;
    QTest::newRow("original game over") << Moment::GameOver << O << O << true << false << false << false << 3 << 10;
    QTest::newRow("paused") << Moment::Paused << P << P << false << true << true << true << 2 << 4;
    // Level 4 completed: level 5 may now be chosen to start from.
    QTest::newRow("puzzle level completed") << Moment::LevelCompleted << P << P << false << true << true << false << 2 << 5;
    // Choosing the puzzle between games opens Replay although no game runs, which a plain game
    // over does not.
    QTest::newRow("to the puzzle between games") << Moment::SwitchedBetweenGames << P << P << true << true << false << false << 2 << 4;
    QTest::newRow("to the original between games") << Moment::SwitchedBetweenGames << O << O << true << false << false << false << 3 << 10;
    // The menu ends at level 10, so a stored 12 leaves no level checked and opens all ten.
    QTest::newRow("stored start level 12") << Moment::StoredLevelOutsideTheMenu << P << P << true << false << false << false << 0 << 10;
    QTest::newRow("first run") << Moment::FirstRun << P << P << true << false << false << false << 1 << 1;
}

void MenuTest::theMarksAndEnabledStatesTellTheTruth()
{
    QFETCH(Moment, moment);
    // This local does not hide the namespace of the same name: before :: C++ looks for namespaces
    // and types, not variables, so mode == mode::Puzzle compares the two as meant.
    QFETCH(int, mode);
    QFETCH(int, checkedMode);
    QFETCH(bool, modesEnabled);
    QFETCH(bool, replayEnabled);
    QFETCH(bool, quitEnabled);
    QFETCH(bool, pauseChecked);
    QFETCH(int, checkedLevel);
    QFETCH(int, enabledLevels);

    TestGame game(3);
    auto &ui = game.platform;
    switch (moment) {
    case Moment::StartUp:
        loadOptions(game, mode);
        break;
    case Moment::NewGame:
        loadOptions(game, mode);
        QVERIFY(ui.chooseMenu(kStart));
        break;
    case Moment::GameOver:
        loadOptions(game, mode);
        QVERIFY(ui.chooseMenu(kStart));
        QVERIFY(ui.chooseMenu(kQuit));
        break;
    case Moment::Paused:
        loadOptions(game, mode);
        QVERIFY(ui.chooseMenu(kStart));
        QVERIFY(ui.chooseMenu(kPause));
        break;
    case Moment::LevelCompleted:
        loadOptions(game, mode);
        // Level 4 is the highest reached. Completing it raises the levels on offer from 4 to 5,
        // while the checked start level stays 2.
        game.startPuzzleGame(4);
        game.fillAndAnnounce();
        game->CompleteLevel();
        break;
    // The braces are needed because this case declares initialised variables, and C++ forbids the
    // later labels to jump past them.
    case Moment::SwitchedBetweenGames: {
        // A game of the other mode has been played.
        loadOptions(game, mode == mode::Puzzle ? mode::Original : mode::Puzzle);
        QVERIFY(ui.chooseMenu(kStart));
        // The mode is refused while the game runs and accepted after Quit.
        QVERIFY(!ui.chooseMenu(mode == mode::Puzzle ? kPuzzle : kOriginal));
        QVERIFY(ui.chooseMenu(kQuit));
        game->m_lScore = 0;
        // Taken before the switch: choosing a mode between games must leave the board and the
        // score of the last game on the screen.
        const QImage board = game->PictureBg->canvas().image();
        const QString score = game->LabelScore->text();
        QVERIFY(ui.chooseMenu(mode == mode::Puzzle ? kPuzzle : kOriginal));
        QCOMPARE(game->GameMode, mode);
        QVERIFY(game->PictureBg->canvas().image() == board);
        QCOMPARE(game->LabelScore->text(), score);
        break;
    }
    case Moment::StoredLevelOutsideTheMenu:
        // loadOptions is not used here, as it would put back start level 2 and four reached
        // levels.
        game->GameMode = mode;
        game->StartLevelPuzzle = 12;
        game->m_iMaxLevelPuzzle = 12;
        applyOptions(game);
        break;
    case Moment::FirstRun:
        break; // the defaults, as the game was loaded
    }

    QCOMPARE(game->MenuOriginal->isChecked(), checkedMode == mode::Original);
    QCOMPARE(game->MenuPuzzle->isChecked(), checkedMode == mode::Puzzle);
    QCOMPARE(game->MenuOriginal->isEnabled(), modesEnabled);
    QCOMPARE(game->MenuPuzzle->isEnabled(), modesEnabled);
    QCOMPARE(game->MenuReplay->isEnabled(), replayEnabled);
    QCOMPARE(game->MenuStop->isEnabled(), quitEnabled);
    QCOMPARE(game->MenuPause->isChecked(), pauseChecked);
    // The levels on offer run from 1 without a gap: with enabledLevels 4, items 1 to 4 are enabled
    // and 5 to 10 are not. A checkedLevel of 0 matches no item, so none may be checked.
    for (int k = 1; k <= 10; ++k) {
        const platform::MenuItem *item = ui.menuItem(startLevel(levelCaption(k)));
        QVERIFY(item);
        QCOMPARE(item->isChecked(), k == checkedLevel);
        QCOMPARE(item->isEnabled(), k <= enabledLevels);
    }
    // Start, Pause, Exit, Highscores, the options and the help are always there.
    for (const Path &path : {kStart, kPause, kExit, kTopTen, Path{QStringLiteral("&Options")},
                             Path{QStringLiteral("&Help")}})
        QVERIFY(ui.menuItem(path)->isEnabled());
}

void MenuTest::startAsksOnlyWhileAGameRuns_data()
{
    // The first two columns are forced upon the game, answer is what a question would get, and the
    // last two are the outcome.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("startUp");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("started");

    // The rows without a question still prepare a No, so a question asked by mistake would also
    // show as a game that did not start.
    QTest::newRow("no game") << state::NoGame << false << false << false << true;
    QTest::newRow("start-up screen idle") << state::StartUpScreen << false << false << false << true;
    // Laser is a state of play, yet no question comes while m_bStartUp is set, as there is no
    // player's game to lose.
    QTest::newRow("start-up screen running") << state::Laser << true << false << false << true;
    QTest::newRow("falling, answered No") << state::Falling << false << false << true << false;
    QTest::newRow("puzzle fill, answered No") << state::PuzzleFill << false << false << true << false;
    QTest::newRow("falling, answered Yes") << state::Falling << false << true << true << true;
}

void MenuTest::startAsksOnlyWhileAGameRuns()
{
    QFETCH(int, state);
    QFETCH(bool, startUp);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, started);

    TestGame game(5);
    // A real game is under way before the state is forced, on level 3 and four ticks into its
    // fill, so there is a board and a timer to compare afterwards.
    game.startPuzzleGame(3);
    game.ticks(4);
    game->m_iState = state;
    game->m_bStartUp = startUp;
    game->m_lScore = 77;
    // Copies of what a refused start must leave alone.
    const BoardArray board = game->m_aBoard;
    const std::int32_t serial = game->m_lGameSerial;
    const int interval = game->Timer1->interval();
    game.platform.answers = {answer};

    // True even when the answer is No: it tells that Start could be chosen, not that a new game
    // followed.
    QVERIFY(game.platform.chooseMenu(kStart));

    // With the count checked first, front() below has a message to return.
    QCOMPARE(game.platform.messages.size(), std::size_t(asked ? 1 : 0));
    if (asked) {
        const ShownMessage &box = game.platform.messages.front();
        QCOMPARE(box.kind, ShownMessage::Kind::Question);
        QCOMPARE(box.title, FormVorn::ApplicationName());
        QCOMPARE(box.text, QStringLiteral("Are you sure you want to start a new game"));
    }
    if (started) {
        // A different serial shows that another game began. It starts on level 1 although level 3
        // was being played, and the 77 points are gone.
        QVERIFY(game->m_lGameSerial != serial);
        QCOMPARE(game->m_iState, state::PuzzleFill);
        QCOMPARE(game->m_iLevel, std::int16_t(1)); // the mode's start level
        QCOMPARE(game->m_lScore, 0);
    } else {
        // After a No the old game keeps its serial, state, score, board and timer interval, and
        // the timer is running, so play can go on where it stood.
        QCOMPARE(game->m_lGameSerial, serial);
        QCOMPARE(game->m_iState, state);
        QCOMPARE(game->m_lScore, 77);
        QVERIFY(game->m_aBoard == board);
        QCOMPARE(game->Timer1->interval(), interval);
        QVERIFY(game->Timer1->isEnabled());
    }
}

void MenuTest::theGameStandsStillWhileTheQuestionIsOpen()
{
    TestGame game(5);
    game.startPuzzleGame(3);
    game.ticks(2);
    const BoardArray board = game->m_aBoard;
    BoardArray duringQuestion{};
    // This runs while the question is open. Three ticks arrive in there, and the board is noted
    // after them, so a game that still moved behind the box would be found out.
    game.platform.whileMessageOpen = [&] {
        game.ticks(3);
        duringQuestion = game->m_aBoard;
    };
    QVERIFY(game.platform.chooseMenu(kStart));
    QVERIFY(duringQuestion == board);
    game.tick(); // answered No: the fill goes on
    QVERIFY(game->m_aBoard != board);
}

void MenuTest::aStartLevelAppliesToTheCurrentModesNextGame()
{
    TestGame game;
    loadOptions(game, mode::Original);
    game.startOriginalGame();
    const std::int16_t level = game->m_iLevel;

    QVERIFY(game.platform.chooseMenu(startLevel(QStringLiteral("1&0"))));
    // The current mode decides which field takes the choice: 10 goes to m_iStartLevel, and the
    // puzzle keeps its 2.
    QCOMPARE(game->m_iStartLevel, std::int16_t(10));
    QCOMPARE(game->StartLevelPuzzle, std::int16_t(2));
    QCOMPARE(game->m_iLevel, level); // the running game is not touched
    // Counting the marks shows that level 3 lost its own when level 10 got one. MenuLevel counts
    // from 0, so level 10 has index 9.
    int checked = 0;
    for (const auto &item : game->MenuLevel)
        checked += item->isChecked();
    QCOMPARE(checked, 1);
    QVERIFY(game->MenuLevel[9]->isChecked());

    // In the puzzle only the levels reached can be chosen.
    QVERIFY(game.platform.chooseMenu(kQuit));
    QVERIFY(game.platform.chooseMenu(kPuzzle));
    // Switching the mode moves the mark to the puzzle's own start level 2, at index 1.
    QVERIFY(game->MenuLevel[1]->isChecked());
    // Four levels are reached, so 5 is refused and 4 is the highest choice. It changes the
    // puzzle's field and leaves the original game's 10 alone.
    QVERIFY(!game.platform.chooseMenu(startLevel(QStringLiteral("&5"))));
    QVERIFY(game.platform.chooseMenu(startLevel(QStringLiteral("&4"))));
    QCOMPARE(game->StartLevelPuzzle, std::int16_t(4));
    QCOMPARE(game->m_iStartLevel, std::int16_t(10));
    QVERIFY(game.platform.chooseMenu(kStart));
    QCOMPARE(game->m_iLevel, std::int16_t(4));
}

void MenuTest::replayLevelBetweenGamesStartsTheCurrentLevelAgain()
{
    TestGame game(2);
    loadOptions(game, mode::Puzzle);
    QVERIFY(game.platform.chooseMenu(kStart));
    game.fillAndAnnounce();
    // Noted after the fill has ended, so that two complete layouts are compared at the end.
    const BoardArray layout = game->m_aBoard;
    QVERIFY(game.platform.chooseMenu(kQuit));
    QVERIFY(!game->MenuReplay->isEnabled());

    // Choosing the puzzle again between games offers the replay.
    QVERIFY(game.platform.chooseMenu(kPuzzle));
    QVERIFY(game.platform.chooseMenu(kReplay));
    QVERIFY(game->m_bReplay);
    QCOMPARE(game->m_iLevel, std::int16_t(2));
    game.fillAndAnnounce();
    // The replay lays the same blocks again, even though the game was quit in between.
    QVERIFY(game->m_aBoard == layout);
}

void MenuTest::theGameCommandsReachTheirProcedures()
{
    TestGame game;
    game.startOriginalGame();

    // Pause is one item for both directions: the first choice stops the game, the second lets it
    // go on.
    QVERIFY(game.platform.chooseMenu(kPause));
    QVERIFY(game->m_bPaused);
    QVERIFY(game.platform.chooseMenu(kPause));
    QVERIFY(!game->m_bPaused);

    QVERIFY(game.platform.chooseMenu(kQuit));
    QCOMPARE(game->m_iState, state::NoGame);
    // With no game left to quit, the item is closed and a second choice is refused.
    QVERIFY(!game.platform.chooseMenu(kQuit));

    QVERIFY(game.platform.chooseMenu(kExit));
    // Exit does not end the test program; the test platform counts the request, which must come
    // once.
    QCOMPARE(game.platform.ends, 1);
}

void MenuTest::aColourSchemeIsCheckedAloneAndRepaintsEveryBlockAtOnce()
{
    TestGame game;
    game.startOnEmptyBoard();
    game->m_iBlockColour = 1;
    applyOptions(game);
    // A landed block and the falling one, both drawn in Blueberry.
    game->m_aBoard[1][10] = cell::Present;
    game->PaintBoard();
    game->m_bBlockDrawn = false;
    game->MoveFallingBlock(true);
    game->PaintNextBlock();
    const QString block = QStringLiteral("Block &Color");

    QVERIFY(game.platform.chooseMenu({QStringLiteral("&Options"), block, QStringLiteral("&Plum")}));
    // Plum is the fourth scheme after Blueberry, Lime and Kiwi. Schemes count from 1 and
    // MenuColour from 0, hence k - 1.
    QCOMPARE(game->m_iBlockColour, std::int16_t(4));
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(game->MenuColour[k - 1]->isChecked(), k == 4);

    // Board, falling tile and preview show Plum's face at once, no Blueberry left.
    const platform::Rgb plum = platform::rgb(117, 13, 121);
    const platform::Rgb blueberry = platform::rgb(0, 0, 198);
    const int c = game->m_iCellSize;
    // The middle of the cell in column 1, row 10, which has nine rows above it. With a cell size
    // of 20 that is x = 10 and y = 9 * 20 + 10 = 190.
    QCOMPARE(game->PictureBg->pixel(c / 2, 9 * c + c / 2), plum);
    QCOMPARE(game->PictureBlock->pixel(c / 2, c / 2), plum);
    // One pixel could be right by chance, so both surfaces are searched in full. The count of Plum
    // pixels keeps an empty surface from passing for want of Blueberry.
    for (const platform::Surface *shown : {game->PictureBg.get(), game->PictureNext.get()}) {
        int plumPixels = 0;
        for (int y = 0; y < shown->height(); ++y) {
            for (int x = 0; x < shown->width(); ++x) {
                QVERIFY(shown->pixel(x, y) != blueberry);
                plumPixels += shown->pixel(x, y) == plum;
            }
        }
        QVERIFY(plumPixels > 0);
    }
}

void MenuTest::onlyOptionsCarryMarksAndOnlyTheGamePlayPageAndFullScreenAShortcut()
{
    using platform::MenuMark;
    TestGame game;
    const QString options = QStringLiteral("&Options");
    // Radio groups, one list each; then the on/off options.
    std::vector<std::pair<QStringList, MenuMark>> marked;
    for (const Path &path : {kOriginal, kPuzzle})
        marked.push_back({path, MenuMark::Radio});
    for (int k = 1; k <= 10; ++k)
        marked.push_back({startLevel(levelCaption(k)), MenuMark::Radio});
    for (const char *colour : {"&Blueberry", "&Lime", "&Kiwi", "&Plum", "&Grey"})
        marked.push_back({{options, QStringLiteral("Block &Color"), QString::fromLatin1(colour)}, MenuMark::Radio});
    for (const char *device : {"&Keyboard", "&Mouse"})
        marked.push_back({{options, QStringLiteral("&Control"), QString::fromLatin1(device)}, MenuMark::Radio});
    marked.push_back({kPause, MenuMark::Check});
    for (const char *sound : {"&Effects", "&Music"})
        marked.push_back({{options, QStringLiteral("Sound"), QString::fromLatin1(sound)}, MenuMark::Check});
    for (const char *option : {"&Full Screen", "Scale &Everything"})
        marked.push_back({{options, QString::fromLatin1(option)}, MenuMark::Check});

    const std::vector<QStringList> commands = game.platform.menuCommandPaths();
    // Of these, 24 are in the list above: 2 modes, 10 levels, 5 colours, 2 control devices, Pause,
    // 2 sounds and 2 display options. An added or removed command changes the count and has to be
    // entered here.
    QCOMPARE(int(commands.size()), 35); // every item but the seven submenus
    for (const QStringList &path : commands) {
        MenuMark expected = MenuMark::None;
        for (const auto &[markedPath, mark] : marked) {
            if (markedPath == path)
                expected = mark;
        }
        const platform::MenuItem *item = game.platform.menuItem(path);
        // The path is printed on failure, since the loop would not tell which item was wrong.
        QVERIFY2(item->mark() == expected, qPrintable(path.join(QLatin1Char('/'))));
        const bool gamePlay = path.last() == QStringLiteral("&Game Play...");
        const bool fullScreen = path.last() == QStringLiteral("&Full Screen");
        // F1 opens Game Play and F11 belongs to Full Screen; 0 means no shortcut, so a key given
        // to another item fails here.
        QCOMPARE(item->shortcutKey(), gamePlay ? platform::key::F1 : fullScreen ? platform::key::F11 : 0);
    }
}

void MenuTest::theControlAndSoundItemsSwitchTheirOptions()
{
    TestGame game;
    auto &ui = game.platform;
    const QString options = QStringLiteral("&Options");
    const QString control = QStringLiteral("&Control");
    const QString sound = QStringLiteral("Sound");

    QVERIFY(ui.chooseMenu({options, control, QStringLiteral("&Mouse")}));
    QCOMPARE(game->m_iControl, control::Mouse);
    // The devices form a radio group, so the one chosen must take the mark from the other; the
    // test goes both ways.
    QVERIFY(game->MenuMouse->isChecked() && !game->MenuKeyBoard->isChecked());
    QVERIFY(ui.chooseMenu({options, control, QStringLiteral("&Keyboard")}));
    QCOMPARE(game->m_iControl, control::Keyboard);
    QVERIFY(!game->MenuMouse->isChecked() && game->MenuKeyBoard->isChecked());

    // Effects and music both start switched on, so the first choice turns each off and the second
    // on again. Field and mark have to change together.
    QVERIFY(game->MenuSound->isChecked());
    QVERIFY(ui.chooseMenu({options, sound, QStringLiteral("&Effects")}));
    QVERIFY(!game->m_bSoundEffects && !game->MenuSound->isChecked());
    QVERIFY(ui.chooseMenu({options, sound, QStringLiteral("&Effects")}));
    QVERIFY(game->m_bSoundEffects && game->MenuSound->isChecked());

    QVERIFY(game->MenuMusic->isChecked());
    QVERIFY(ui.chooseMenu({options, sound, QStringLiteral("&Music")}));
    QVERIFY(!game->m_bMusic && !game->MenuMusic->isChecked());
    QVERIFY(ui.chooseMenu({options, sound, QStringLiteral("&Music")}));
    QVERIFY(game->m_bMusic && game->MenuMusic->isChecked());
}

void MenuTest::withoutAnAudioDeviceTheSoundItemsCannotBeChosen()
{
    TestGame game;
    game->DisableSoundItems();
    const QString options = QStringLiteral("&Options");
    const QString sound = QStringLiteral("Sound");
    QVERIFY(!game.platform.chooseMenu({options, sound, QStringLiteral("&Effects")}));
    QVERIFY(!game.platform.chooseMenu({options, sound, QStringLiteral("&Music")}));
    // The items are closed but the options stay on, so a missing device does not overwrite what
    // the player has set.
    QVERIFY(game->m_bSoundEffects);
    QVERIFY(game->m_bMusic);
}

QTEST_MAIN(MenuTest)
#include "tst_menu.moc"
