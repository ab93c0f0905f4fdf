#include "platform/store_document.h"
#include "settings/score_date.h"
#include "test_game.h"

#include <QtTest>

namespace {

const QString kScores = QStringLiteral("Scores");

std::vector<std::int32_t> scoresOf(FormVorn &form, int gameMode)
{
    std::vector<std::int32_t> scores;
    for (int p = 1; p <= 10; ++p)
        scores.push_back(form.m_HighScores[std::size_t(highscores::slotOf(gameMode, p))].score);
    return scores;
}

std::vector<std::int32_t> listedScores(std::initializer_list<std::int32_t> scores)
{
    return scores;
}

// Ends a game with this score, levels and all, and hands it to the list a
// second later. The high-score window that opens for a listed game is left
// at once through its close box unless the test says what the player does.
void finishGame(TestGame &game, std::int32_t score, std::int16_t startLevel = 2,
                std::int16_t endLevel = 5)
{
    game->m_lScore = score;
    game->m_iGameStartLevel = startLevel;
    game->m_iLevel = endLevel;
    game->gameOver();
    QVERIFY(game.timer(&FormVorn::TimerGameOver).fire());
}

// The store as the first run leaves it, with some values changed by hand.
QByteArray editedStore(const std::vector<std::pair<QString, QString>> &edits)
{
    TestGame first;
    first->SaveSettings();
    auto document = platform::StoreDocument::parse(first.platform.memoryStore().file);
    for (const auto &[key, value] : edits)
        document->setValue(kScores, key, value);
    return document->toBytes();
}

} // namespace

class HighScoresTest : public QObject
{
    Q_OBJECT

private slots:
    void anEmptyStoreGivesBothListsTheirOwnEntries();
    void aGameEntersBelowEqualScores_data();
    void aGameEntersBelowEqualScores();
    void aNameLeftEmptyIsAnonAndStoredAtOnce();
    void entriesEditedByHandAreDropped_data();
    void entriesEditedByHandAreDropped();
    void aNameChangedByHandStays();
    void entriesComeBackAtTheNextStart();
    void aPendingNameIsStoredAtShutdown();
    void aNewGameWithinASecondOfGameOverListsTheFinishedGame();
    void anExitWithinASecondOfGameOverListsTheFinishedGame();
    void clearingAListLeavesTheOtherOne();
};

void HighScoresTest::anEmptyStoreGivesBothListsTheirOwnEntries()
{
    TestGame game;
    for (int slot = 1; slot <= 20; ++slot) {
        const HighScoreEntry &entry = game->m_HighScores[std::size_t(slot)];
        const int position = (slot - 1) % 10 + 1;
        QCOMPARE(entry.name, QStringLiteral("Zonko Flarq"));
        QCOMPARE(entry.score, 110 - 10 * position);
        QCOMPARE(entry.startLevel, std::int16_t(1));
        QCOMPARE(entry.endLevel, std::int16_t(1));
        QCOMPARE(scoredate::toText(entry.date), QStringLiteral("1990-01-01T00:00:00"));
        QCOMPARE(entry.checksum, game->ScoreChecksum(std::int16_t(slot)));
    }
    // The two lists check differently: an entry cannot be moved to the other list.
    QVERIFY(game->ScoreChecksum(1) != game->ScoreChecksum(11));
}

void HighScoresTest::aGameEntersBelowEqualScores_data()
{
    QTest::addColumn<std::int32_t>("score");
    QTest::addColumn<int>("position");
    QTest::addColumn<std::vector<std::int32_t>>("list");
    QTest::newRow("equal to the tenth") << 10 << 0 << listedScores({100, 90, 90, 70, 60, 50, 40, 30, 20, 10});
    QTest::newRow("one more than the tenth")
        << 11 << 10 << listedScores({100, 90, 90, 70, 60, 50, 40, 30, 20, 11});
    QTest::newRow("equal to the second and third")
        << 90 << 4 << listedScores({100, 90, 90, 90, 70, 60, 50, 40, 30, 20});
    QTest::newRow("best of all") << 2147483647 << 1
                                 << listedScores({2147483647, 100, 90, 90, 70, 60, 50, 40, 30, 20});
}

void HighScoresTest::aGameEntersBelowEqualScores()
{
    QFETCH(std::int32_t, score);
    QFETCH(int, position);
    QFETCH(std::vector<std::int32_t>, list);
    TestGame game;
    game->GameMode = 0;
    game->m_HighScores[3].score = 90; // the list's second and third entries are equal
    game->m_HighScores[3].checksum = game->ScoreChecksum(3);
    const auto otherList = scoresOf(*game, 1);

    int namePosition = 0;
    HighScoreEntry pending;
    game.platform.whileDialogOpen = [&](HeadlessDialog &) {
        namePosition = game->CurrentPosition;
        pending = game->m_HighScores[std::size_t(namePosition)];
        // While a name is pending no other game enters.
        game->m_lFinishedScore = 1000;
        game->SaveScore();
        QCOMPARE(scoresOf(*game, 0), list);
    };
    finishGame(game, score);
    QCOMPARE(namePosition, position);
    QCOMPARE(scoresOf(*game, 0), list);
    QCOMPARE(scoresOf(*game, 1), otherList);
    QCOMPARE(game->LabelHiScore->text(), QString::number(list.front()));
    if (position == 0)
        return;
    QCOMPARE(pending.name, QString());
    QCOMPARE(pending.startLevel, std::int16_t(2));
    QCOMPARE(pending.endLevel, std::int16_t(5));
    QCOMPARE(scoredate::toText(pending.date), QStringLiteral("2024-03-05T14:30:15"));
    QCOMPARE(pending.checksum, 0);
}

void HighScoresTest::aNameLeftEmptyIsAnonAndStoredAtOnce()
{
    TestGame game;
    finishGame(game, 95);
    QCOMPARE(game->CurrentPosition, std::int16_t(0));
    const HighScoreEntry &entry = game->m_HighScores[12];
    QCOMPARE(entry.name, QStringLiteral("anon"));
    QCOMPARE(entry.checksum, game->ScoreChecksum(12));
    // On disk already: a crash later in the run cannot lose it.
    const auto document = platform::StoreDocument::parse(game.platform.memoryStore().file);
    QVERIFY(document);
    QCOMPARE(document->value(kScores, QStringLiteral("Name12")), QStringLiteral("anon"));
    QCOMPARE(document->value(kScores, QStringLiteral("Score12")), QStringLiteral("95"));

    game->SaveName(); // nothing pending: nothing changes
    QCOMPARE(game.platform.memoryStore().saves, 1);
}

void HighScoresTest::entriesEditedByHandAreDropped_data()
{
    using Edits = std::vector<std::pair<QString, QString>>;
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<std::vector<std::int32_t>>("puzzleList");
    QTest::newRow("a score raised") << Edits{{QStringLiteral("Score13"), QStringLiteral("85")}}
                                    << listedScores({100, 90, 70, 60, 50, 40, 30, 20, 10, 10});
    QTest::newRow("a start level changed")
        << Edits{{QStringLiteral("StartLevel14"), QStringLiteral("5")}}
        << listedScores({100, 90, 80, 60, 50, 40, 30, 20, 10, 10});
    QTest::newRow("two entries") << Edits{{QStringLiteral("Score12"), QStringLiteral("95")},
                                          {QStringLiteral("EndLevel15"), QStringLiteral("9")}}
                                 << listedScores({100, 80, 70, 50, 40, 30, 20, 10, 10, 10});
    // A checksum that is no number reads as absent, and an absent one as right.
    QTest::newRow("a score and a checksum that is no number")
        << Edits{{QStringLiteral("Score20"), QStringLiteral("15")},
                 {QStringLiteral("ChkSum20"), QStringLiteral("garbage")}}
        << listedScores({100, 90, 80, 70, 60, 50, 40, 30, 20, 15});
}

void HighScoresTest::entriesEditedByHandAreDropped()
{
    using Edits = std::vector<std::pair<QString, QString>>;
    QFETCH(Edits, edits);
    QFETCH(std::vector<std::int32_t>, puzzleList);
    TestGame game(1, false);
    game.loadOver(editedStore(edits));
    QCOMPARE(scoresOf(*game, 1), puzzleList);
    QCOMPARE(scoresOf(*game, 0), listedScores({100, 90, 80, 70, 60, 50, 40, 30, 20, 10}));
    for (int slot = 1; slot <= 20; ++slot)
        QCOMPARE(game->m_HighScores[std::size_t(slot)].checksum, game->ScoreChecksum(std::int16_t(slot)));
}

void HighScoresTest::aNameChangedByHandStays()
{
    TestGame game(1, false);
    game.loadOver(editedStore({{QStringLiteral("Name3"), QStringLiteral("Cheater")}}));
    QCOMPARE(game->m_HighScores[3].name, QStringLiteral("Cheater"));
    QCOMPARE(game->m_HighScores[3].score, 80);
}

void HighScoresTest::entriesComeBackAtTheNextStart()
{
    const QString name = QStringLiteral("O'Neil = \"Bob\" [x]; 100%\\\nZoë 名前 ") + QString(200, u'x');
    TestGame first;
    finishGame(first, 250, 3, 8);
    first->m_HighScores[11].name = name; // names are not checked
    first->SaveSettings();

    TestGame next(1, false);
    next.loadOver(first.platform.memoryStore().file);
    const HighScoreEntry &entry = next->m_HighScores[11];
    QCOMPARE(entry.name, name);
    QCOMPARE(entry.score, 250);
    QCOMPARE(entry.startLevel, std::int16_t(3));
    QCOMPARE(entry.endLevel, std::int16_t(8));
    QCOMPARE(entry.date, first->m_HighScores[11].date);
    QCOMPARE(scoredate::toText(entry.date), QStringLiteral("2024-03-05T14:30:15"));
    // The status bar shows the listed best from the start.
    QCOMPARE(next->LabelHiScore->text(), QStringLiteral("250"));
}

void HighScoresTest::aPendingNameIsStoredAtShutdown()
{
    TestGame game;
    game.platform.whileDialogOpen = [&](HeadlessDialog &) {
        game.platform.controlsOn<platform::TextBox>(game->FormTopTen->window->client())
            .front()->type(QStringLiteral("Bo"));
        game->Form_QueryUnload(); // the program ends with the name still being typed
    };
    finishGame(game, 55);

    TestGame next(1, false);
    next.loadOver(game.platform.memoryStore().file);
    QCOMPARE(next->m_HighScores[16].name, QStringLiteral("Bo"));
    QCOMPARE(next->m_HighScores[16].score, 55);
}

void HighScoresTest::aNewGameWithinASecondOfGameOverListsTheFinishedGame()
{
    TestGame game;
    game->GameMode = 0;
    game->m_lScore = 75;
    game->m_iGameStartLevel = 1;
    game->m_iLevel = 4;
    game->gameOver();
    game->NewGame(0, false); // before the hand-over's second is up
    QVERIFY(!game->TimerGameOver->isEnabled());
    QCOMPARE(game->CurrentPosition, std::int16_t(0)); // no name box in the new game
    const HighScoreEntry &entry = game->m_HighScores[4];
    QCOMPARE(entry.score, 75);
    QCOMPARE(entry.endLevel, std::int16_t(4));
    QCOMPARE(entry.name, QStringLiteral("anon"));
    QCOMPARE(entry.checksum, game->ScoreChecksum(4));
    QCOMPARE(game->m_lScore, 0);
    QCOMPARE(game->m_iState, state::Spawn);
}

void HighScoresTest::anExitWithinASecondOfGameOverListsTheFinishedGame()
{
    TestGame game;
    game->m_lScore = 65;
    game->gameOver();
    game->Form_QueryUnload();

    TestGame next(1, false);
    next.loadOver(game.platform.memoryStore().file);
    QCOMPARE(next->m_HighScores[15].score, 65);
    QCOMPARE(next->m_HighScores[15].name, QStringLiteral("anon"));
}

void HighScoresTest::clearingAListLeavesTheOtherOne()
{
    TestGame game;
    finishGame(game, 500);
    game->GameMode = 0;
    finishGame(game, 300);
    game->GameMode = 1;

    game->ClearAllScores();
    QCOMPARE(scoresOf(*game, 1), listedScores({100, 90, 80, 70, 60, 50, 40, 30, 20, 10}));
    QCOMPARE(game->m_HighScores[11].name, QStringLiteral("Zonko Flarq"));
    QCOMPARE(game->m_HighScores[11].checksum, game->ScoreChecksum(11));
    QCOMPARE(game->m_HighScores[1].score, 300);
    QCOMPARE(game->LabelHiScore->text(), QStringLiteral("100"));
}

QTEST_MAIN(HighScoresTest)
#include "tst_high_scores.moc"
