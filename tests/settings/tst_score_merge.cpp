/*
 * Each table row builds two high score lists, ours and theirs, merges them and compares the first
 * rows of the result. The lists differ just in the games a row names; the places below are filled
 * alike on both sides, so a failure points at the named games. The row also says which of our
 * entries is waiting for a name and when our list was cleared. The merge reports the waiting
 * entry's new place through the variable passed in, so the test checks that variable after the
 * call.
 */
#include "settings/score_date.h"
#include "settings/score_merge.h"

#include <QtTest>

#include <optional>

// The rules of merging this copy's list with the one another copy saved,
// on lists written out in a row each.

namespace {

using highscores::List;

constexpr double kDay = 40000; // a date; games a second apart differ by this
constexpr double kSecond = 1.0 / (24 * 60 * 60);

struct Game
{
    const char *name;
    std::int32_t score;
    double secondsAfter = 0; // the date, in seconds after kDay
    // Left empty, the game has no id and is matched by its score and date.
    const char *id = "";
};

// Games must be given best first, as they are stored in the order written. With one game the
// filling starts at 9, so every named score must be above 9 to keep the list sorted.
List listOf(std::initializer_list<Game> games)
{
    List list{};
    std::size_t p = 0;
    for (const Game &game : games)
        list[p++] = {QString::fromUtf8(game.name), game.score, 1, 1, kDay + game.secondsAfter * kSecond, 0,
                     QString::fromUtf8(game.id)};
    // The rest: the lists' own low entries, the same in both copies.
    for (std::int32_t score = 9; p < list.size(); --score)
        list[p++] = {QStringLiteral("Zonko Flarq"), score, 1, 1, scoredate::kListDefault, 0, QString()};
    return list;
}

// Shows names and scores but not dates or ids, so a row must give its games different names or
// scores to tell them apart. count must not exceed the list's size.
QStringList rows(const List &list, int count)
{
    QStringList shown;
    for (int p = 0; p < count; ++p)
        shown << QStringLiteral("%1 %2").arg(list[std::size_t(p)].name).arg(list[std::size_t(p)].score);
    return shown;
}

} // namespace

class ScoreMergeTest : public QObject
{
    Q_OBJECT

private slots:
    void mergedListsFollowTheRules_data();
    void mergedListsFollowTheRules();
};

// Each value streamed into a row must have exactly the type of its column, which is why the clear
// times are spelled out as std::optional<double>.
void ScoreMergeTest::mergedListsFollowTheRules_data()
{
    QTest::addColumn<List>("ours");
    QTest::addColumn<List>("theirs");
    QTest::addColumn<int>("pending"); // our entry whose name is being typed
    QTest::addColumn<std::optional<double>>("clearedAt"); // seconds after kDay
    QTest::addColumn<QStringList>("top"); // the first rows after the merge
    QTest::addColumn<int>("pendingAfter");

    const std::optional<double> never;
    QTest::newRow("their better game goes above ours")
        << listOf({{"Ann", 50, 1}}) << listOf({{"Bob", 70, 2}}) << 0 << never
        << QStringList{"Bob 70", "Ann 50", "Zonko Flarq 9"} << 0;
    QTest::newRow("a tie goes below the game already listed")
        << listOf({{"Ann", 50, 1}}) << listOf({{"Bob", 50, 2}}) << 0 << never
        << QStringList{"Ann 50", "Bob 50", "Zonko Flarq 9"} << 0;
    QTest::newRow("their tie goes below ours, above a lower one")
        << listOf({{"Ann", 50, 1}, {"Cid", 40, 3}}) << listOf({{"Bob", 50, 2}}) << 0 << never
        << QStringList{"Ann 50", "Bob 50", "Cid 40"} << 0;
    QTest::newRow("the same game once, its typed name over anon")
        << listOf({{"anon", 50, 1}}) << listOf({{"Alice", 50, 1}}) << 0 << never
        << QStringList{"Alice 50", "Zonko Flarq 9"} << 0;
    QTest::newRow("our typed name stays over their anon")
        << listOf({{"Alice", 50, 1}}) << listOf({{"anon", 50, 1}}) << 0 << never
        << QStringList{"Alice 50", "Zonko Flarq 9"} << 0;
    // Score and second agree here, which would make them one game if neither had an id.
    QTest::newRow("two equal games of one second with their own ids stay two")
        << listOf({{"Ann", 50, 1, "a1"}}) << listOf({{"Bob", 50, 1, "b2"}}) << 0 << never
        << QStringList{"Ann 50", "Bob 50", "Zonko Flarq 9"} << 0;
    QTest::newRow("one game with one id is one entry")
        << listOf({{"anon", 50, 1, "a1"}}) << listOf({{"Ann", 50, 1, "a1"}}) << 0 << never
        << QStringList{"Ann 50", "Zonko Flarq 9"} << 0;
    QTest::newRow("a game without an id matches by itself")
        << listOf({{"anon", 50, 1, "a1"}}) << listOf({{"Ann", 50, 1}}) << 0 << never
        << QStringList{"Ann 50", "Zonko Flarq 9"} << 0;
    // Places count from 1 and 0 means no entry is waiting. Bob and Cid push ours from 1 to 3; its
    // empty name leaves " 50" as the row text.
    QTest::newRow("the pending entry moves below their better games")
        << listOf({{"", 50, 5}}) << listOf({{"Bob", 70, 2}, {"Cid", 60, 3}}) << 1 << never
        << QStringList{"Bob 70", "Cid 60", " 50"} << 3;
    // Ten games from 90 down to 81 fill the list, so our 20 drops off and the place becomes 0.
    QTest::newRow("the pending entry pushed out")
        << listOf({{"", 20, 5}})
        << listOf({{"A", 90, 1}, {"B", 89, 1}, {"C", 88, 1}, {"D", 87, 1}, {"E", 86, 1},
                   {"F", 85, 1}, {"G", 84, 1}, {"H", 83, 1}, {"I", 82, 1}, {"J", 81, 1}})
        << 1 << never << QStringList{"A 90", "B 89"} << 0;
    QTest::newRow("after a Clear List only their later games come back")
        << listOf({}) << listOf({{"Old", 70, 1}, {"New", 60, 30}}) << 0 << std::optional<double>(10)
        << QStringList{"New 60", "Zonko Flarq 9"} << 0;
    // The clear at 10.4 is later than the game at 10, yet the game stays: a comparison of the
    // exact times would lose it.
    QTest::newRow("a game of the second of the clear comes back")
        << listOf({}) << listOf({{"Same", 70, 10}}) << 0 << std::optional<double>(10.4)
        << QStringList{"Same 70", "Zonko Flarq 9"} << 0;
}

void ScoreMergeTest::mergedListsFollowTheRules()
{
    QFETCH(List, ours);
    QFETCH(List, theirs);
    QFETCH(int, pending);
    QFETCH(std::optional<double>, clearedAt);
    QFETCH(QStringList, top);
    QFETCH(int, pendingAfter);

    // The merge changes this variable, so it has to be a std::int16_t of its own and not a
    // converted temporary.
    auto position = std::int16_t(pending);
    std::optional<double> cleared;
    if (clearedAt)
        cleared = kDay + *clearedAt * kSecond;
    const List merged = highscores::mergeLists(ours, theirs, position, cleared);
    QCOMPARE(rows(merged, int(top.size())), top);
    QCOMPARE(int(position), pendingAfter);
}

QTEST_GUILESS_MAIN(ScoreMergeTest)
#include "tst_score_merge.moc"
