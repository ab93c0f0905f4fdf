/*
 * Follows the game from its splash to the waiting start-up screen and on to the Game Play page of
 * a first run. The splash stands between making the game and loading it: its first event hides it,
 * loads and shows the main window and starts Timer1. Tests send keys, clicks and timer ticks by
 * hand, so nothing waits for real time. TestGame game(1, false) gives a game that is not loaded
 * yet, which the splash tests need.
 */
#include "shell/shell_windows.h"
#include "platform/input_codes.h"
#include "test_game.h"

#include <QtTest>

// From launch to the waiting start-up screen: the splash and how it ends,
// the main window's loading, and the Game Play page on the very first run.

namespace {

// The four events that end the splash.
enum class SplashEnd { Key, ClickOnLogo, ClickBesideLogo, Timer };

// Sends one event straight to its handler. It does not ask whether the splash is still visible, so
// it also serves to send late events to a splash that has already ended.
void end(SplashWindow &splash, SplashEnd how)
{
    auto &window = static_cast<HeadlessDialog &>(*splash.window);
    switch (how) {
    case SplashEnd::Key:
        window.pressKey(platform::key::Space);
        break;
    case SplashEnd::ClickOnLogo:
        splash.ImageLogo->onMouseDown(1, 0, 10, 10);
        break;
    case SplashEnd::ClickBesideLogo:
        // Uses the second mouse button, while the click on the logo uses the first.
        window.client().onMouseDown(2, 0, 0, 0);
        break;
    case SplashEnd::Timer:
        // Stands for the three seconds running out.
        static_cast<HeadlessTimer &>(*splash.Timer1).fire();
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(SplashEnd)

class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void theSplashComesCentredAndAloneFirst();
    void theSplashEndsAtTheFirstKeyClickOrTick_data();
    void theSplashEndsAtTheFirstKeyClickOrTick();
    void theSplashShownWhileTheGameIsMadeLeadsToTheSameStart();
    void theGamePlayPageOpensAfterTheIntroOnlyOnTheFirstRun_data();
    void theGamePlayPageOpensAfterTheIntroOnlyOnTheFirstRun();
    void theAboutWindowShowsTheVersionAndCloses();
};

void TestStartUp::theSplashComesCentredAndAloneFirst()
{
    TestGame game(1, false);
    game->Main();

    platform::Dialog &splash = *game->FormSplash->window;
    QVERIFY(splash.isVisible());
    QCOMPARE(QSize(splash.outerWidth(), splash.outerHeight()), QSize(348, 127));
    // Centred on the 1280 x 1024 screen: x is 466, and y is 448 because 897 / 2 is rounded down.
    QCOMPARE(QPoint(splash.outerLeft(), splash.outerTop()),
             QPoint((1280 - 348) / 2, (1024 - 127) / 2));
    QCOMPARE(game->FormSplash->Timer1->interval(), 3000);
    QVERIFY(game->FormSplash->Timer1->isEnabled());
    // Until the splash ends the main window is neither shown nor loaded.
    QVERIFY(!game.platform.window().isShown());
    QVERIFY(!game->m_bLoaded);
    // The logo on black.
    QCOMPARE(splash.client().pixel(0, 0), platform::rgb(0, 0, 0));
    QCOMPARE(game->FormSplash->ImageLogo->picture().size(), QSize(344, 128));
}

void TestStartUp::theSplashEndsAtTheFirstKeyClickOrTick_data()
{
    QTest::addColumn<SplashEnd>("first");
    QTest::newRow("a key") << SplashEnd::Key;
    QTest::newRow("a click on the logo") << SplashEnd::ClickOnLogo;
    QTest::newRow("a click beside the logo") << SplashEnd::ClickBesideLogo;
    QTest::newRow("its timer") << SplashEnd::Timer;
}

void TestStartUp::theSplashEndsAtTheFirstKeyClickOrTick()
{
    QFETCH(SplashEnd, first);
    TestGame game(1, false);
    game->Main();
    // A reference taken before the end, because the game's own pointer is empty afterwards. No
    // event loop runs in this test, so the splash is still there for the late events.
    SplashWindow &splash = *game->FormSplash;

    end(splash, first);

    QVERIFY(!splash.window->isVisible());
    QVERIFY(!splash.Timer1->isEnabled());
    QVERIFY(game.platform.window().isShown());
    QVERIFY(game->m_bLoaded);
    QCOMPARE(game->m_iState, state::StartUpScreen);
    QVERIFY(game->Timer1->isEnabled());
    // The game lets go of the splash; the toolkit destroys it after the handler.
    QVERIFY(!game->FormSplash);

    // A second event finds the splash gone: the window is not loaded again.
    game->m_lScore = 77;
    for (SplashEnd later : {SplashEnd::Key, SplashEnd::ClickOnLogo, SplashEnd::Timer})
        end(splash, later);
    // 77 is a mark left on the running game; it must still be there after the late events.
    QCOMPARE(game->m_lScore, 77);
}

void TestStartUp::theSplashShownWhileTheGameIsMadeLeadsToTheSameStart()
{
    HeadlessPlatform toolkit(1);
    // The SplashFirst tag makes the constructor itself show the splash, so there is no call of
    // Main() here.
    FormVorn game(toolkit, FormVorn::SplashFirst{});

    platform::Dialog &splash = *game.FormSplash->window;
    QVERIFY(splash.isVisible());
    QCOMPARE(QPoint(splash.outerLeft(), splash.outerTop()),
             QPoint((1280 - 348) / 2, (1024 - 127) / 2));
    QVERIFY(game.FormSplash->Timer1->isEnabled());
    QVERIFY(!toolkit.window().isShown());
    QVERIFY(!game.m_bLoaded);
    // Everything else is made before the first event can end the splash,
    // but the dialogs, which are made the first time they are needed.
    QVERIFY(game.PictureBg && game.Timer1);
    QVERIFY(!game.FormAbout && !game.FormInstructions && !game.FormBrError);
    const platform::ImageView &logo = *game.FormSplash->ImageLogo;
    QCOMPARE(logo.picture().size(), QSize(344, 128));
    // The logo's place is relative to the splash's client area, not to the screen.
    QCOMPARE(QPoint(logo.left(), logo.top()),
             QPoint((splash.client().width() - 344) / 2, (splash.client().height() - 128) / 2));

    static_cast<HeadlessDialog &>(splash).pressKey(platform::key::Space);

    QVERIFY(!splash.isVisible());
    QVERIFY(toolkit.window().isShown());
    QVERIFY(game.m_bLoaded);
    QCOMPARE(game.m_iState, state::StartUpScreen);
    QVERIFY(game.Timer1->isEnabled());
    // Opening the About window after the splash shows that a dialog made on demand works on this
    // path as well.
    game.ShowAbout();
    QCOMPARE(game.FormAbout->LabelVersion->text(), QStringLiteral("Zonko Flarq v1.03"));
}

void TestStartUp::theGamePlayPageOpensAfterTheIntroOnlyOnTheFirstRun_data()
{
    QTest::addColumn<bool>("firstRun");
    QTest::newRow("first run") << true;
    QTest::newRow("a later run") << false;
}

void TestStartUp::theGamePlayPageOpensAfterTheIntroOnlyOnTheFirstRun()
{
    QFETCH(bool, firstRun);
    TestGame game;
    // Set after loading and before the intro timer fires, so the row's value is the one that
    // counts.
    game->m_bFirstTime = firstRun;
    QStringList opened;
    game.platform.whileDialogOpen = [&](HeadlessDialog &page) { opened << page.title(); };

    // The start-up screen plays out; then the intro waits half a second.
    for (int i = 0; i < 500 && game->Timer1->isEnabled(); ++i)
        game.tick();
    QVERIFY(game->TimerPlayIntroMusicDelayed->isEnabled());
    // Starting the delay must not open the page yet; only the timer's tick may.
    QVERIFY(opened.isEmpty());
    game.timer(&FormVorn::TimerPlayIntroMusicDelayed).fire();

    // Comparing the whole list also catches a page that opens twice.
    QCOMPARE(opened, firstRun ? QStringList{QStringLiteral("Game Play")} : QStringList{});
    QVERIFY(!game->TimerPlayIntroMusicDelayed->isEnabled());
}

void TestStartUp::theAboutWindowShowsTheVersionAndCloses()
{
    TestGame game;
    QString title, version;
    bool closed = false;
    game.platform.whileDialogOpen = [&](HeadlessDialog &about) {
        title = about.title();
        // Read while the window is open, from the form that ShowAbout() made for this call.
        version = game->FormAbout->LabelVersion->text();
        game.platform.button(about, QStringLiteral("Close"))->click();
        closed = !about.isVisible();
    };

    game->ShowAbout();

    QCOMPARE(title, QStringLiteral("About Zonko Flarq v1.03"));
    QCOMPARE(version, QStringLiteral("Zonko Flarq v1.03"));
    // Stays false if the callback never ran, so this also shows that the window opened.
    QVERIFY(closed);
}

QTEST_MAIN(TestStartUp)
#include "tst_start_up.moc"
