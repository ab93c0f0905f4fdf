/*
 * Follows the two high-score lists from a finished game to the next start: entering a list, naming
 * the entry, writing and reading the store, and failing to write it. Slots 1 to 10 hold the list
 * of mode 0, slots 11 to 20 that of mode 1, which is the mode a new TestGame has. Most games end
 * through finishGame, which opens the high-score window; hooks set on the headless platform
 * beforehand act for the player while a window is open. Another TestGame given the saved file
 * stands for the next start of the program.
 */
#include "formats/store_document.h"
#include "platform/input_codes.h"
#include "settings/clean_name.h"
#include "settings/form_top_ten.h"
#include "settings/score_date.h"
#include "test_game.h"

#include <QFile>

#include <QtTest>

namespace {

// The store's section for both lists. Its keys end in the slot number, so Score13 is the third
// score of mode 1.
const QString kScores = QStringLiteral("Scores");

// Reads ten scores by position, best first. slotOf picks the list: position 2 is slot 2 in mode 0
// and slot 12 in mode 1.
std::vector<std::int32_t> scoresOf(FormVorn &form, int gameMode)
{
    std::vector<std::int32_t> scores;
    for (int p = 1; p <= 10; ++p)
        scores.push_back(form.m_HighScores[std::size_t(highscores::slotOf(gameMode, p))].score);
    return scores;
}

// A bare brace list cannot follow << and its commas would split the arguments of QCOMPARE; wrapped
// in this call it can be used in both.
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
    // Score and levels have to be in place before gameOver, because they are what the finished
    // game is listed with.
    game->m_lScore = score;
    game->m_iGameStartLevel = startLevel;
    game->m_iLevel = endLevel;
    game->gameOver();
    // Fires the timer by hand instead of waiting. The high-score window opens and closes within
    // this call, so hooks must be set before it, and the name is settled when it returns.
    QVERIFY(game.timer(&FormVorn::TimerGameOver).fire());
}

// The store as the first run leaves it, with some values changed by hand.
QByteArray editedStore(const std::vector<std::pair<QString, QString>> &edits)
{
    TestGame first;
    first->SaveSettings();
    auto document = formats::StoreDocument::parse(first.platform.memoryStore().file);
    // The checksums are left alone on purpose: an edited entry keeps the one computed for its old
    // values, as it would after a change in a text editor.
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
    void theGoldenStoreLoadsAsListed_data();
    void theGoldenStoreLoadsAsListed();
    void namesAreCleaned_data();
    void namesAreCleaned();
    void namesAreCleanedWhenTypedAndWhenRead();
    void aListedGameIsOnDiskBeforeTheNameBoxOpens();
    void aSaveWhileClearingIsAskedKeepsTheNewGameValid();
    void aFailedSaveIsSaidOnceAndTheGamePlaysOn();
    void aSaveThatFailsAtShutdownIsSaidOnceTheGameHasStopped();
    void aSaveFailingAgainAtTheEndIsSaidAgain();
    void aSaveFailingAtAnUnattendedEndIsSaidAtTheNextStart_data();
    void aSaveFailingAtAnUnattendedEndIsSaidAtTheNextStart();
};

void HighScoresTest::anEmptyStoreGivesBothListsTheirOwnEntries()
{
    TestGame game;
    for (int slot = 1; slot <= 20; ++slot) {
        const HighScoreEntry &entry = game->m_HighScores[std::size_t(slot)];
        // Both lists start out alike. Slot 13 is position (13 - 1) % 10 + 1 = 3 and has 110 - 30 =
        // 80 points.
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
    // Position 0 means that the game does not make the list.
    QTest::addColumn<int>("position");
    QTest::addColumn<std::vector<std::int32_t>>("list");
    QTest::newRow("equal to the tenth") << 10 << 0 << listedScores({100, 90, 90, 70, 60, 50, 40, 30, 20, 10});
    QTest::newRow("one more than the tenth")
        << 11 << 10 << listedScores({100, 90, 90, 70, 60, 50, 40, 30, 20, 11});
    // The new 90 goes in at position 4, below the two already there, and the last 10 drops out.
    QTest::newRow("equal to the second and third")
        << 90 << 4 << listedScores({100, 90, 90, 90, 70, 60, 50, 40, 30, 20});
    // The largest 32-bit score still sorts above the rest.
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
    // The checksum covers the score, so a changed score needs a new one for the entry to stay
    // valid.
    game->m_HighScores[3].checksum = game->ScoreChecksum(3);
    const auto otherList = scoresOf(*game, 1);

    // Stays 0 if no window opens, which is what the row for a game that is not listed expects.
    int namePosition = 0;
    HighScoreEntry pending;
    game.platform.whileDialogOpen = [&](HeadlessDialog &) {
        // While the window waits for a name, CurrentPosition tells which entry it belongs to. It
        // serves as the slot here because in mode 0 position and slot are the same number.
        namePosition = game->CurrentPosition;
        pending = game->m_HighScores[std::size_t(namePosition)];
        // While a name is pending no other game enters.
        game->m_lFinishedScore = 1000;
        // 1000 points would change the list in each of these cases if a second game could enter
        // now.
        game->SaveScore();
        QCOMPARE(scoresOf(*game, 0), list);
    };
    finishGame(game, score);
    QCOMPARE(namePosition, position);
    QCOMPARE(scoresOf(*game, 0), list);
    QCOMPARE(scoresOf(*game, 1), otherList);
    // The status bar shows the top of the list, whether or not this game changed it.
    QCOMPARE(game->LabelHiScore->text(), QString::number(list.front()));
    if (position == 0)
        return;
    // Until the name is settled, the entry in memory has no name and a checksum of 0; both are
    // filled in when the window closes.
    QCOMPARE(pending.name, QString());
    QCOMPARE(pending.startLevel, std::int16_t(2));
    QCOMPARE(pending.endLevel, std::int16_t(5));
    QCOMPARE(scoredate::toText(pending.date), QStringLiteral("2024-03-05T14:30:15"));
    QCOMPARE(pending.checksum, 0);
}

void HighScoresTest::aNameLeftEmptyIsAnonAndStoredAtOnce()
{
    TestGame game;
    // 95 falls between the 100 and 90 of a fresh list: position 2, which is slot 12 in mode 1.
    finishGame(game, 95);
    // Back to 0 once the name is settled, so that the next game can enter.
    QCOMPARE(game->CurrentPosition, std::int16_t(0));
    const HighScoreEntry &entry = game->m_HighScores[12];
    QCOMPARE(entry.name, QStringLiteral("anon"));
    QCOMPARE(entry.checksum, game->ScoreChecksum(12));
    // On disk already: a crash later in the run cannot lose it.
    const auto document = formats::StoreDocument::parse(game.platform.memoryStore().file);
    QVERIFY(document);
    QCOMPARE(document->value(kScores, QStringLiteral("Name12")), QStringLiteral("anon"));
    QCOMPARE(document->value(kScores, QStringLiteral("Score12")), QStringLiteral("95"));

    // The count of saves shows that a SaveName with nothing pending does not even write the store.
    const int saves = game.platform.memoryStore().saves;
    game->SaveName(); // nothing pending: nothing changes
    QCOMPARE(game.platform.memoryStore().saves, saves);
}

void HighScoresTest::entriesEditedByHandAreDropped_data()
{
    using Edits = std::vector<std::pair<QString, QString>>;
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<std::vector<std::int32_t>>("puzzleList");
    // A dropped entry leaves no gap: those below it move up, and an entry of 10 points fills the
    // tenth place.
    QTest::newRow("a score raised") << Edits{{QStringLiteral("Score13"), QStringLiteral("85")}}
                                    << listedScores({100, 90, 70, 60, 50, 40, 30, 20, 10, 10});
    QTest::newRow("a start level changed")
        << Edits{{QStringLiteral("StartLevel14"), QStringLiteral("5")}}
        << listedScores({100, 90, 80, 60, 50, 40, 30, 20, 10, 10});
    // Slots 12 and 15 go, which held 90 and 60. The rest close up and two entries of 10 are added
    // at the end.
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
    // The alias keeps the comma of the pair type out of QFETCH, a macro that would take it for the
    // end of an argument.
    QFETCH(Edits, edits);
    QFETCH(std::vector<std::int32_t>, puzzleList);
    TestGame game(1, false);
    game.loadOver(editedStore(edits));
    QCOMPARE(scoresOf(*game, 1), puzzleList);
    // The edits touch slots above 10 only, so the other list has to come through unchanged.
    QCOMPARE(scoresOf(*game, 0), listedScores({100, 90, 80, 70, 60, 50, 40, 30, 20, 10}));
    // Entries that moved up or were filled in need valid checksums too, or the next load would
    // drop them.
    for (int slot = 1; slot <= 20; ++slot)
        QCOMPARE(game->m_HighScores[std::size_t(slot)].checksum, game->ScoreChecksum(std::int16_t(slot)));
}

void HighScoresTest::aNameChangedByHandStays()
{
    TestGame game(1, false);
    // The checksum does not cover the name, so this entry passes the check and keeps its 80
    // points.
    game.loadOver(editedStore({{QStringLiteral("Name3"), QStringLiteral("Cheater")}}));
    QCOMPARE(game->m_HighScores[3].name, QStringLiteral("Cheater"));
    QCOMPARE(game->m_HighScores[3].score, 80);
}

void HighScoresTest::entriesComeBackAtTheNextStart()
{
    // Quotes, an equals sign, a semicolon, a backslash and a letter outside ASCII: characters that
    // a file of key=value lines could misread unless they are written with care.
    const QString name = QStringLiteral("O'N=\"B\";\\ë");
    TestGame first;
    // 250 beats the best of a fresh list, so the game takes slot 11.
    finishGame(first, 250, 3, 8);
    first->m_HighScores[11].name = name; // not the checksum's business
    first->SaveSettings();

    TestGame next(1, false);
    // The next start sees nothing but the file, so whatever matches below went through the store.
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
        game.platform.controlsOn<platform::TextBox>(game->LoadedFormTopTen().window->client())
            .front()->type(QStringLiteral("Bo"));
        // Runs inside the hook, with the window still open and Enter not pressed, so the name has
        // to be fetched from the box itself.
        game->Form_QueryUnload(); // the program ends with the name still being typed
    };
    // 55 goes below 60, at position 6 of mode 1: slot 16.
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
    // The timer is not fired here, so the finished game is still waiting for its hand-over when
    // NewGame comes.
    game->gameOver();
    // NewGame has to list the waiting game before it resets the score to 0; the other way round
    // the 75 points would be lost.
    game->NewGame(0, false); // before the hand-over's second is up
    // The timer must be off, or it would fire in the middle of the new game and hand over a game
    // that is listed already.
    QVERIFY(!game->TimerGameOver->isEnabled());
    QCOMPARE(game->CurrentPosition, std::int16_t(0)); // no name box in the new game
    // 75 falls between 80 and 70, so it is fourth in mode 0. With no window to type in, the entry
    // is called "anon" at once.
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
    // Unloading lists the waiting game and saves it without firing the timer. 65 falls between 70
    // and 60: position 5 of mode 1, slot 15.
    game->Form_QueryUnload();

    TestGame next(1, false);
    next.loadOver(game.platform.memoryStore().file);
    QCOMPARE(next->m_HighScores[15].score, 65);
    QCOMPARE(next->m_HighScores[15].name, QStringLiteral("anon"));
}

void HighScoresTest::clearingAListLeavesTheOtherOne()
{
    TestGame game;
    // Goes to the list of mode 1, as GameMode has not been changed yet; the 300 below goes to mode
    // 0.
    finishGame(game, 500);
    game->GameMode = 0;
    finishGame(game, 300);
    // ClearAllScores empties the list of the current mode alone, so the mode is set back to the
    // list that is to go.
    game->GameMode = 1;

    game->ClearAllScores();
    QCOMPARE(scoresOf(*game, 1), listedScores({100, 90, 80, 70, 60, 50, 40, 30, 20, 10}));
    QCOMPARE(game->m_HighScores[11].name, QStringLiteral("Zonko Flarq"));
    QCOMPARE(game->m_HighScores[11].checksum, game->ScoreChecksum(11));
    QCOMPARE(game->m_HighScores[1].score, 300);
    // The status bar follows the refilled list at once: its best is 100 again, no longer 500.
    QCOMPARE(game->LabelHiScore->text(), QStringLiteral("100"));
}

void HighScoresTest::theGoldenStoreLoadsAsListed_data()
{
    QTest::addColumn<int>("gameMode");
    QTest::newRow("original game") << 0;
    QTest::newRow("puzzle game") << 1;
}

// A committed store, every value literal: a change to the checksum, to how
// dates or numbers are read, drops or changes entries players already have.
void HighScoresTest::theGoldenStoreLoadsAsListed()
{
    QFETCH(int, gameMode);
    struct Listed
    {
        const char *name;
        std::int32_t score;
        std::int16_t startLevel, endLevel;
        const char *date;
        // Signed, and negative for the entry with the largest score, so a change to a wider or an
        // unsigned type would show up here.
        std::int32_t checksum;
    };
    // Index 0 is slot 1: the first ten rows belong to mode 0, the last ten to mode 1.
    const Listed golden[20] = {
        {"Ada", 48210, 1, 9, "2023-11-02T19:04:37", 1893748},
        {"Ben Ohr", 30115, 3, 8, "2024-01-15T08:30:00", 1334198},
        {"Zoë", 22890, 1, 6, "2022-06-30T00:00:00", 1111649},
        {"anon", 15000, 5, 7, "2024-02-29T23:59:59", 866191},
        {"Kai", 9120, 2, 4, "2021-12-24T12:00:01", 681865},
        {"Lu", 5005, 1, 3, "2020-05-05T05:05:05", 555974},
        {"Mo", 777, 1, 2, "2019-07-07T07:07:07", 423108},
        {"Zonko Flarq", 40, 1, 1, "1990-01-01T00:00:00", 401439},
        {"Zonko Flarq", 30, 1, 1, "1990-01-01T00:00:00", 400819},
        {"Zonko Flarq", 20, 1, 1, "1990-01-01T00:00:00", 400199},
        {"Quinn", 2147483647, 999, 999, "2025-03-01T10:11:12", -2146902409},
        {"Rae", 123456, 12, 40, "2024-08-08T18:18:18", 4348297},
        {"Sol", 65536, 1, 25, "2023-03-03T03:03:03", 2551630},
        {"Tam", 32767, 7, 19, "2022-02-02T22:22:22", 1536318},
        {"Uma", 1000, 1, 5, "2021-01-01T00:00:01", 549433},
        {"Vic", 500, 2, 3, "2020-10-10T10:10:10", 533437},
        {"Wes", 97, 1, 2, "2018-09-09T09:09:09", 520417},
        {"Xia", 96, 1, 1, "2017-04-04T16:20:00", 523331},
        {"Yuri", 11, 1, 1, "2016-06-06T06:06:06", 518061},
        {"Zonko Flarq", 10, 1, 1, "1990-01-01T00:00:00", 517999},
    };
    QFile file(QStringLiteral(ZONKO_SOURCE_DIR "/tests/settings/golden_store.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    TestGame game(1, false);
    // The mode is put in front of the file, so the same twenty entries load in both rows and just
    // the list on display changes.
    game.loadOver("[Options]\ngameMode=" + QByteArray::number(gameMode) + "\n" + file.readAll());

    for (int slot = 1; slot <= 20; ++slot) {
        const Listed &listed = golden[slot - 1];
        const HighScoreEntry &entry = game->m_HighScores[std::size_t(slot)];
        // The literals are UTF-8, and "Zoë" would come out wrong if read as Latin-1.
        QCOMPARE(entry.name, QString::fromUtf8(listed.name));
        QCOMPARE(entry.score, listed.score);
        QCOMPARE(entry.startLevel, listed.startLevel);
        QCOMPARE(entry.endLevel, listed.endLevel);
        QCOMPARE(scoredate::toText(entry.date), QLatin1String(listed.date));
        QCOMPARE(entry.checksum, listed.checksum);
        // The stored number and a freshly computed one are both held against the literal.
        // Comparing them with each other alone would let a changed formula pass if loading also
        // rewrote the entries.
        QCOMPARE(game->ScoreChecksum(std::int16_t(slot)), listed.checksum);
    }
    QCOMPARE(game->LabelHiScore->text(), gameMode == 0 ? QStringLiteral("48210") : QStringLiteral("2147483647"));
    game->ShowTopTen(-1);
    // Index 0 is the first line of the window, which lists the scores of the current mode.
    QCOMPARE(game->LoadedFormTopTen().LabelName[0]->text(), gameMode == 0 ? QStringLiteral("Ada") : QStringLiteral("Quinn"));
}

void HighScoresTest::namesAreCleaned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kept");
    // This character lies outside the basic plane, so it takes two UTF-16 units of the twelve a
    // name may have.
    const QString emoji = QStringLiteral("\U0001F600");
    QTest::newRow("a plain name") << QStringLiteral("Ada") << QStringLiteral("Ada");
    QTest::newRow("controls, a tab and a line break")
        << QStringLiteral("A\nd\ta\x01\x7f") << QStringLiteral("Ada");
    QTest::newRow("bidi overrides, isolates and zero-width")
        << QStringLiteral("\u202Eevil\u202C\u2066x\u2069\u200B\uFEFF") << QStringLiteral("evilx");
    QTest::newRow("line and paragraph separators become spaces")
        << QStringLiteral("Ann\u2028Lee\u2029Bo") << QStringLiteral("Ann Lee Bo");
    QTest::newRow("blanks at the ends") << QStringLiteral("  Bo  ") << QStringLiteral("Bo");
    // The line separator first becomes a space and the ends are trimmed afterwards, so nothing
    // remains.
    QTest::newRow("only invisibles") << QStringLiteral("\u2028\t\u202E ") << QString();
    QTest::newRow("thirteen letters") << QStringLiteral("ABCDEFGHIJKLM") << QStringLiteral("ABCDEFGHIJKL");
    QTest::newRow("ten letters and an emoji fill twelve")
        << QStringLiteral("ABCDEFGHIJ") + emoji << QStringLiteral("ABCDEFGHIJ") + emoji;
    // 11 + 2 = 13 units. A cut after twelve would leave half of the pair, so the whole emoji goes
    // and eleven letters stay.
    QTest::newRow("eleven letters and an emoji: no half pair")
        << QStringLiteral("ABCDEFGHIJK") + emoji << QStringLiteral("ABCDEFGHIJK");
    // The accent is a character of its own here, the thirteenth. Cutting just that would turn the
    // letter into a plain e, so the two go together.
    QTest::newRow("a mark is not cut from its letter")
        << QStringLiteral("ABCDEFGHIJKe\u0301") << QStringLiteral("ABCDEFGHIJK");
    // The literal is split because a hex escape takes in as many hex digits as follow, and B is
    // one of them.
    QTest::newRow("a lone half pair") << QStringLiteral("A\xD800" "B") << QStringLiteral("AB");
    // The first twelve units end in a blank, so the ends have to be trimmed after the cut as well
    // as before it.
    QTest::newRow("a cut before blanks") << QStringLiteral("ABCDEFGHIJK   Z") << QStringLiteral("ABCDEFGHIJK");
}

void HighScoresTest::namesAreCleaned()
{
    QFETCH(QString, name);
    QFETCH(QString, kept);
    QCOMPARE(highscores::cleanName(name), kept);
}

void HighScoresTest::namesAreCleanedWhenTypedAndWhenRead()
{
    TestGame game;
    game.platform.whileDialogOpen = [&](HeadlessDialog &list) {
        auto *box = game.platform.controlsOn<platform::TextBox>(list.client()).front();
        // The override is dropped, the leading blank trimmed and the line separator turned into a
        // space, which leaves "Ann Lee".
        box->type(QStringLiteral("\u202E Ann\u2028Lee"));
        list.pressKey(platform::key::Enter);
    };
    finishGame(game, 95);
    QCOMPARE(game->m_HighScores[12].name, QStringLiteral("Ann Lee"));

    // A name put into the store by hand: a megabyte, and a line break.
    TestGame next(1, false);
    // Changing just the names keeps both entries valid, so they load and it is the cleaning that
    // shortens them. The line break vanishes without leaving a space, unlike the separators above.
    next.loadOver(editedStore({{QStringLiteral("Name1"), QString(1000000, u'x')},
                               {QStringLiteral("Name11"), QStringLiteral("two\nlines")}}));
    QCOMPARE(next->m_HighScores[1].name, QString(12, u'x'));
    QCOMPARE(next->m_HighScores[11].name, QStringLiteral("twolines"));
}

// Losing the display while the name box is open loses the name at most.
void HighScoresTest::aListedGameIsOnDiskBeforeTheNameBoxOpens()
{
    TestGame game;
    // Empty until the hook has run, so the check after the game also fails if no window ever
    // opened.
    std::optional<QString> nameOnDisk;
    game.platform.whileDialogOpen = [&](HeadlessDialog &) {
        const auto document = formats::StoreDocument::parse(game.platform.memoryStore().file);
        QVERIFY(document);
        nameOnDisk = document->value(kScores, QStringLiteral("Name12"));
        QCOMPARE(document->value(kScores, QStringLiteral("Score12")), QStringLiteral("95"));
        game.platform.controlsOn<platform::TextBox>(game->LoadedFormTopTen().window->client())
            .front()->type(QStringLiteral("Cy"));
    };
    finishGame(game, 95);
    // The game was written before the window opened, so a run that breaks off there still has the
    // score.
    QCOMPARE(nameOnDisk, QStringLiteral("anon"));
    // A crash now: the next start lists the game under its typed name.
    TestGame next(1, false);
    next.loadOver(game.platform.memoryStore().file);
    QCOMPARE(next->m_HighScores[12].name, QStringLiteral("Cy"));
    QCOMPARE(next->m_HighScores[12].score, 95);
}

// A save while "Clear List" waits for its answer (a session save, a signal)
// writes the game that was being named as a valid "anon" entry.
void HighScoresTest::aSaveWhileClearingIsAskedKeepsTheNewGameValid()
{
    TestGame game;
    QByteArray savedDuringQuestion;
    // Runs while the question is on the screen, which is inside the click below, which is itself
    // inside the hook of the high-score window.
    game.platform.whileMessageOpen = [&] {
        game->SaveSettings();
        // Copied at once because later saves replace the file. The test judges this moment,
        // whatever is written after the question is answered.
        savedDuringQuestion = game.platform.memoryStore().file;
    };
    game.platform.whileDialogOpen = [&](HeadlessDialog &list) {
        game.platform.button(list, QStringLiteral("Clear List"))->click();
    };
    finishGame(game, 95);
    TestGame next(1, false);
    next.loadOver(savedDuringQuestion);
    // The saved entry has to pass the check when loaded. Written with the checksum of 0 that a
    // pending entry has in memory, it would be dropped.
    QCOMPARE(next->m_HighScores[12].name, QStringLiteral("anon"));
    QCOMPARE(next->m_HighScores[12].score, 95);
}

void HighScoresTest::aFailedSaveIsSaidOnceAndTheGamePlaysOn()
{
    TestGame game;
    // Makes each save from here on fail; the lists in memory are not affected.
    game.platform.memoryStore().writable = false;
    finishGame(game, 95);
    // This game's save fails too, but the failure has been said once in this run and no second box
    // appears.
    finishGame(game, 96);

    QCOMPARE(game.platform.messages.size(), std::size_t(1));
    const ShownMessage &said = game.platform.messages.front();
    QCOMPARE(said.kind, ShownMessage::Kind::CriticalError);
    QCOMPARE(said.title, QStringLiteral("Zonko Flarq"));
    QCOMPARE(said.text, QStringLiteral("Your scores and options could not be saved: "
                                       "/home/player/.config/ZonkoFlarq: Permission denied"));
    // The lists stand in the window, and the game goes on.
    QCOMPARE(game->m_HighScores[12].score, 96);
    // A failed save during the run must not end the program.
    QCOMPARE(game.platform.ends, 0);
    game.startOriginalGame();
    QVERIFY(game->Timer1->isEnabled());
}

void HighScoresTest::aSaveThatFailsAtShutdownIsSaidOnceTheGameHasStopped()
{
    TestGame game;
    game.startOriginalGame();
    game.platform.memoryStore().writable = false;
    // Noted while the message is open, since by the end of ExitProgram the timers would be off in
    // any case. A box over a running game would let it play on behind.
    bool timersOff = false;
    game.platform.whileMessageOpen = [&] {
        timersOff = !game->Timer1->isEnabled() && !game->TimerPlayLevelMusicDelayed->isEnabled();
    };
    // Switched on by hand, so that finding it off later proves that the shutdown stopped it.
    game->TimerPlayLevelMusicDelayed->setEnabled(true);
    game->ExitProgram();

    QCOMPARE(game.platform.messages.size(), std::size_t(1));
    QVERIFY(game.platform.messages.front().text.startsWith(QStringLiteral("Your scores and options could not be saved: ")));
    QVERIFY(timersOff);
    // The failure delays the end by one message but does not prevent it, and the program ends
    // once.
    QCOMPARE(game.platform.ends, 1);
}

// A failure said during the run is said again by the shutdown's save: the
// games listed since are lost with it.
void HighScoresTest::aSaveFailingAgainAtTheEndIsSaidAgain()
{
    TestGame game;
    game.platform.memoryStore().writable = false;
    finishGame(game, 95);
    game->ExitProgram();
    // One message from the game's own save and one from the save at the end, which is not held
    // back by the first.
    QCOMPARE(game.platform.messages.size(), std::size_t(2));
    QCOMPARE(game.platform.messages.back().text, game.platform.messages.front().text);
}

// A signal or a logout ends the game with nobody to click a box away: the
// failure is logged, the game ends, and the next start says it.
void HighScoresTest::aSaveFailingAtAnUnattendedEndIsSaidAtTheNextStart_data()
{
    QTest::addColumn<bool>("bySession");
    QTest::newRow("a termination signal") << false;
    QTest::newRow("a logout") << true;
}

void HighScoresTest::aSaveFailingAtAnUnattendedEndIsSaidAtTheNextStart()
{
    QFETCH(bool, bySession);
    TestGame game;
    game.platform.memoryStore().writable = false;
    // Two ways to learn that nobody is there to answer. Either one has to come before the unload,
    // whose failing save then keeps quiet.
    if (bySession)
        game->Form_SessionSave();
    else
        game.platform.window().onEndRequested();
    game->Form_QueryUnload();
    QCOMPARE(game.platform.messages.size(), std::size_t(0));
    QCOMPARE(game.platform.ends, 1);

    TestGame next(1, false);
    // Each TestGame has a store of its own, so the note is carried over by hand, as the disk would
    // do between two runs.
    next.platform.memoryStore().unsavedNote = game.platform.memoryStore().unsavedNote;
    next.load();
    QCOMPARE(next.platform.messages.size(), std::size_t(1));
    QCOMPARE(next.platform.messages.front().text,
             QStringLiteral("Your scores and options could not be saved when the game ended last time: "
                            "/home/player/.config/ZonkoFlarq: Permission denied"));
    TestGame third(1, false);
    // Taken from the second game's store after it has loaded: saying the failure must have removed
    // the note, or each later start would repeat it.
    third.platform.memoryStore().unsavedNote = next.platform.memoryStore().unsavedNote;
    third.load();
    QCOMPARE(third.platform.messages.size(), std::size_t(0));
}

QTEST_MAIN(HighScoresTest)
#include "tst_high_scores.moc"
