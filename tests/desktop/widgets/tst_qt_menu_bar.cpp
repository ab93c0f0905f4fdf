/*
 * Runs the whole game form on a real Qt toolkit and checks its menu bar from outside: captions and
 * nesting, shortcuts, marks, and the room the bar leaves for the board. A test looks an item up by
 * its path of captions, triggers it, and compares the form's own fields with the state of the
 * QAction. Captions therefore serve as keys, ampersands included, and renaming one breaks the
 * lookups as well as the list.
 */
#include "desktop/qt_platform.h"
#include "engine/form_vorn.h"
#include "scratch_store.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTimer>
#include <QtTest>

// The game's menu bar on the real toolkit.
class TestQtMenuBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theMenuBarHoldsEveryCaptionInOrder();
    void theGameSetsTheMarksAndQtDoesNot();
    void commandsHaveNoMarkAndChoicesRadioMarks();
    void f1OpensTheGamePlayPage();
    void theBoardLiesBelowTheMenuBarAtEverySize_data();
    void theBoardLiesBelowTheMenuBarAtEverySize();

private:
    QMenuBar &menuBar() { return *m_toolkit->window().widget().menuBar(); }
    QAction *action(const QStringList &captions);

    std::unique_ptr<platform::QtPlatform> m_toolkit;
    std::unique_ptr<FormVorn> m_game;
};

namespace {

// Captions as the player sees them, a submenu's items indented under it.
void listCaptions(const QList<QAction *> &actions, const QString &indent, QStringList &into)
{
    // Depth first: an item is followed at once by its submenu's items, two spaces further in. "&1"
    // under "Start &Level" under "&Options" thus comes out with four spaces, so the flat list also
    // shows the nesting.
    for (QAction *action : actions) {
        into << indent + action->text();
        if (QMenu *menu = action->menu())
            listCaptions(menu->actions(), indent + QStringLiteral("  "), into);
    }
}

} // namespace

void TestQtMenuBar::init()
{
    // The form is built on the toolkit, so the toolkit comes first. Events are processed at the
    // end so that layout requests posted by showing the window are done before a test measures
    // anything.
    m_toolkit = std::make_unique<platform::QtPlatform>(scratchStorePath());
    m_game = std::make_unique<FormVorn>(*m_toolkit);
    m_game->Form_Load();
    m_toolkit->showMainWindow();
    QApplication::processEvents();
}

void TestQtMenuBar::cleanup()
{
    // The timer is stopped while the form still exists, and the form goes before the toolkit it
    // was built on.
    m_game->StopOldTimer();
    m_game.reset();
    m_toolkit.reset();
}

QAction *TestQtMenuBar::action(const QStringList &captions)
{
    // Goes down one menu level per caption: {"&Options", "Sound", "&Music"} searches the bar, then
    // the Options menu, then the Sound submenu. A caption missing at its level ends the search
    // with null, and of two equal captions the later one wins.
    QList<QAction *> actions = menuBar().actions();
    QAction *found = nullptr;
    for (const QString &caption : captions) {
        found = nullptr;
        for (QAction *candidate : actions) {
            if (candidate->text() == caption)
                found = candidate;
        }
        if (!found)
            return nullptr;
        if (found->menu())
            actions = found->menu()->actions();
    }
    return found;
}

void TestQtMenuBar::theMenuBarHoldsEveryCaptionInOrder()
{
    const QStringList expected = {
        "&Game",          "  &Start",      "  &Original Game", "  &Puzzle Game",
        "  &Replay level", "  &Pause",      "  &Quit Current Game", "  &Exit",
        "&Highscores",    "&Options",      "  Start &Level",   "    &1",
        "    &2",         "    &3",        "    &4",           "    &5",
        "    &6",         "    &7",        "    &8",           "    &9",
        "    1&0",        "  Block &Color", "    &Blueberry",   "    &Lime",
        "    &Kiwi",      "    &Plum",     "    &Grey",        "  &Control",
        "    &Keyboard",  "    &Mouse",    "  &Keys...",      "  Sound",          "    &Effects",
        "    &Music",     "    &Volume...", "  &Full Screen", "  Scale &Everything", "&Help",         "  &About...",      "  &Game Play...",
        "  &Key Control...", "  &Scoring...",
    };
    QStringList seen;
    listCaptions(menuBar().actions(), QString(), seen);
    QCOMPARE(seen, expected);

    // Only F1 (the Game Play page) and F11 (full screen) are shortcuts: the
    // game keys belong to the board.
    const auto all = menuBar().findChildren<QAction *>();
    // The search reaches into submenus and includes the actions that open them, so a stray
    // shortcut under the bar is noticed.
    for (const QAction *item : all) {
        const QKeySequence expected = item->text() == QStringLiteral("&Game Play...") ? QKeySequence(Qt::Key_F1)
                                      : item->text() == QStringLiteral("&Full Screen") ? QKeySequence(Qt::Key_F11)
                                                                                        : QKeySequence();
        QVERIFY2(item->shortcut() == expected, qPrintable(item->text()));
    }
}

void TestQtMenuBar::commandsHaveNoMarkAndChoicesRadioMarks()
{
    for (const QStringList &command : {QStringList{"&Game", "&Start"}, QStringList{"&Game", "&Exit"},
                                       QStringList{"&Help", "&About..."}, QStringList{"&Highscores"}})
        QVERIFY2(!action(command)->isCheckable(), qPrintable(command.join('/')));
    // On/off items are checkable but stand in no group, so choosing one again can clear it, which
    // an exclusive group would prevent.
    for (const QStringList &onOff : {QStringList{"&Game", "&Pause"}, QStringList{"&Options", "Sound", "&Music"}}) {
        QVERIFY(action(onOff)->isCheckable());
        QVERIFY(!action(onOff)->actionGroup());
    }

    // Each set of choices is one exclusive group of its own, drawn with radio marks.
    const QList<QPair<QStringList, QStringList>> groups = {
        {{"&Game"}, {"&Original Game", "&Puzzle Game"}},
        {{"&Options", "Start &Level"}, {"&1", "&2", "&3", "&4", "&5", "&6", "&7", "&8", "&9", "1&0"}},
        {{"&Options", "Block &Color"}, {"&Blueberry", "&Lime", "&Kiwi", "&Plum", "&Grey"}},
        {{"&Options", "&Control"}, {"&Keyboard", "&Mouse"}},
    };
    // Two menus sharing a group would clear each other's mark, for example a level choice removing
    // the colour's.
    QSet<QActionGroup *> seen;
    for (const auto &[menu, choices] : groups) {
        QActionGroup *shared = action(menu + QStringList{choices.first()})->actionGroup();
        QVERIFY(shared);
        QVERIFY(shared->isExclusive());
        QVERIFY(!seen.contains(shared));
        seen.insert(shared);
        // The equal count together with the loop below means the group holds these choices and
        // nothing else.
        QCOMPARE(shared->actions().size(), choices.size());
        for (const QString &choice : choices)
            QCOMPARE(action(menu + QStringList{choice})->actionGroup(), shared);
    }

    // Choosing the other device moves the one mark; the game set it, not Qt.
    QAction *mouse = action({"&Options", "&Control", "&Mouse"});
    mouse->trigger();
    // The form's field shows that the choice reached the game: Mouse, the second of the two, is
    // stored as 2.
    QCOMPARE(m_game->m_iControl, std::int32_t(2));
    QVERIFY(mouse->isChecked());
    QVERIFY(!action({"&Options", "&Control", "&Keyboard"})->isChecked());
}

void TestQtMenuBar::f1OpensTheGamePlayPage()
{
    QString opened;
    // Queued before the key is sent, because keyClick does not return while the modal page runs
    // its event loop. The timer fires inside that loop, notes the title and hides the page, which
    // ends the loop. Without a modal page the title stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        if (QWidget *page = QApplication::activeModalWidget()) {
            opened = page->windowTitle();
            page->hide();
        }
    });
    QTest::keyClick(&m_toolkit->window().widget(), Qt::Key_F1);
    QCOMPARE(opened, QStringLiteral("Game Play"));
}

void TestQtMenuBar::theGameSetsTheMarksAndQtDoesNot()
{
    QAction *replay = action({"&Game", "&Replay level"});
    QAction *quit = action({"&Game", "&Quit Current Game"});
    QVERIFY(replay && quit);
    QVERIFY(!replay->isEnabled());
    QVERIFY(!quit->isEnabled());

    QAction *plum = action({"&Options", "Block &Color", "&Plum"});
    QVERIFY(plum);
    plum->trigger();
    // Plum is the fourth colour in the menu, counted from one, hence 4.
    QCOMPARE(m_game->m_iBlockColour, std::int16_t(4));
    QVERIFY(plum->isChecked());
    plum->trigger(); // choosing it again leaves it chosen
    QVERIFY(plum->isChecked());
    QVERIFY(!action({"&Options", "Block &Color", "&Lime"})->isChecked());

    QAction *pause = action({"&Game", "&Pause"});
    pause->trigger();
    QVERIFY(m_game->m_bPaused);
    QVERIFY(pause->isChecked());
    pause->trigger();
    QVERIFY(!pause->isChecked());

    action({"&Game", "&Start"})->trigger();
    // This is the pointer from the top of the test, so the form has to change its items in place
    // and not rebuild the menu.
    QVERIFY(quit->isEnabled());
    QVERIFY(!action({"&Game", "&Puzzle Game"})->isEnabled());
}

void TestQtMenuBar::theBoardLiesBelowTheMenuBarAtEverySize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("as designed") << QSize(450, 550);
    QTest::newRow("large") << QSize(900, 1000);
    QTest::newRow("below the minimum") << QSize(200, 150);
}

void TestQtMenuBar::theBoardLiesBelowTheMenuBarAtEverySize()
{
    QFETCH(QSize, size);
    QMainWindow &window = m_toolkit->window().widget();
    window.resize(size);
    QApplication::processEvents();

    const QWidget *client = window.centralWidget();
    const int barHeight = menuBar().height();
    QVERIFY(barHeight > 0);
    // The client starts where the bar ends and takes the rest: with a bar of 22 pixels in a window
    // 550 high, that is y 22 and height 528.
    QCOMPARE(client->y(), barHeight);
    QCOMPARE(client->height(), window.height() - barHeight);
    QCOMPARE(m_toolkit->window().client().height(), client->height());

    // The minimum outer size holds, menu bar included.
    QVERIFY(m_toolkit->window().outerWidth() >= 5775 / 15);
    // The limits work out to 385 by 435 pixels, which the 200 by 150 row would miss if the window
    // did not grow again.
    QVERIFY(m_toolkit->window().outerHeight() >= 6525 / 15);
    // Board, status bar and the bottom labels all fit the client area.
    const int bottom = m_game->LabelNT->top() + m_game->LabelNT->height();
    QVERIFY(bottom <= client->height());
    QVERIFY(m_game->PictureBg->top() + m_game->PictureBg->height() < m_game->LabelNT->top());
    QVERIFY(m_game->m_iCellSize >= 2);
}

QTEST_MAIN(TestQtMenuBar)
#include "tst_qt_menu_bar.moc"
