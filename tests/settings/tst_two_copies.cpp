#include "desktop/files/file_settings_store.h"
#include "settings/form_top_ten.h"
#include "test_game.h"

#include <QtTest>

#include <QTranslator>

#include <algorithm>
#include <sys/stat.h>

// Two copies of the game on one store, each with the real file store: the
// one that saves last must not take away what the other listed.

namespace {

struct Copy
{
    explicit Copy(const QString &path) : store(path)
    {
        game.platform.useStore(store);
        game.load();
    }
    platform::FileSettingsStore store;
    TestGame game{1, false};
};

std::vector<std::pair<QString, std::int32_t>> listOnDisk(const QString &path, int gameMode)
{
    Copy reader(path);
    std::vector<std::pair<QString, std::int32_t>> list;
    for (int p = 1; p <= 10; ++p) {
        const HighScoreEntry &entry = reader.game->m_HighScores[std::size_t(highscores::slotOf(gameMode, p))];
        list.emplace_back(entry.name, entry.score);
    }
    return list;
}

bool holds(const std::vector<std::pair<QString, std::int32_t>> &list, const QString &name, std::int32_t score)
{
    return std::find(list.begin(), list.end(), std::make_pair(name, score)) != list.end();
}

} // namespace

class TwoCopiesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void neitherCopyLosesTheOthersScores_data();
    void neitherCopyLosesTheOthersScores();
    void theOtherCopysGamesShowInTheList();
    void aGamePushedOutByTheOtherCopyAsksForNoName();
    void aClearedListIsWrittenAsCleared();
    void optionsAreTheSavingCopys();
    void anOptionOnlyTheOtherCopyChangedSurvives();
    void eachCopysOwnVolumeSurvives();
    void twoEqualGamesInOneSecondStayTwo();
    void aRefusedSaveIsSaidInThePlayersLanguage();
    void anOpenNameBoxFollowsItsEntry_data();
    void anOpenNameBoxFollowsItsEntry();
    void anUnlockedPuzzleLevelIsKept_data();
    void anUnlockedPuzzleLevelIsKept();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
};

void TwoCopiesTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_path = m_folder->filePath(QStringLiteral("ZonkoFlarq/ZonkoFlarq.ini"));
}

void TwoCopiesTest::neitherCopyLosesTheOthersScores_data()
{
    QTest::addColumn<bool>("firstEndsLast");
    QTest::newRow("the copy that listed first ends last") << true;
    QTest::newRow("the copy that listed last ends last") << false;
}

void TwoCopiesTest::neitherCopyLosesTheOthersScores()
{
    QFETCH(bool, firstEndsLast);
    Copy a(m_path);
    Copy b(m_path);
    QVERIFY(a.game.endRankingGame(55, QStringLiteral("Alice")));
    QVERIFY(b.game.endRankingGame(79, QStringLiteral("Bob")));
    if (firstEndsLast) {
        b.game->ExitProgram();
        a.game->ExitProgram();
    } else {
        a.game->ExitProgram();
        b.game->ExitProgram();
    }

    const auto list = listOnDisk(m_path, 1);
    QVERIFY(holds(list, QStringLiteral("Alice"), 55));
    QVERIFY(holds(list, QStringLiteral("Bob"), 79));
    // Each once, the lists' own entries too.
    QCOMPARE(std::count_if(list.begin(), list.end(), [](const auto &e) { return e.second == 100; }), 1);
    QCOMPARE(list.back().second, 30); // 100 to 30 of the lists' own, and the two games
}

void TwoCopiesTest::theOtherCopysGamesShowInTheList()
{
    Copy a(m_path);
    Copy b(m_path);
    QVERIFY(a.game.endRankingGame(500, QStringLiteral("Alice")));
    // B's game goes below Alice's; its name box opens on the right row.
    int namePosition = 0;
    b.game.platform.whileDialogOpen = [&](HeadlessDialog &) { namePosition = b.game->CurrentPosition; };
    b.game->m_lScore = 300;
    b.game->gameOver();
    QVERIFY(b.game.timer(&FormVorn::TimerGameOver).fire());
    QCOMPARE(namePosition, 2);
    QCOMPARE(b.game->m_HighScores[11].name, QStringLiteral("Alice"));
    QCOMPARE(b.game->LoadedFormTopTen().LabelName[0]->text(), QStringLiteral("Alice"));
}

void TwoCopiesTest::aGamePushedOutByTheOtherCopyAsksForNoName()
{
    Copy a(m_path);
    Copy b(m_path);
    for (int i = 0; i < 10; ++i)
        QVERIFY(a.game.endRankingGame(1000 + i, QStringLiteral("A%1").arg(i)));
    bool asked = false;
    b.game.platform.whileDialogOpen = [&](HeadlessDialog &) { asked = true; };
    b.game->m_lScore = 150; // ranks in B's own list, not among A's ten
    b.game->gameOver();
    b.game.timer(&FormVorn::TimerGameOver).fire();
    QVERIFY(!asked);
    QCOMPARE(b.game->CurrentPosition, std::int16_t(0));
    QCOMPARE(listOnDisk(m_path, 1).back(), std::make_pair(QStringLiteral("A0"), 1000));
}

// Clearing would be undone by the merge if the other copy's entries came
// back; a game the other copy lists after the clear is not the clear's.
void TwoCopiesTest::aClearedListIsWrittenAsCleared()
{
    Copy a(m_path);
    QVERIFY(a.game.endRankingGame(500, QStringLiteral("Alice")));
    Copy b(m_path);
    b.game.platform.clock = a.game.platform.clock.addSecs(60);
    b.game->ClearAllScores();
    a.game.platform.clock = b.game.platform.clock.addSecs(5);
    QVERIFY(a.game.endRankingGame(300, QStringLiteral("Ann")));
    b.game->SaveSettings();
    const auto cleared = listOnDisk(m_path, 1);
    QCOMPARE(cleared.front(), std::make_pair(QStringLiteral("Ann"), 300));
    QCOMPARE(cleared[1], std::make_pair(QStringLiteral("Zonko Flarq"), 100));
    QVERIFY(!holds(cleared, QStringLiteral("Alice"), 500));
    // The next save of the clearing copy merges again.
    QVERIFY(a.game.endRankingGame(200, QStringLiteral("Abe")));
    b.game->SaveSettings();
    QVERIFY(holds(listOnDisk(m_path, 1), QStringLiteral("Abe"), 200));
}

void TwoCopiesTest::optionsAreTheSavingCopys()
{
    Copy a(m_path);
    Copy b(m_path);
    a.game->m_iBlockColour = 4;
    a.game->SaveSettings();
    b.game->m_iBlockColour = 5;
    b.game->SaveSettings();
    Copy reader(m_path);
    QCOMPARE(reader.game->m_iBlockColour, std::int16_t(5));
}

// Each copy writes only what it changed: A's colours and B's control
// device both stay, whichever ends last, and a key this game does not know
// (another version's option) is left as it was.
void TwoCopiesTest::anOptionOnlyTheOtherCopyChangedSurvives()
{
    Copy a(m_path);
    Copy b(m_path);
    a.game->m_iBlockColour = 4;
    a.game->ExitProgram();
    {
        platform::FileSettingsStore other(m_path);
        other.load();
        other.setValue(QStringLiteral("Keys"), QStringLiteral("Left"), QStringLiteral("A"));
        QVERIFY(other.save());
    }
    b.game->m_iControl = 2;
    b.game->ExitProgram();

    Copy reader(m_path);
    QCOMPARE(reader.game->m_iBlockColour, std::int16_t(4));
    QCOMPARE(reader.game->m_iControl, 2);
    QCOMPARE(reader.store.value(QStringLiteral("keys"), QStringLiteral("left")), QStringLiteral("A"));
}

// The volumes are written only once set: a copy that never touched them
// leaves what the other copy set, and each copy's own level is kept.
void TwoCopiesTest::eachCopysOwnVolumeSurvives()
{
    Copy a(m_path);
    Copy b(m_path);
    Copy c(m_path);
    a.game->m_iMusicVolume = 40;
    a.game->ExitProgram();
    b.game->m_iEffectsVolume = 70;
    b.game->ExitProgram();
    c.game->ExitProgram();

    Copy reader(m_path);
    QCOMPARE(reader.game->m_iMusicVolume, std::int16_t(40));
    QCOMPARE(reader.game->m_iEffectsVolume, std::int16_t(70));
}

// The box and the store's own reason, in German: a named pipe stands where
// the store belongs.
void TwoCopiesTest::aRefusedSaveIsSaidInThePlayersLanguage()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/zonkoflarq_de")));
    QCoreApplication::installTranslator(&german);
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
    Copy a(m_path);
    a.game.endRankingGame(55, QStringLiteral("Anna"));
    QCoreApplication::removeTranslator(&german);

    QCOMPARE(a.game.platform.messages.size(), std::size_t(1));
    QCOMPARE(a.game.platform.messages.front().text,
             QStringLiteral("Deine Punkte und Einstellungen konnten nicht gespeichert werden: %1: "
                            "dort steht etwas anderes als eine Datei")
                 .arg(m_path));
}

void TwoCopiesTest::twoEqualGamesInOneSecondStayTwo()
{
    Copy a(m_path);
    Copy b(m_path);
    QVERIFY(a.game.endRankingGame(55, QStringLiteral("Ann")));
    QVERIFY(b.game.endRankingGame(55, QStringLiteral("Bob")));
    a.game->SaveSettings();
    const auto list = listOnDisk(m_path, 1);
    QVERIFY(holds(list, QStringLiteral("Ann"), 55));
    QVERIFY(holds(list, QStringLiteral("Bob"), 55));
}

// While B's name box is open, A lists better games and B saves for the
// session: the window shows the merged list and the box its entry's row.
void TwoCopiesTest::anOpenNameBoxFollowsItsEntry_data()
{
    QTest::addColumn<QList<int>>("othersGames");
    QTest::addColumn<int>("rowAfter"); // 0: pushed out
    QTest::newRow("moved down two rows") << QList<int>{500, 400} << 3;
    QTest::newRow("pushed out") << QList<int>{1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009} << 0;
}

void TwoCopiesTest::anOpenNameBoxFollowsItsEntry()
{
    QFETCH(QList<int>, othersGames);
    QFETCH(int, rowAfter);
    Copy a(m_path);
    Copy b(m_path);
    QStringList shown;
    bool boxShown = true;
    int boxTop = 0;
    int rowTop = 0;
    b.game.platform.whileDialogOpen = [&](HeadlessDialog &) {
        for (int score : othersGames)
            QVERIFY(a.game.endRankingGame(score, QStringLiteral("A%1").arg(score)));
        b.game->Form_SessionSave();
        const TopTenWindow &window = b.game->LoadedFormTopTen();
        for (const auto &label : window.LabelScore)
            shown << label->text();
        boxShown = window.TextInput->isVisible();
        boxTop = window.TextInput->top();
        if (rowAfter > 0)
            rowTop = window.LabelName[std::size_t(rowAfter - 1)]->top();
    };
    b.game->m_lScore = 300;
    b.game->gameOver();
    QVERIFY(b.game.timer(&FormVorn::TimerGameOver).fire());

    QCOMPARE(b.game->CurrentPosition, std::int16_t(0));
    QStringList listed;
    for (int p = 1; p <= 10; ++p)
        listed << QString::number(b.game->m_HighScores[std::size_t(10 + p)].score);
    QCOMPARE(shown, listed);
    QCOMPARE(boxShown, rowAfter > 0);
    if (rowAfter > 0)
        QCOMPARE(boxTop, rowTop - 2);
}

void TwoCopiesTest::anUnlockedPuzzleLevelIsKept_data()
{
    QTest::addColumn<bool>("otherCopyEndsLater");
    QTest::addColumn<bool>("crashed");
    QTest::newRow("another copy ends later") << true << false;
    QTest::newRow("the copy dies after the level") << false << true;
    QTest::newRow("both, the other one ends later") << true << true;
}

// Completing level 5 unlocks level 6. Neither a copy started before it that
// ends later, nor the copy dying without its shutdown, may lock it again.
void TwoCopiesTest::anUnlockedPuzzleLevelIsKept()
{
    QFETCH(bool, otherCopyEndsLater);
    QFETCH(bool, crashed);
    auto a = std::make_unique<Copy>(m_path);
    Copy b(m_path);
    a->game.startPuzzleGame(5);
    a->game.fillAndAnnounce();
    a->game->CompleteLevel();
    QCOMPARE(a->game->m_iMaxLevelPuzzle, std::int16_t(6));
    if (!crashed)
        a->game->ExitProgram();
    a.reset();
    if (otherCopyEndsLater) {
        b.game->ExitProgram();
        QCOMPARE(b.game->m_iMaxLevelPuzzle, std::int16_t(6));
    }
    Copy reader(m_path);
    QCOMPARE(reader.game->m_iMaxLevelPuzzle, std::int16_t(6));
}

QTEST_MAIN(TwoCopiesTest)
#include "tst_two_copies.moc"
