/*
 * Opens the three help pages on a headless platform and checks their order, their ways of closing,
 * their position and the look of their text. A Show call does not return until the test's
 * whileDialogOpen callback has run, so a test that needs to act on an open page installs that
 * callback first. The callback presses buttons or notes positions, and the checks come after the
 * call has returned. HelpWalk packs such a callback together with a script of presses for the
 * navigation test, while the layout tests open a page once and then measure the labels it leaves
 * behind.
 */
#include "shell/shell_windows.h"
#include "test_game.h"

#include <QtTest>

// The three help pages: the walk along Prev and Next, the ways to close
// them, their place over the main window and the look of their lines.

namespace {

// A word of the script that names no button: HelpWalk turns it into a press of the close box
// instead of looking up a caption.
const QString kCloseBox = QStringLiteral("close box");

// The page a data row starts from; open() turns it into the matching Show call.
enum class Opened { GamePlay, KeyControl, Scoring };

// Plays the player's part: on each page shown, presses the next buttons
// of the script until the page goes away, and notes the pages' titles.
struct HelpWalk
{
    // Installs a callback that holds pointers to this object and to the game, so the walk must
    // stay where it was built for as long as pages can open.
    HelpWalk(TestGame &game, QStringList script) : m_script(std::move(script))
    {
        // Runs once for each page shown. The script is shared between those runs: with "Next",
        // "Close" the first page uses up "Next" and goes away, and the second page takes "Close".
        game.platform.whileDialogOpen = [this, &game](HeadlessDialog &page) {
            visited << page.title();
            // Once false it stays false, so a single page that is not modal, or that leaves the
            // main window active, is still seen at the end of the walk.
            modal = modal && page.isModal() && !game.platform.window().isActive();
            // A press without effect leaves the page visible, and the loop goes on to the next
            // word on the same page.
            while (page.isVisible() && !m_script.isEmpty()) {
                // The word is taken off before it is acted on, so it cannot be used a second time
                // if the press leads to another page.
                const QString action = m_script.takeFirst();
                if (action == kCloseBox)
                    page.pressCloseBox();
                else
                    game.platform.button(page, action)->click();
            }
        };
    }
    // Every press of the script was used: none was left over because a
    // page went away too early.
    bool finished() const { return m_script.isEmpty(); }
    // Titles in the order shown; a page reached twice is listed twice.
    QStringList visited;
    // Also true when no page was shown at all, so it means something only together with a check of
    // the visited titles.
    bool modal = true;

private:
    QStringList m_script;
};

// The pages are made the first time one is opened; this one is closed at once.
void makePages(TestGame &game)
{
    game->ShowScoring();
}

// There is no default case, so a compiler that warns about unhandled enum values points here when
// a page is added.
void open(TestGame &game, Opened page)
{
    switch (page) {
    case Opened::GamePlay:
        game->ShowInstructions();
        break;
    case Opened::KeyControl:
        game->ShowKeyControl();
        break;
    case Opened::Scoring:
        game->ShowScoring();
        break;
    }
}

} // namespace

// Needed before Opened can be a column of test data. It stands outside the unnamed namespace
// because the macro specialises a Qt template and has to be used at global scope.
Q_DECLARE_METATYPE(Opened)

class TestHelpPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the rows for a test by its name with "_data" added, so the two names have to
    // be changed together.
    void prevAndNextWalkThePages_data();
    void prevAndNextWalkThePages();
    void theProgramEndingWhileAPageIsOpenOpensNoOther();
    void eachPageOpensBelowTheMenuBarOfTheMainWindow_data();
    void eachPageOpensBelowTheMenuBarOfTheMainWindow();
    void headingsAreBoldWhiteAndLinesLightGrey();
    void keysStandOnTheRowOfTheirAction();
};

// The first page counts as visited though no press led to it, and the closing press adds no title.
// Five presses that all work therefore give five titles, as in the first row.
void TestHelpPages::prevAndNextWalkThePages_data()
{
    QTest::addColumn<Opened>("first");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("visited");
    const QString gamePlay = QStringLiteral("Game Play");
    const QString keys = QStringLiteral("Key Control");
    const QString scoring = QStringLiteral("Scoring");

    QTest::newRow("Next, Next, Prev, Prev, Close")
        << Opened::GamePlay << QStringList{"Next", "Next", "Prev", "Prev", "Close"}
        << QStringList{gamePlay, keys, scoring, keys, gamePlay};
    QTest::newRow("Close on Key Control") << Opened::GamePlay << QStringList{"Next", "Close"}
                                          << QStringList{gamePlay, keys};
    QTest::newRow("close box on Scoring") << Opened::GamePlay
                                          << QStringList{"Next", "Next", kCloseBox}
                                          << QStringList{gamePlay, keys, scoring};
    // Prev must do nothing here. If it closed the page, "Close" would be left in the script; if it
    // opened another, an extra title would be noted.
    QTest::newRow("Game Play has no Prev") << Opened::GamePlay << QStringList{"Prev", "Close"}
                                           << QStringList{gamePlay};
    QTest::newRow("Scoring from the menu: no Next, Prev to Key Control")
        << Opened::Scoring << QStringList{"Next", "Prev", "Close"} << QStringList{scoring, keys};
    QTest::newRow("Key Control from the menu, both ways")
        << Opened::KeyControl << QStringList{"Prev", "Next", "Next", kCloseBox}
        << QStringList{keys, gamePlay, keys, scoring};
}

void TestHelpPages::prevAndNextWalkThePages()
{
    QFETCH(Opened, first);
    QFETCH(QStringList, script);
    QFETCH(QStringList, visited);
    TestGame game;
    // Must be built before open(), which returns only after the walk is over.
    HelpWalk walk(game, script);

    open(game, first);

    QCOMPARE(walk.visited, visited);
    QVERIFY(walk.finished());
    QVERIFY(walk.modal);
    QVERIFY(game.platform.window().isActive());
    // Pages the walk never reached are looked at too. Their pointers are valid because opening one
    // page makes all three.
    for (HelpPage *page : {game->FormInstructions.get(), game->FormKeyControl.get(),
                           game->FormScoring.get()})
        QVERIFY(!page->window->isVisible());
}

void TestHelpPages::theProgramEndingWhileAPageIsOpenOpensNoOther()
{
    // The system ends the program while the player is on a page: the walk
    // stops there instead of opening the next page.
    TestGame game;
    int shown = 0;
    game.platform.whileDialogOpen = [&](HeadlessDialog &page) {
        ++shown;
        // Next is pressed and the window closed within one callback, so the wish for another page
        // is already there when the program ends. Opening that page would raise the count to 2.
        game.platform.button(page, QStringLiteral("Next"))->click();
        game.platform.window().onClose();
    };

    game->ShowInstructions();

    QCOMPARE(shown, 1);
    QCOMPARE(game.platform.ends, 1);
}

void TestHelpPages::eachPageOpensBelowTheMenuBarOfTheMainWindow_data()
{
    QTest::addColumn<Opened>("page");
    QTest::addColumn<QPoint>("windowAt");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("pageAt");
    // Main window frame 8 x 50; every page is 310 pixels wide plus a 6-pixel frame.
    for (auto [name, page] : {std::pair{"Game Play", Opened::GamePlay},
                              std::pair{"Key Control", Opened::KeyControl},
                              std::pair{"Scoring", Opened::Scoring}}) {
        // The window is 450 + 8 = 458 wide outside and the page 310 + 6 = 316, so the page starts
        // 71 pixels in, at x 371. Its top is 200 + 50 = 250, right under the window's upper frame.
        QTest::addRow("%s over a moved window", name)
            << page << QPoint(300, 200) << QSize(450, 550) << QPoint(300 + (458 - 316) / 2, 250);
        // 1272 + 8 = 1280 and 974 + 50 = 1024 fill the screen, which puts the page at x 482 and y
        // 50.
        QTest::addRow("%s over a maximised window", name)
            << page << QPoint(0, 0) << QSize(1272, 974) << QPoint((1280 - 316) / 2, 50);
    }
}

void TestHelpPages::eachPageOpensBelowTheMenuBarOfTheMainWindow()
{
    QFETCH(Opened, page);
    QFETCH(QPoint, windowAt);
    QFETCH(QSize, client);
    QFETCH(QPoint, pageAt);
    TestGame game;
    HeadlessMainWindow &window = game.platform.window();
    window.setFrame(8, 50);
    window.moveTo(windowAt.x(), windowAt.y());
    window.resizeClient(client.width(), client.height());
    // Starts at 0,0, which no row expects, so a page that never opened fails the comparison.
    QPoint shownAt;
    game.platform.whileDialogOpen = [&](HeadlessDialog &dialog) {
        shownAt = QPoint(dialog.outerLeft(), dialog.outerTop());
    };

    open(game, page);

    QCOMPARE(shownAt, pageAt);
}

void TestHelpPages::headingsAreBoldWhiteAndLinesLightGrey()
{
    TestGame game;
    makePages(game);
    const struct
    {
        HelpPage *page;
        int width, height; // client pixels
        std::vector<QString> headings;
        // Number of labels on the page, headings included.
        int lines;
    } pages[] = {
        {game->FormInstructions.get(), 310, 308,
         {"Game Play - Original game", "Game Play - Puzzle game"}, 18},
        {game->FormKeyControl.get(), 310, 136, {"Key Control"}, 15},
        {game->FormScoring.get(), 310, 121, {"Scoring"}, 7},
    };
    for (const auto &expected : pages) {
        platform::Surface &client = expected.page->window->client();
        QCOMPARE(client.width(), expected.width);
        QCOMPARE(client.height(), expected.height);
        QCOMPARE(int(expected.page->lines.size()), expected.lines);
        const auto buttons = game.platform.controlsOn<platform::Button>(client);
        for (const auto &line : expected.page->lines) {
            // A heading is known by its exact text. Any other line has to be plain and light grey,
            // so a changed heading text must be changed in the table as well.
            const bool heading = std::find(expected.headings.begin(), expected.headings.end(),
                                           line->text())
                                 != expected.headings.end();
            QCOMPARE(line->font().bold(), heading);
            QCOMPARE(line->textColour(), heading ? platform::rgb(255, 255, 255)
                                                 : platform::rgb(224, 224, 224));
            // The label's whole box is tested and not just its letters, in the client coordinates
            // the buttons use too.
            const QRect box(line->left(), line->top(), line->width(), line->height());
            QVERIFY2(QRect(0, 0, client.width(), client.height()).contains(box),
                     qPrintable(line->text()));
            for (platform::Button *button : buttons)
                QVERIFY2(!box.intersects(QRect(button->left(), button->top(), button->width(),
                                               button->height())),
                         qPrintable(line->text() + " lies under " + button->caption()));
        }
    }
}

void TestHelpPages::keysStandOnTheRowOfTheirAction()
{
    TestGame game;
    makePages(game);
    platform::Dialog &page = *game->FormKeyControl->window;
    // Listed from top to bottom as on the page; the loop below relies on this order.
    const std::pair<const char *, const char *> rows[] = {
        {"Move Left", "[Cursor LEFT]"},   {"Move Right", "[Cursor RIGHT]"},
        {"Rotate", "[Cursor UP]"},        {"Sink", "[Cursor DOWN]"},
        {"Drop", "[CONTROL] or [INSERT]"}, {"Replay level (Arcade)", "[R]"},
        {"Pause", "[P]"},
    };
    // Below any valid position, so a first row at top 0 would still pass.
    int previousTop = -1;
    for (auto [action, key] : rows) {
        platform::Label *actionLabel = game.platform.label(page, QString::fromLatin1(action));
        platform::Label *keyLabel = game.platform.label(page, QString::fromLatin1(key));
        // Checked before the pointers are used; the action's name tells which row was not found.
        QVERIFY2(actionLabel && keyLabel, action);
        QCOMPARE(keyLabel->top(), actionLabel->top());
        // The key starts beyond the right end of its action's label, so the two columns cannot
        // touch.
        QVERIFY(keyLabel->left() > actionLabel->left() + actionLabel->width());
        QVERIFY(actionLabel->top() > previousTop);
        previousTop = actionLabel->top();
    }
}

QTEST_MAIN(TestHelpPages)
#include "tst_help_pages.moc"
