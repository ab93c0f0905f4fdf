/*
 * Draws runs of blocks from games with given seeds and checks the flags that MakeNextBlock leaves
 * in m_iNextFlags. One test pins the exact sequence of a seed; the other counts how often bombs
 * and each number of pipe sections come up. Since the seeds are fixed, the counts repeat from run
 * to run and the tolerances do not fail by chance.
 */
#include "test_game.h"

#include <QtTest>

#include <bit>

class BlockGeneratorTest : public QObject
{
    Q_OBJECT

private slots:
    void aSeedAlwaysGivesTheSameBlocks();
    void blocksFollowTheirDistribution_data();
    void blocksFollowTheirDistribution();
};

static std::vector<int> drawBlocks(std::uint64_t seed, int count, bool allowBomb)
{
    TestGame game(seed, false);
    std::vector<int> blocks;
    for (int i = 0; i < count; ++i) {
        // The next call replaces m_iNextFlags, so it is read after each draw.
        game->MakeNextBlock(allowBomb);
        blocks.push_back(game->m_iNextFlags);
    }
    return blocks;
}

void BlockGeneratorTest::aSeedAlwaysGivesTheSameBlocks()
{
    // Pinned so that an accidental change of the generator shows at once.
    const std::vector<int> seed1 = drawBlocks(1, 12, true);
    const std::vector<int> expected = {0x13, 0x0d, 0x0b, 0x07, 0x0b, 0x1f, 0x1b, 0x1d, 0x1f, 0x19, 0x1f, 0x1f};
    QCOMPARE(seed1, expected);
    QCOMPARE(drawBlocks(24, 12, true), drawBlocks(24, 12, true));
}

void BlockGeneratorTest::blocksFollowTheirDistribution_data()
{
    QTest::addColumn<bool>("allowBomb");
    QTest::newRow("bombs allowed") << true;
    QTest::newRow("bombs excluded") << false;
}

void BlockGeneratorTest::blocksFollowTheirDistribution()
{
    QFETCH(bool, allowBomb);
    constexpr int kDraws = 120000;
    int bombs = 0;
    int bySections[5] = {};
    for (int flags : drawBlocks(7, kDraws, allowBomb)) {
        QVERIFY(flags & cell::Present);
        if (flags & cell::Bomb) {
            QCOMPARE(flags, int(cell::BombBlock)); // a bomb carries nothing else
            ++bombs;
            continue;
        }
        QCOMPARE(flags & ~(cell::Present | cell::Pipes), 0);
        ++bySections[std::popcount(unsigned(flags & cell::Pipes))];
    }
    QCOMPARE(bySections[0], 0); // never a block without sections

    // Sections are counted among ordinary blocks only. With bombs allowed, about 4000 of the
    // 120000 are bombs, and of the other 116000 about 9667 have one section, 58000 two, 38667
    // three and 9667 four.
    const double blocks = kDraws - bombs;
    if (allowBomb)
        QVERIFY(qAbs(bombs / double(kDraws) - 1.0 / 30) < 0.003);
    else
        QCOMPARE(bombs, 0);
    QVERIFY(qAbs(bySections[1] / blocks - 1.0 / 12) < 0.005);
    QVERIFY(qAbs(bySections[2] / blocks - 1.0 / 2) < 0.01);
    QVERIFY(qAbs(bySections[3] / blocks - 1.0 / 3) < 0.01);
    QVERIFY(qAbs(bySections[4] / blocks - 1.0 / 12) < 0.005);
}

QTEST_MAIN(BlockGeneratorTest)
#include "tst_block_generator.moc"
