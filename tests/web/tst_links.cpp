/*
 * Checks what happens when a link in the game is clicked or an address is handed to StartDoc. Each
 * test queues launch outcomes on the headless platform, triggers the link, then compares the
 * recorded openedDocuments and the state of the FormBrError window. Two of the tests are
 * table-driven: their _data slots give the rows, and Qt Test runs the test of the same name once
 * per row.
 */
#include "shell/shell_windows.h"
#include "test_game.h"
#include "web/browser_error_window.h"

#include <QtTest>

// The maker's links: which address goes out, and when the fallback window
// appears with the address ready to copy.

using platform::LaunchOutcome;

// Needed for the enum to travel through the QVariant cells of a test table. The macro has to stand
// at global scope, which is why Link gets its own line after the unnamed namespace closes.
Q_DECLARE_METATYPE(LaunchOutcome)

namespace {

enum class Link { BottomLabel, AboutWeb, AboutMail };

void click(TestGame &game, Link link)
{
    // The two About labels are reached through FormAbout, so the form has to exist before the
    // choice below dereferences it.
    if (link != Link::BottomLabel && !game->FormAbout)
        game->ShowAbout(); // made on first use; closed at once
    platform::Label &label = link == Link::BottomLabel ? *game->LabelNT
                             : link == Link::AboutWeb  ? *game->FormAbout->LabelWeb
                                                       : *game->FormAbout->LabelMail;
    // Button 1 is the left button; the right-click test sends 2 to the same handler.
    label.onMouseDown(1, 0, 2, 2);
}

const QString kWeb = QStringLiteral("https://zonkoflarq.example.org/");
const QString kMail = QStringLiteral("mailto:zonkoflarq@example.org");

} // namespace

Q_DECLARE_METATYPE(Link)

class TestLinks : public QObject
{
    Q_OBJECT

private slots:
    void eachLinkOpensItsAddress_data();
    void eachLinkOpensItsAddress();
    void onlyARightClickIsNoClick();
    void onlyTheGamesOwnAddressesAreOpened_data();
    void onlyTheGamesOwnAddressesAreOpened();
    void copyLinkPutsExactlyTheAddressOnTheClipboard();
    void twoFailuresShowOneWindowWithTheSecondAddress();
    void closeHidesTheFallbackWindowUntilTheNextFailure();
};

// The fallback window is expected in one case: a web address with NoProgram. Any other failure,
// and a mail link without a mail program, leave it hidden.
void TestLinks::eachLinkOpensItsAddress_data()
{
    QTest::addColumn<Link>("link");
    QTest::addColumn<LaunchOutcome>("outcome");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("fallbackShown");
    QTest::newRow("bottom label, browser opens")
        << Link::BottomLabel << LaunchOutcome::Started << kWeb << false;
    QTest::newRow("bottom label, no browser") << Link::BottomLabel << LaunchOutcome::NoProgram
                                              << kWeb << true;
    QTest::newRow("bottom label, other failure")
        << Link::BottomLabel << LaunchOutcome::Failed << kWeb << false;
    QTest::newRow("About web link, no browser") << Link::AboutWeb << LaunchOutcome::NoProgram
                                                << kWeb << true;
    QTest::newRow("About mail link, no mail program")
        << Link::AboutMail << LaunchOutcome::NoProgram << kMail << false;
    QTest::newRow("About mail link, other failure")
        << Link::AboutMail << LaunchOutcome::Failed << kMail << false;
}

void TestLinks::eachLinkOpensItsAddress()
{
    QFETCH(Link, link);
    QFETCH(LaunchOutcome, outcome);
    QFETCH(QString, address);
    QFETCH(bool, fallbackShown);
    TestGame game;
    // One outcome for the one launch this test expects.
    game.platform.launchOutcomes = {outcome};

    click(game, link);

    // Comparing the whole list also catches a second launch, not just a wrong address.
    QCOMPARE(game.platform.openedDocuments, std::vector<QString>{address});
    // FormBrError may still be null when no launch has called for it, so the pointer is tested
    // first and null counts as not shown.
    QCOMPARE(game->FormBrError && game->FormBrError->window->isVisible(), fallbackShown);
    if (fallbackShown) {
        BrowserErrorWindow &fallback = *game->FormBrError;
        auto &window = static_cast<HeadlessDialog &>(*fallback.window);
        QVERIFY(!window.isModal());
        QVERIFY(game.platform.window().isActive()); // the game can be played on
        QCOMPARE(window.title(), QStringLiteral("Web browser error"));
        QCOMPARE(fallback.TextURL->text(), address);
        // The address is already selected, so the player can copy it without marking it first.
        QCOMPARE(fallback.TextURL->selectedText(), address);
    }
}

void TestLinks::onlyARightClickIsNoClick()
{
    TestGame game;
    game->LabelNT->onMouseDown(2, 0, 1, 1);
    QVERIFY(game.platform.openedDocuments.empty());
}

// The web column is the kind of address the caller claims to pass. The site sent as mail and the
// mail address sent as a site are both refused, although each is accepted under its own kind.
void TestLinks::onlyTheGamesOwnAddressesAreOpened_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("web");
    QTest::addColumn<bool>("opened");
    QTest::newRow("the maker's site") << kWeb << true << true;
    QTest::newRow("a page of the maker's site over http")
        << QStringLiteral("http://zonkoflarq.example.org/help/") << true << true;
    QTest::newRow("the maker's mail") << kMail << false << true;
    QTest::newRow("another site") << QStringLiteral("https://example.com/") << true << false;
    // This row and the next two begin with the text of the maker's site up to the end of its host
    // name. A plain comparison of that prefix would let them through, so the rows hold only if the
    // whole host and port are judged.
    QTest::newRow("a look-alike host")
        << QStringLiteral("https://zonkoflarq.example.org.evil.test/") << true << false;
    QTest::newRow("a user name before the host")
        << QStringLiteral("https://zonkoflarq.example.org@evil.test/") << true << false;
    QTest::newRow("another port") << QStringLiteral("https://zonkoflarq.example.org:8080/") << true
                                  << false;
    QTest::newRow("a local file") << QStringLiteral("file:///etc/passwd") << true << false;
    QTest::newRow("a program") << QStringLiteral("/usr/bin/xterm") << true << false;
    QTest::newRow("another mail address") << QStringLiteral("mailto:someone@example.com") << false
                                          << false;
    QTest::newRow("the site as a mail address") << kWeb << false << false;
    QTest::newRow("the mail address as a site") << kMail << true << false;
    QTest::newRow("nothing") << QString() << true << false;
}

void TestLinks::onlyTheGamesOwnAddressesAreOpened()
{
    QFETCH(QString, address);
    QFETCH(bool, web);
    QFETCH(bool, opened);
    TestGame game;
    // With no program to be found, an accepted web address has to bring up the fallback window, so
    // a refusal shows twice: no launch and no window.
    game.platform.launchOutcomes = {LaunchOutcome::NoProgram};

    game->StartDoc(address, web);

    // The launch is recorded even though it fails, so an accepted address counts as 1 here.
    QCOMPARE(game.platform.openedDocuments.size(), std::size_t(opened ? 1 : 0));
    // A refused address is no browser missing: no fallback window offers it.
    QCOMPARE(game->FormBrError && game->FormBrError->window->isVisible(), opened && web);
}

void TestLinks::copyLinkPutsExactlyTheAddressOnTheClipboard()
{
    TestGame game;
    game.platform.launchOutcomes = {LaunchOutcome::NoProgram};
    click(game, Link::BottomLabel);

    game.platform.button(*game->FormBrError->window, QStringLiteral("Copy link"))->click();

    QCOMPARE(game.platform.clipboard, kWeb);
}

void TestLinks::twoFailuresShowOneWindowWithTheSecondAddress()
{
    TestGame game;
    // Two outcomes for two launches; the second failure must replace the text of the window that
    // is already open.
    game.platform.launchOutcomes = {LaunchOutcome::NoProgram, LaunchOutcome::NoProgram};
    const QString second = QStringLiteral("https://zonkoflarq.example.org/second");

    game->StartDoc(kWeb, true);
    game->StartDoc(second, true);

    QVERIFY(game->FormBrError->window->isVisible());
    QCOMPARE(game->FormBrError->TextURL->text(), second);
    QCOMPARE(game->FormBrError->TextURL->selectedText(), second);
}

void TestLinks::closeHidesTheFallbackWindowUntilTheNextFailure()
{
    TestGame game;
    // The success in the middle shows that a working launch does not bring the closed window back.
    game.platform.launchOutcomes = {LaunchOutcome::NoProgram, LaunchOutcome::Started,
                                    LaunchOutcome::NoProgram};

    click(game, Link::BottomLabel);
    // This reference is used across the later clicks, so the test relies on Close hiding the
    // dialog and not destroying it.
    platform::Dialog &window = *game->FormBrError->window;
    game.platform.button(window, QStringLiteral("Close"))->click();
    QVERIFY(!window.isVisible());
    click(game, Link::BottomLabel);
    QVERIFY(!window.isVisible());
    click(game, Link::BottomLabel);
    QVERIFY(window.isVisible());
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included at the end,
// after the class.
QTEST_MAIN(TestLinks)
#include "tst_links.moc"
