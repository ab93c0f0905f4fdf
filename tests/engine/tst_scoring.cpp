#include "test_game.h"

#include <QtTest>

#include <vector>

class ScoringTest : public QObject
{
    Q_OBJECT

private slots:
    void theBestScoreShownFollowsAPassingScore();
    void aLevelChangeKeepsTheScoreAndShowsTheNewLevel();
    void aChainOfThreeBlastsPricesEveryBlockByItsPlace();
    void theThirtiethBlockEntersTheNextLevelOnlyWhenPackingMovesBlocks_data();
    void theThirtiethBlockEntersTheNextLevelOnlyWhenPackingMovesBlocks();
};

// Ticks until the block now falling has been replaced by the next one, and
// returns the points of every removal step on the way.
static std::vector<int> removalPricesUntilSpawn(TestGame &game)
{
    std::vector<int> prices;
    for (int i = 0; i < 2000; ++i) {
        const bool removing = game->m_iState == state::RemovalFade && game->m_iSubState == 1;
        const std::int32_t before = game->m_lScore;
        game.tick();
        if (removing)
            prices.push_back(game->m_lScore - before);
        if (game->m_iState == state::Falling && game->m_iFallRow == 1)
            break;
    }
    return prices;
}

void ScoringTest::theBestScoreShownFollowsAPassingScore()
{
    TestGame game;
    game.startOnEmptyBoard();
    game->m_lScore = 0;
    game->m_lBestScore = 12;
    game->LabelHiScore->setText(QStringLiteral("12"));

    game->AddScore(5);
    game->AddScore(5);
    QCOMPARE(game->LabelScore->text(), QStringLiteral("10"));
    QCOMPARE(game->LabelHiScore->text(), QStringLiteral("12"));
    game->AddScore(5);
    QCOMPARE(game->m_lBestScore, 15);
    QCOMPARE(game->LabelHiScore->text(), QStringLiteral("15"));
    game->AddScore(1);
    QCOMPARE(game->LabelHiScore->text(), QStringLiteral("16"));
}

void ScoringTest::aLevelChangeKeepsTheScoreAndShowsTheNewLevel()
{
    TestGame game;
    game.startOnEmptyBoard();
    game->m_bFirstTime = false;
    game->m_lScore = 321;
    game->m_iRemoved = 33;

    QVERIFY(game->SetLevel(0));
    QCOMPARE(game->m_iLevel, std::int16_t(2));
    QCOMPARE(game->m_lScore, 321);
    QCOMPARE(game->m_lLevelStartScore, 321);
    QCOMPARE(game->LabelLevel->text(), QStringLiteral("2"));
    QCOMPARE(game->m_iRemoved, std::int16_t(0));
    QCOMPARE(game->LabelBlocks->text(), QStringLiteral("0"));
    QCOMPARE(game->Timer1->interval(), 370);

    game->SetLevel(21);
    QCOMPARE(game->LabelLevel->text(), QStringLiteral("21"));
    QCOMPARE(game->Timer1->interval(), 150);
}

void ScoringTest::aChainOfThreeBlastsPricesEveryBlockByItsPlace()
{
    // First blast: row 10, upper sections of columns 1 to 3, takes out the
    // two single-section blocks of columns 2 and 3. Packing brings down
    // columns 2, 3 and 4 (a gap there); the second blast, lower sections
    // of columns 2 to 4, empties only column 4's block; packing brings
    // column 4's last block down for the third blast, upper sections of
    // columns 2 to 4, which empties all three.
    TestGame game;
    game.startOnEmptyBoard();
    game.stack(2, {0x03, 0x07});
    game.stack(3, {0x03, 0x07});
    game.stack(4, {0x05, 0x00, 0x03});
    game->m_lScore = 0;
    game.fall(1, kRows, 0x0b); // the landing block keeps its left section

    const std::vector<int> prices = removalPricesUntilSpawn(game);
    QCOMPARE(prices, (std::vector<int>{50 + 75, 100, 125 + 150 + 175}));
    QCOMPARE(game->m_lScore, 3 * 15 + 125 + 100 + 450);
    QCOMPARE(game->m_iRemoved, std::int16_t(6));
    QCOMPARE(game->m_aBoard[1][kRows], std::int16_t(0x09));
    QCOMPARE(game->m_iChain, std::int16_t(0)); // the new block starts a new chain
}

void ScoringTest::theThirtiethBlockEntersTheNextLevelOnlyWhenPackingMovesBlocks_data()
{
    QTest::addColumn<int>("removedBefore");
    QTest::addColumn<bool>("blockAbove");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("removed");

    QTest::newRow("30th block, blocks fall") << 27 << true << 2 << 0;
    QTest::newRow("31st block, blocks fall") << 28 << true << 2 << 0;
    QTest::newRow("30th block, nothing falls") << 27 << false << 1 << 30;
    QTest::newRow("29th block, blocks fall") << 26 << true << 1 << 29;
}

void ScoringTest::theThirtiethBlockEntersTheNextLevelOnlyWhenPackingMovesBlocks()
{
    QFETCH(int, removedBefore);
    QFETCH(bool, blockAbove);
    QFETCH(int, level);
    QFETCH(int, removed);

    TestGame game;
    game.startOnEmptyBoard();
    game->m_iRemoved = std::int16_t(removedBefore);
    game.stack(1, {0x03});
    game.stack(2, {0x03});
    if (blockAbove)
        game.stack(2, {0x03, 0x11});
    game.fall(3, kRows, 0x03);
    game.tick();

    // Through blast and fade to the first packing step.
    for (int i = 0; i < 100 && game->m_iState != state::Packing; ++i)
        game.tick();
    QCOMPARE(game->m_iLevel, std::int16_t(1));
    const std::int32_t score = game->m_lScore;
    game.tick();
    QCOMPARE(game->m_iLevel, std::int16_t(level));
    QCOMPARE(game->LabelLevel->text(), QString::number(level));
    QCOMPARE(game->m_iRemoved, std::int16_t(removed));
    QCOMPARE(game->LabelBlocks->text(), QString::number(removed));
    QCOMPARE(game->m_lScore, score); // a new level keeps the score
    // The level is entered before the packed board is scanned again.
    QCOMPARE(game->m_iState, blockAbove ? state::Landed : state::Falling);
}

QTEST_MAIN(ScoringTest)
#include "tst_scoring.moc"
