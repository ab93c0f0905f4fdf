#include "platform/input_codes.h"
#include "test_game.h"

#include <QtTest>

class EffectsTest : public QObject
{
    Q_OBJECT

private slots:
    void theCoverBlinksAndStaysHiddenWhileALaserPasses();
    void theBombFlickerCarriesItsPhaseAcrossBombs();
    void theBombFlickerEndsWhenTheBombIsGone_data();
    void theBombFlickerEndsWhenTheBombIsGone();
};

void EffectsTest::theCoverBlinksAndStaysHiddenWhileALaserPasses()
{
    TestGame game;
    game.platform.window().resizeClient(500, 600);
    const platform::Surface &cover = *game->PictureBlinkBlock;
    HeadlessTimer &blink = game.timer(&FormVorn::TimerBlinkBlock);
    game->PictureBlinkBlock->show(); // as a puzzle level starts
    blink.setEnabled(true);

    QVector<bool> seen;
    auto tick = [&] {
        if (!blink.fire())
            return false;
        seen.push_back(cover.isVisible());
        return true;
    };
    QVERIFY(tick());
    QVERIFY(tick());
    game->m_bStopBlink = true;
    QVERIFY(tick());
    QVERIFY(tick());
    game->m_bStopBlink = false;
    QVERIFY(tick());
    QVERIFY(tick());
    QCOMPARE(seen, (QVector<bool>{false, true, false, false, true, false}));

    // A laser that starts while the cover is hidden keeps it hidden.
    game->m_bStopBlink = true;
    QVERIFY(tick());
    QCOMPARE(seen.last(), false);
}

void EffectsTest::theBombFlickerCarriesItsPhaseAcrossBombs()
{
    TestGame game;
    game.platform.window().resizeClient(500, 600);
    const platform::Surface &bombTile = *game->PictureLaserBomb;
    HeadlessTimer &flicker = game.timer(&FormVorn::TimerLaserBomb);
    QVERIFY(!game->m_bBombLit);

    QVector<bool> seen;
    auto tick = [&] {
        if (!flicker.fire())
            return false;
        seen.push_back(bombTile.isVisible());
        return true;
    };
    // The first bomb falls for three ticks and lands.
    game->PictureLaserBomb->hide();
    flicker.setEnabled(true);
    QVERIFY(tick());
    QVERIFY(tick());
    QVERIFY(tick());
    flicker.setEnabled(false);
    // The next bomb starts with its tile hidden and goes on in the old phase.
    game->PictureLaserBomb->hide();
    flicker.setEnabled(true);
    QVERIFY(tick());
    QVERIFY(tick());
    QCOMPARE(seen, (QVector<bool>{false, true, false, true, false}));
}

void EffectsTest::theBombFlickerEndsWhenTheBombIsGone_data()
{
    QTest::addColumn<int>("key");
    // Turned, a bomb is a plain block; a new game has no bomb yet.
    QTest::newRow("turned") << int(platform::key::Up);
    QTest::newRow("a new game") << int(platform::key::S);
}

void EffectsTest::theBombFlickerEndsWhenTheBombIsGone()
{
    QFETCH(int, key);
    TestGame game;
    game.startOnEmptyBoard();
    game->m_iNextFlags = cell::BombBlock;
    game->m_iState = state::Spawn;
    game.tick();
    QVERIFY(game->TimerLaserBomb->isEnabled());
    QVERIFY(game.timer(&FormVorn::TimerLaserBomb).fire()); // the bomb tile shows or hides

    game.key(key);
    QVERIFY(!game->TimerLaserBomb->isEnabled());
    QVERIFY(!game->PictureLaserBomb->isVisible());
}

QTEST_MAIN(EffectsTest)
#include "tst_effects.moc"
