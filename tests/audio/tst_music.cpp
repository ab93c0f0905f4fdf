/*
 * Drives a TestGame through the game's own calls and compares what the platform's recorder noted
 * with an exact list, so that a missing, extra or reordered command fails. Most moments are rows
 * of one table, each pairing a scenario function with the commands it should cause; the helpers
 * bring the game to a known state and clear the record before the step under test. Delayed starts
 * are reached by firing the game's timers directly. The remaining tests cover failing tracks, the
 * lookup of the file, a missing output device, sound effects and when the sound engine is asked to
 * get ready.
 */
#include "test_game.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// The music as the game drives it: which commands reach the sound output at
// each moment, which track a level gets, and what a track that cannot be
// opened does.

using Scenario = std::function<void(TestGame &)>;
// QTest stores column values by their meta-type, so the function type must be declared before
// addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(Scenario)

namespace {

// The numbers inside the file names are not the levels the game plays them at: the one named
// Level_6 is expected at original levels 3, 8 and 13, and the one named Level_11 is the intro.
const QString kSilo = QStringLiteral("Side_Scroller-024_Level_11_-_Silo.mp3");
const QString kIce = QStringLiteral("Side_Scroller-014_Level_6_-_Ice.mp3");
const QString kDiscovery = QStringLiteral("Side_Scroller-011_Sequence_2_-_Discovery.mp3");
const QString kBriefing = QStringLiteral("Side_Scroller-003_Sequence_1_-_Briefing.mp3");
const QString kOcean = QStringLiteral("Side_Scroller-Ocean.mp3");

// The four commands of one successful start. Because lists are compared in order, this also fixes
// that the old track is closed before the new one opens and that the volume is set before playing
// begins.
QStringList startOf(const QString &track)
{
    return {QStringLiteral("close"), QStringLiteral("open ") + track, QStringLiteral("volume 900"),
            QStringLiteral("play repeat")};
}

// A stop also closes the track, so music that is switched on again has to open its file anew and
// cannot just resume.
const QStringList kStop{QStringLiteral("stop"), QStringLiteral("close")};

// An original game running at a level, with the commands so far forgotten.
void originalGameAt(TestGame &game, int level)
{
    game->m_iStartLevel = std::int16_t(level);
    game.startOriginalGame();
    // Starting the level sends commands of its own when music is on; left in the record they would
    // stand before every expected list.
    game.platform.recorder().music.clear();
}

// Plays the start-up screen until it has played out.
void playStartUpScreen(TestGame &game)
{
    // The bound ends the loop even if the timer is never enabled. Nothing is reported then, so a
    // scenario that depends on the timer checks it itself.
    for (int i = 0; i < 5000 && !game->TimerPlayIntroMusicDelayed->isEnabled(); ++i)
        game.tick();
}

} // namespace

class MusicTest : public QObject
{
    Q_OBJECT

private slots:
    void commandsAtEachMoment_data();
    void commandsAtEachMoment();
    void aTrackThatCannotOpenIsReportedAtEachStart();
    void aTrackFoundUnplayableLaterIsReportedToo();
    void theTrackIsLookedUpInTheWorkingDirectorysMusicFolder();
    void withoutAnOutputDeviceSoundAndMusicStayOff();
    void effectsOffPlayNothing();
    void soundIsMadeReadyOnlyOnceWanted_data();
    void soundIsMadeReadyOnlyOnceWanted();
};

// The scenarios are only stored here; each runs later, on a fresh TestGame. A QVERIFY or QCOMPARE
// that fails inside one returns from the lambda alone, and commandsAtEachMoment goes on to its own
// comparisons.
void MusicTest::commandsAtEachMoment_data()
{
    QTest::addColumn<bool>("musicOn");
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("the intro after the start-up screen") << true << Scenario([](TestGame &game) {
        game->m_bFirstTime = false;
        playStartUpScreen(game);
        QVERIFY(game->TimerPlayIntroMusicDelayed->isEnabled());
        // The start-up screen only arms the timer; the track itself waits until the timer fires.
        QCOMPARE(game.platform.recorder().music, QStringList());
        game.timer(&FormVorn::TimerPlayIntroMusicDelayed).fire();
        QVERIFY(!game->TimerPlayIntroMusicDelayed->isEnabled());
    }) << startOf(kSilo);

    // A new game switches the pause off, which resumes; then the level starts.
    QTest::newRow("original level 13: its last digit 3") << true << Scenario([](TestGame &game) {
        // 13 ends in 3, so it shares the track of level 3.
        game->m_iStartLevel = 13;
        game->GameMode = 0;
        game->NewGame(0, false);
    }) << QStringList{QStringLiteral("resume")} + startOf(kIce);
    QTest::newRow("original level 20: its last digit 0") << true << Scenario([](TestGame &game) {
        game->m_iStartLevel = 20;
        game->GameMode = 0;
        game->NewGame(0, false);
    }) << QStringList{QStringLiteral("resume")} + startOf(kDiscovery);
    QTest::newRow("the level-up from 7 to 8 restarts the file level 3 used") << true << Scenario([](TestGame &game) {
        // SetLevel(0) moves the running game on by one, from 7 to 8. No resume is expected, unlike
        // after a new game or a replay.
        originalGameAt(game, 7);
        game->SetLevel(0);
    }) << startOf(kIce);
    QTest::newRow("a replay starts the level's track again") << true << Scenario([](TestGame &game) {
        originalGameAt(game, 5);
        game->ReplayLevel();
    }) << QStringList{QStringLiteral("resume")} + startOf(kOcean);

    QTest::newRow("a new puzzle game stops the music") << true << Scenario([](TestGame &game) {
        // In mode 1 a new game silences the old track and starts none; the level's music comes
        // from TimerPlayLevelMusicDelayed, as the next row shows.
        game->GameMode = 1;
        game->NewGame(0, false);
    }) << QStringList{QStringLiteral("resume")} + kStop;
    QTest::newRow("puzzle level 11, 250 ms after its announcement") << true << Scenario([](TestGame &game) {
        game->GameMode = 1;
        // Level and timer are set by hand, so only the timer's handler is tested, not the
        // announcement that arms it, and the 250 ms are not measured.
        game->m_iLevel = 11;
        game->TimerPlayLevelMusicDelayed->setEnabled(true);
        game.timer(&FormVorn::TimerPlayLevelMusicDelayed).fire();
        QVERIFY(!game->TimerPlayLevelMusicDelayed->isEnabled());
    }) << startOf(kBriefing);

    QTest::newRow("pause and resume go on with the same track") << true << Scenario([](TestGame &game) {
        originalGameAt(game, 1);
        // Neither close nor open may appear here: reopening would begin the track from its start.
        game->SetPause(true);
        game->SetPause(false);
    }) << QStringList{QStringLiteral("pause"), QStringLiteral("resume")};
    QTest::newRow("music off and on mid-game restarts the level's track") << true << Scenario([](TestGame &game) {
        originalGameAt(game, 5);
        // Off closes the track. On again finds a game running at level 5 and picks that level's
        // track rather than the intro.
        game->SetMusic(false);
        QVERIFY(!game->m_bMusic);
        game->SetMusic(true);
    }) << kStop + startOf(kOcean);
    QTest::newRow("music on before the first game plays the intro") << false << Scenario([](TestGame &game) {
        // Music starts off in this row, so the call is a real change, and as no game has begun the
        // intro is chosen.
        game->SetMusic(true);
    }) << startOf(kSilo);
    QTest::newRow("switching to what it already is does nothing") << true << Scenario([](TestGame &game) {
        // Without the check for an unchanged setting, this call would start the track over.
        game->SetMusic(true);
    }) << QStringList();
    QTest::newRow("game over lets the track play on") << true << Scenario([](TestGame &game) {
        originalGameAt(game, 1);
        game->gameOver();
        game.timer(&FormVorn::TimerGameOver).fire();
    }) << QStringList();
    QTest::newRow("closing the window stops the music") << true << Scenario([](TestGame &game) {
        originalGameAt(game, 1);
        game->Form_QueryUnload();
    }) << kStop;

    QTest::newRow("music off: not a single command") << false << Scenario([](TestGame &game) {
        // Goes through the moments of the rows above with the flag off, then calls the music
        // functions directly as well, so the flag has to hold in those functions too and not just
        // in the events that lead to them.
        game->m_bFirstTime = false;
        playStartUpScreen(game);
        game.timer(&FormVorn::TimerPlayIntroMusicDelayed).fire();
        originalGameAt(game, 7);
        game->SetLevel(0);
        game->SetPause(true);
        game->SetPause(false);
        game->GameMode = 1;
        game->NewGame(0, false);
        game->TimerPlayLevelMusicDelayed->setEnabled(true);
        game.timer(&FormVorn::TimerPlayLevelMusicDelayed).fire();
        game->PlayMusicFile(kSilo, 900);
        game->SetMusicVolume(500);
        game->StopMusic();
        game->SetMusic(false);
        game->Form_QueryUnload();
    }) << QStringList();
}

void MusicTest::commandsAtEachMoment()
{
    QFETCH(bool, musicOn);
    QFETCH(Scenario, scenario);
    QFETCH(QStringList, expected);

    TestGame game;
    // The flag is set directly because SetMusic would send commands itself. The record is cleared
    // afterwards, so only the scenario's own commands are compared.
    game->m_bMusic = musicOn;
    game.platform.recorder().music.clear();
    scenario(game);
    QCOMPARE(game.platform.recorder().music, expected);
    QVERIFY(game.platform.messages.empty());
}

void MusicTest::aTrackThatCannotOpenIsReportedAtEachStart()
{
    TestGame game;
    auto &recorder = game.platform.recorder();
    // Set before the game starts, so that the first level's track fails too.
    recorder.openFailure = QStringLiteral("The music file cannot be found.");
    recorder.music.clear();

    originalGameAt(game, 1);
    game->SetLevel(0);
    game->SetLevel(0);

    // Nothing is played after a failed open; the flag stays on, so the
    // next level tries again and says so again.
    QCOMPARE(recorder.music, (QStringList{QStringLiteral("close"), QStringLiteral("open ") + kBriefing,
                                          QStringLiteral("close"), QStringLiteral("open ") + kIce}));
    QVERIFY(game->m_bMusic);
    // Three reports but only two pairs of commands above: levels 1, 2 and 3 each failed once, and
    // originalGameAt cleared the commands of level 1 but not its message.
    QCOMPARE(game.platform.messages.size(), std::size_t(3));
    for (const ShownMessage &box : game.platform.messages) {
        QCOMPARE(int(box.kind), int(ShownMessage::Kind::CriticalError));
        QCOMPARE(box.title, FormVorn::ApplicationName());
        QCOMPARE(box.text, recorder.openFailure);
    }
    QCOMPARE(game->m_iLevel, std::int16_t(3)); // and the game goes on
}

void MusicTest::aTrackFoundUnplayableLaterIsReportedToo()
{
    TestGame game;
    originalGameAt(game, 1);
    // Calls the handler directly, as an output would when a track opened well and proved
    // unplayable afterwards. The report looks the same as for a failed open, and the flag stays on
    // here too.
    game.platform.recorder().onMusicError(QStringLiteral("The music file cannot be played."));
    QCOMPARE(game.platform.messages.size(), std::size_t(1));
    QCOMPARE(game.platform.messages[0].title, FormVorn::ApplicationName());
    QCOMPARE(game.platform.messages[0].text, QStringLiteral("The music file cannot be played."));
    QVERIFY(game->m_bMusic);
}

void MusicTest::theTrackIsLookedUpInTheWorkingDirectorysMusicFolder()
{
    // Spaces, quotes and letters beyond ASCII are only characters of a path.
    QTemporaryDir root;
    const QString odd = root.filePath(QStringLiteral("a \"b\" 'c' ü & d"));
    QVERIFY(QDir().mkpath(odd));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(odd));
    TestGame game;
    // Off first, so that switching on is a change and really opens the track.
    game->SetMusic(false);
    game->SetMusic(true);
    // Put back before the comparison, since a failing QCOMPARE leaves the function at once and the
    // later tests would run inside a folder that has been deleted.
    QDir::setCurrent(before);

    QCOMPARE(game.platform.recorder().openedPaths,
             QStringList{QDir(odd).filePath(QStringLiteral("music/") + kSilo)});
}

void MusicTest::withoutAnOutputDeviceSoundAndMusicStayOff()
{
    // The answer comes once the window is up, after the options reached the menu.
    TestGame game(1, false);
    auto &recorder = game.platform.recorder();
    // Holds the device's answer back in pendingDeviceAnswer, so Form_Load finishes while the music
    // item is still checked, and the refusal has to undo that.
    recorder.answerLater = true;
    game->Form_Load();
    QVERIFY(game->MenuMusic->isChecked());
    QVERIFY(recorder.pendingDeviceAnswer);
    recorder.pendingDeviceAnswer(false);
    recorder.music.clear(); // the settings were read with music on

    QVERIFY(!game->m_bSoundEffects);
    QVERIFY(!game->m_bMusic);
    for (platform::MenuItem *item : {game->MenuSound.get(), game->MenuMusic.get()}) {
        QVERIFY(!item->isEnabled());
        QVERIFY(!item->isChecked());
    }
    // The usual occasions for sound follow: the intro, a level's start and an effect. None may
    // reach the recorder.
    game->m_bFirstTime = false;
    playStartUpScreen(game);
    game.timer(&FormVorn::TimerPlayIntroMusicDelayed).fire();
    game.startOriginalGame();
    game->PlaySoundEffect(SoundEffect::Bomb);
    QCOMPARE(recorder.music, QStringList());
    QVERIFY(recorder.effects.empty());
}

void MusicTest::effectsOffPlayNothing()
{
    TestGame game;
    auto &effects = game.platform.recorder().effects;
    effects.clear();
    game->PlaySoundEffect(SoundEffect::LevelComplete);
    // Proves that effects do reach the recorder while they are on; otherwise the unchanged list
    // below would say nothing.
    QCOMPARE(effects, std::vector<int>{5});
    game->m_bSoundEffects = false;
    game->PlaySoundEffect(SoundEffect::Click);
    game->PlaySoundEffect(SoundEffect::LaserChain);
    QCOMPARE(effects, std::vector<int>{5});
}

void MusicTest::soundIsMadeReadyOnlyOnceWanted_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<int>("atStartUp");
    QTest::newRow("both off") << QByteArray("Sound=No\nMusic=No\n") << 0;
    QTest::newRow("effects on") << QByteArray("Sound=Yes\nMusic=No\n") << 1;
    QTest::newRow("music on") << QByteArray("Sound=No\nMusic=Yes\n") << 1;
}

void MusicTest::soundIsMadeReadyOnlyOnceWanted()
{
    // The sound engine loads on its first use; effects turned on are wanted
    // before their first clip, so that it is on time.
    QFETCH(QByteArray, options);
    QFETCH(int, atStartUp);
    TestGame game(1, false);
    auto &recorder = game.platform.recorder();
    game.loadOver("[Options]\n" + options);
    QCOMPARE(recorder.prepares, atStartUp);
    // In the row with effects on, this click turns them off, so the click further down switches
    // them on in every row.
    if (game->m_bSoundEffects)
        game->MenuSound_Click(); // off: nothing more is wanted
    QCOMPARE(recorder.prepares, atStartUp);
    game->MenuSound_Click();
    // Switching effects on asks once more even if start-up already did: the rows with one option
    // on go from 1 to 2.
    QCOMPARE(recorder.prepares, atStartUp + 1);
}

// The test class is defined in a .cpp file, so the code moc generates for it has to be included at
// the end.
QTEST_MAIN(MusicTest)
#include "tst_music.moc"
