/*
 * These tests start a game over a given settings store, look at the fields and the window, and
 * save again to look at the bytes written. The store is a byte array in memory, so what one game
 * saved can be handed to a second one to play the next start. Tests that pass false to TestGame
 * call load() or loadOver() themselves, after setting up the screen, frame or audio device that
 * loading looks at. Window sizes are stored in twips, at 15 to the pixel unless a test changes
 * that.
 */
#include "formats/store_document.h"
#include "test_game.h"

#include <QtTest>

#include <functional>

namespace {

// The Options section of a store as it would be written at shutdown.
QByteArray optionsSection(const QByteArray &file)
{
    return file.left(file.indexOf("[Scores]"));
}

// Parses the saved bytes anew, so it sees what the next start would see and not the game's fields.
// A file that does not parse and a key that is absent both give an empty optional, which equals no
// string, so comparing the result with a text fails in either case.
std::optional<QString> stored(const TestGame &game, const char *section, const char *key)
{
    const auto document = formats::StoreDocument::parse(
        const_cast<TestGame &>(game).platform.memoryStore().file);
    return document ? document->value(QLatin1String(section), QLatin1String(key)) : std::nullopt;
}

} // namespace

class SettingsStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void theFirstStartUsesEveryDefault();
    void theFirstShutdownWritesEveryKey();
    void optionsComeBackAtTheNextStart();
    void onIsExactlyYes_data();
    void onIsExactlyYes();
    void storedNumbersTheGameCannotUseGetTheirDefault_data();
    void storedNumbersTheGameCannotUseGetTheirDefault();
    void theGameModeIsFoundUnderEitherSpelling();
    void levelsStopAtTheTopAndStayUnlocked();
    void theStoredWindowSizeIsApplied_data();
    void theStoredWindowSizeIsApplied();
    void aMaximizedWindowIsRememberedMaximized();
    void aMinimizedWindowKeepsTheSizeStoredBefore();
    void theSmallestWindowIsTheSameAtStartAndOnResize();
    void aDamagedStoreStartsWithDefaultsAndIsKept();
    void withoutAnAudioDeviceTheStoredSoundChoicesAreKept();
};

void SettingsStoreTest::theFirstStartUsesEveryDefault()
{
    TestGame game(1, false);
    // A frame that is not zero makes outer and client size differ, so the 450 by 550 below is
    // known to be the outer size.
    game.platform.window().setFrame(10, 40);
    game.load();
    QCOMPARE(game->GameMode, 1);
    QCOMPARE(game->m_iBlockColour, std::int16_t(2));
    QCOMPARE(game->m_iControl, 1);
    QVERIFY(game->m_bSoundEffects);
    QVERIFY(game->m_bMusic);
    QCOMPARE(game->m_iStartLevel, std::int16_t(1));
    QCOMPARE(game->StartLevelPuzzle, std::int16_t(1));
    QCOMPARE(game->m_iMaxLevelPuzzle, std::int16_t(1));
    QVERIFY(game->m_bFirstTime);
    QCOMPARE(game->WebServer, QStringLiteral("scores.zonkoflarq.example.org"));
    QCOMPARE(game->m_sURL, QString());
    QCOMPARE(game->LabelBlocksHead->text(), QStringLiteral("Blocks"));
    QCOMPARE(game.platform.window().outerWidth(), 450);
    QCOMPARE(game.platform.window().outerHeight(), 550);
    QVERIFY(game.platform.window().centred() > 0);
    // The best entry of the built-in list, since there is no stored one yet.
    QCOMPARE(game->LabelHiScore->text(), QStringLiteral("100"));
    QCOMPARE(game->m_iState, state::StartUpScreen);
    QCOMPARE(game.platform.memoryStore().saves, 0); // nothing is written at start-up
}

void SettingsStoreTest::theFirstShutdownWritesEveryKey()
{
    TestGame game;
    game->SaveSettings();
    const QByteArray file = game.platform.memoryStore().file;
    // Compared byte for byte, so the order and spelling of the keys count as well as their values.
    // The sizes are the designed 450 by 550 pixels in twips: 450 * 15 = 6750 and 550 * 15 = 8250.
    QCOMPARE(optionsSection(file),
             QByteArray("[Options]\nFirstTime=No\nSound=Yes\nMusic=Yes\nStartLevel=1\n"
                        "StartLevelPuzzle=1\nMaxLevelPuzzle=1\ngameMode=1\nControl=1\n"
                        "BlockColour=2\nFullScreen=No\nScaleEverything=No\n"
                        "WebServer=scores.zonkoflarq.example.org\n"
                        "InitWidth=6750\nInitHeight=8250\nInitMaximized=No\n\n"));
    QVERIFY(file.contains("\n[Scores]\nURL=\nName1=Zonko Flarq\nScore1=100\nStartLevel1=1\n"
                          "EndLevel1=1\nDate1=1990-01-01T00:00:00\nChkSum1="));
    // The twenty entries are two lists of ten in one numbering, the puzzle game's from 11 on.
    // Entry 20 is therefore the last of the second list, and finding it shows that both lists were
    // written to their end.
    QCOMPARE(stored(game, "Scores", "Score20"), QStringLiteral("10"));
    QCOMPARE(stored(game, "Scores", "ChkSum20"), QString::number(game->ScoreChecksum(20)));
}

// Nearly every value set here differs from its default, so a key that was not saved or not read
// shows up as the default in the second game. Music is left on to show that it does not follow
// Sound.
void SettingsStoreTest::optionsComeBackAtTheNextStart()
{
    TestGame first;
    first->m_bSoundEffects = false;
    first->m_iStartLevel = 7;
    first->StartLevelPuzzle = 4;
    first->m_iMaxLevelPuzzle = 9;
    first->GameMode = 0;
    first->m_iControl = 2;
    first->m_iBlockColour = 5;
    first->WebServer = QStringLiteral("host.example.org");
    // The address holds further equals signs; the value has to run from the first one to the end
    // of the line.
    first->m_sURL = QStringLiteral("mailto:me@example.org?subject=a=b");
    // No frame is set in this test, so the client size given here comes back as the outer size.
    first.platform.window().resizeClient(600, 700);
    first->SaveSettings();

    TestGame next(1, false);
    next.loadOver(first.platform.memoryStore().file);
    QVERIFY(!next->m_bFirstTime);
    QVERIFY(!next->m_bSoundEffects);
    QVERIFY(next->m_bMusic);
    QCOMPARE(next->m_iStartLevel, std::int16_t(7));
    QCOMPARE(next->StartLevelPuzzle, std::int16_t(4));
    QCOMPARE(next->m_iMaxLevelPuzzle, std::int16_t(9));
    QCOMPARE(next->GameMode, 0);
    QCOMPARE(next->m_iControl, 2);
    QCOMPARE(next->m_iBlockColour, std::int16_t(5));
    QCOMPARE(next->WebServer, QStringLiteral("host.example.org"));
    QCOMPARE(next->m_sURL, QStringLiteral("mailto:me@example.org?subject=a=b"));
    QCOMPARE(next.platform.window().outerWidth(), 600);
    QCOMPARE(next.platform.window().outerHeight(), 700);
}

// The comparison is case-sensitive, and any other text, even an empty one, means off. An absent
// key is a different case: it leaves the default, which is on.
void SettingsStoreTest::onIsExactlyYes_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("on");
    QTest::newRow("Yes") << QByteArray("Sound=Yes") << true;
    QTest::newRow("yes") << QByteArray("Sound=yes") << false;
    QTest::newRow("YES") << QByteArray("Sound=YES") << false;
    QTest::newRow("1") << QByteArray("Sound=1") << false;
    QTest::newRow("empty") << QByteArray("Sound=") << false;
    QTest::newRow("absent") << QByteArray("Other=No") << true;
}

void SettingsStoreTest::onIsExactlyYes()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, on);
    TestGame game(1, false);
    game.loadOver("[Options]\n" + line + "\n");
    QCOMPARE(game->m_bSoundEffects, on);
}

// A number that is out of range or not a plain decimal integer is replaced by the default of its
// own field, never by the nearest allowed value: BlockColour=6 gives 2, not 5. The rows take in
// both sides of several limits, so a changed range has to be changed here too.
void SettingsStoreTest::storedNumbersTheGameCannotUseGetTheirDefault_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("expected");
    // Reads the field a row is about, so one test body serves them all. Returning int lets the
    // 16-bit and the int fields be compared with the same column.
    QTest::addColumn<std::function<int(FormVorn &)>>("field");
    // Held as std::function and not as bare lambdas, because a lambda has a type of its own that
    // would not match the column.
    const std::function<int(FormVorn &)> start = [](FormVorn &f) { return f.m_iStartLevel; };
    const std::function<int(FormVorn &)> puzzle = [](FormVorn &f) { return f.StartLevelPuzzle; };
    const std::function<int(FormVorn &)> maxPuzzle = [](FormVorn &f) { return f.m_iMaxLevelPuzzle; };
    const std::function<int(FormVorn &)> mode = [](FormVorn &f) { return f.GameMode; };
    const std::function<int(FormVorn &)> control = [](FormVorn &f) { return f.m_iControl; };
    const std::function<int(FormVorn &)> colour = [](FormVorn &f) { return f.m_iBlockColour; };

    QTest::newRow("start level 15 is kept") << QByteArray("StartLevel=15") << 15 << start;
    QTest::newRow("start level 0") << QByteArray("StartLevel=0") << 1 << start;
    QTest::newRow("start level -3") << QByteArray("StartLevel=-3") << 1 << start;
    // 70000 does not fit the 16-bit field and would wrap to 70000 - 65536 = 4464, so it has to be
    // judged before it is narrowed.
    QTest::newRow("start level beyond 16 bits") << QByteArray("StartLevel=70000") << 1 << start;
    QTest::newRow("start level 1.5") << QByteArray("StartLevel=1.5") << 1 << start;
    QTest::newRow("start level with a blank inside") << QByteArray("StartLevel=1 2") << 1 << start;
    QTest::newRow("puzzle start level 3") << QByteArray("StartLevelPuzzle=3") << 3 << puzzle;
    QTest::newRow("puzzle start level text") << QByteArray("StartLevelPuzzle=three") << 1 << puzzle;
    QTest::newRow("highest puzzle level 0") << QByteArray("MaxLevelPuzzle=0") << 1 << maxPuzzle;
    // Above the top a level-up would have nowhere to go.
    QTest::newRow("highest puzzle level at the top") << QByteArray("MaxLevelPuzzle=999") << 999 << maxPuzzle;
    QTest::newRow("highest puzzle level above the top") << QByteArray("MaxLevelPuzzle=1000") << 1 << maxPuzzle;
    QTest::newRow("highest puzzle level 32767") << QByteArray("MaxLevelPuzzle=32767") << 1 << maxPuzzle;
    QTest::newRow("start level above the top") << QByteArray("StartLevel=1000") << 1 << start;
    QTest::newRow("puzzle start level above the top") << QByteArray("StartLevelPuzzle=32767") << 1 << puzzle;
    // 0 and 1 are the two modes. The key is spelled GameMode here but gameMode when the game
    // writes a new store; both are found.
    QTest::newRow("game mode 0") << QByteArray("GameMode=0") << 0 << mode;
    QTest::newRow("game mode 2") << QByteArray("GameMode=2") << 1 << mode;
    QTest::newRow("game mode -1") << QByteArray("GameMode=-1") << 1 << mode;
    QTest::newRow("mouse") << QByteArray("Control=2") << 2 << control;
    QTest::newRow("control 3") << QByteArray("Control=3") << 1 << control;
    // Colours run from 1 to 5. The default is 2, so the hexadecimal 3 below would be noticed if it
    // were accepted.
    QTest::newRow("colour 5") << QByteArray("BlockColour=5") << 5 << colour;
    QTest::newRow("colour 6") << QByteArray("BlockColour=6") << 2 << colour;
    QTest::newRow("colour 0") << QByteArray("BlockColour=0") << 2 << colour;
    QTest::newRow("colour hex") << QByteArray("BlockColour=0x3") << 2 << colour;
}

void SettingsStoreTest::storedNumbersTheGameCannotUseGetTheirDefault()
{
    QFETCH(QByteArray, line);
    QFETCH(int, expected);
    QFETCH(std::function<int(FormVorn &)>, field);
    TestGame game(1, false);
    game.loadOver("[Options]\n" + line + "\n");
    QCOMPARE(field(*game), expected);
}

void SettingsStoreTest::theGameModeIsFoundUnderEitherSpelling()
{
    // The section name is in capitals as well, so both the section and the key must be found
    // regardless of case.
    for (const QByteArray &spelling : {QByteArray("gameMode"), QByteArray("GAMEMODE")}) {
        TestGame game(1, false);
        game.loadOver("[OPTIONS]\n" + spelling + "=0\n");
        QCOMPARE(game->GameMode, 0);
        // Changed from the stored 0, so the save has to rewrite the line it found.
        game->GameMode = 1;
        game->SaveSettings();
        const QByteArray file = game.platform.memoryStore().file;
        QVERIFY(file.startsWith("[OPTIONS]\n" + spelling + "=1\n"));
        // The text searched for fits gameMode= and GameMode= but not GAMEMODE=. One match for the
        // first spelling and none for the second show that saving did not add a second key beside
        // the one already there.
        QCOMPARE(file.count("ameMode="), 0 + int(spelling == "gameMode"));
    }
}

// A level-up at the top would once wrap to a negative level, which the
// next start refused, and the player's unlocked puzzle levels were gone.
void SettingsStoreTest::levelsStopAtTheTopAndStayUnlocked()
{
    TestGame game(1, false);
    game.loadOver("[Options]\nMaxLevelPuzzle=999\nStartLevelPuzzle=999\n");
    game.startPuzzleGame(999);
    // 999 is the top level, so completing it must not unlock 1000, which loading would turn into
    // 1.
    game->CompleteLevel();
    QCOMPARE(game->m_iMaxLevelPuzzle, std::int16_t(999));
    game->SetLevel(0);
    QCOMPARE(game->m_iLevel, std::int16_t(999));
    game->SaveSettings();

    TestGame next(1, false);
    // The saved level has to pass the range check of a new start, not just look right in the
    // running game.
    next.loadOver(game.platform.memoryStore().file);
    QCOMPARE(next->m_iMaxLevelPuzzle, std::int16_t(999));
}

// At 15 twips to the pixel 9000 by 12000 is 600 by 800. Width and height are judged separately: a
// width of 0 falls back to 450 while the stored height still applies.
void SettingsStoreTest::theStoredWindowSizeIsApplied_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QSize>("size");
    QTest::newRow("in twips") << QByteArray("InitWidth=9000\nInitHeight=12000") << QSize(600, 800);
    QTest::newRow("width 0 keeps the designed width")
        << QByteArray("InitWidth=0\nInitHeight=12000") << QSize(450, 800);
    QTest::newRow("negative") << QByteArray("InitWidth=-9000\nInitHeight=-1") << QSize(450, 550);
    // One pixel too large each way: 19215 / 15 = 1281 and 15375 / 15 = 1025, against a screen of
    // 1280 by 1024. The next row is exactly that screen and is accepted.
    QTest::newRow("larger than the screen")
        << QByteArray("InitWidth=19215\nInitHeight=15375") << QSize(450, 550);
    QTest::newRow("as large as the screen")
        << QByteArray("InitWidth=19200\nInitHeight=15360") << QSize(1280, 1024);
    // 9e3 would be 9000 if read as a floating-point number, and the height would then be 600 and
    // not the designed 550.
    QTest::newRow("not a number") << QByteArray("InitWidth=wide\nInitHeight=9e3") << QSize(450, 550);
}

void SettingsStoreTest::theStoredWindowSizeIsApplied()
{
    QFETCH(QByteArray, lines);
    QFETCH(QSize, size);
    TestGame game(1, false);
    game.loadOver("[Options]\n" + lines + "\n");
    QCOMPARE(QSize(game.platform.window().outerWidth(), game.platform.window().outerHeight()), size);
    QVERIFY(!game.platform.window().isMaximized());
}

void SettingsStoreTest::aMaximizedWindowIsRememberedMaximized()
{
    TestGame first;
    first.platform.window().setMaximizedState(true);
    // In twips this is 2560 * 15 = 38400 by 1400 * 15 = 21000, the size expected in the store
    // although the window is maximized.
    first.platform.window().resizeClient(2560, 1400);
    first->SaveSettings();
    QCOMPARE(stored(first, "Options", "InitMaximized"), QStringLiteral("Yes"));
    QCOMPARE(stored(first, "Options", "InitWidth"), QStringLiteral("38400"));
    QCOMPARE(stored(first, "Options", "InitHeight"), QStringLiteral("21000"));

    TestGame next(1, false);
    // Set before loading and large enough for the stored size. On a smaller screen that size would
    // be refused anyway, and the 450 below would not show that a maximized start ignores it.
    next.platform.window().setScreen(2560, 1440);
    next.loadOver(first.platform.memoryStore().file);
    QVERIFY(next.platform.window().isMaximized());
    // Not the stored size: restored, the window returns to its designed size.
    QCOMPARE(next.platform.window().outerWidth(), 450);
}

// A minimized window has no useful size to store, so the two numbers from the last start stay in
// the store. InitMaximized is not kept in the same way: it follows the present state and goes from
// Yes to No.
void SettingsStoreTest::aMinimizedWindowKeepsTheSizeStoredBefore()
{
    TestGame game(1, false);
    game.loadOver("[Options]\nInitWidth=9000\nInitHeight=12000\nInitMaximized=Yes\n");
    game.platform.window().setMinimized(true);
    game->SaveSettings();
    QCOMPARE(stored(game, "Options", "InitWidth"), QStringLiteral("9000"));
    QCOMPARE(stored(game, "Options", "InitHeight"), QStringLiteral("12000"));
    QCOMPARE(stored(game, "Options", "InitMaximized"), QStringLiteral("No"));
}

void SettingsStoreTest::theSmallestWindowIsTheSameAtStartAndOnResize()
{
    // At 20 twips per pixel the smallest window is 288.75 by 326.25 pixels.
    TestGame game(1, false);
    // Must come before load(), which works out the smallest size from this scale.
    game.platform.setTwipsPerPixel(20);
    game.load();
    auto &window = game.platform.window();
    window.setOuterSize(100, 100);
    // Rounded up, as 288 by 326 would be below the limit in both directions.
    QCOMPARE(QSize(window.outerWidth(), window.outerHeight()), QSize(289, 327));
    // Takes away the window's own limit, so the resize that follows reaches the size asked for
    // unless the game itself enlarges the window again. Without this line the check above would be
    // repeated and the game's resize handling left untested.
    window.setMinimumOuterSize(0, 0);
    window.resizeClient(100, 100);
    QCOMPARE(QSize(window.outerWidth(), window.outerHeight()), QSize(289, 327));
}

void SettingsStoreTest::aDamagedStoreStartsWithDefaultsAndIsKept()
{
    // The two good lines hold values other than the defaults, so reading the file up to the damage
    // would be noticed. The whole file has to be turned down, and its bytes set aside unchanged.
    const QByteArray junk("[Options]\nGameMode=0\nBlockColour=5\n\x01\x02\x03\n");
    TestGame game(1, false);
    game.loadOver(junk);
    QCOMPARE(game->GameMode, 1);
    QCOMPARE(game->m_iBlockColour, std::int16_t(2));
    QCOMPARE(game.platform.memoryStore().keptCopy, junk);
}

void SettingsStoreTest::withoutAnAudioDeviceTheStoredSoundChoicesAreKept()
{
    // Off for the run, but a run without a sound server does not change
    // what the player chose.
    TestGame game(1, false);
    // Must be set before loading, which is when the sound choices are turned off for the run.
    game.platform.recorder().hasDevice = false;
    game.loadOver("[Options]\nSound=Yes\nMusic=No\n");
    QVERIFY(!game->m_bSoundEffects);
    QVERIFY(!game->m_bMusic);
    // Both fields are false at this point, yet Sound has to be written as Yes. The save therefore
    // cannot take the fields as the player's choice while there is no device.
    game->SaveSettings();
    QCOMPARE(stored(game, "Options", "Sound"), QStringLiteral("Yes"));
    QCOMPARE(stored(game, "Options", "Music"), QStringLiteral("No"));
}

QTEST_MAIN(SettingsStoreTest)
#include "tst_settings_store.moc"
