/*
 * Drives dialogs, buttons, sliders and text boxes through the platform's own interface and through
 * the Qt widgets behind them, and checks that both sides agree. init() makes a platform with its
 * main window and one fixed dialog for each run; the tests add controls to that dialog, set
 * callbacks that count or record, and send key and mouse events to the widgets. showModal() blocks
 * until the dialog is hidden, so whatever has to happen meanwhile is queued with a zero timer
 * before the call. One data-driven test uses a TextBox with no window at all.
 */
#include "desktop/qt_platform.h"
#include "desktop/widgets/qt_button.h"
#include "desktop/widgets/qt_dialog.h"
#include "desktop/widgets/qt_slider.h"
#include "desktop/widgets/qt_text_box.h"
#include "platform/input_codes.h"
#include "scratch_store.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

// Dialog windows and their controls on Qt, as the game's handlers see them.

using namespace platform;

class TestQtDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aModalShowingReturnsWhenTheGameHidesTheDialog();
    void theCloseBoxAndEscapeAskTheGameOnceAndHide();
    void keysReachTheDialogBeforeTheFocusedControlOnce();
    void enterPressesNoButton();
    void enterPressesTheDefaultButtonOnceTheNameBoxHasItsOwn();
    void buttonsTakeDistinctAccessKeysFromTheirCaptions();
    void onlyAnEnabledButtonActs();
    void aSliderReportsKeysAndDragsAsThePlayerMovesIt();
    void typingStopsAtTheMaximumLengthAndIsReportedBack();
    void aSelectionSetByTheGameIsShownInBothKindsOfBox();
    void theClipboardGetsPlainText();
    void aDialogIsPlacedByItsFrame();
    void aModelessDialogOverAModalOneTakesInput();
    void aFixedDialogAsksForACloseButtonOnly();
    void aModelessDialogMakesNoWindowOfTheMainWindowsChildren();

    void typedCharactersReplaceTheSelectionUpToTheLimit_data();
    void typedCharactersReplaceTheSelectionUpToTheLimit();

private:
    std::unique_ptr<QtPlatform> m_platform;
    // Declared after the platform that makes it, so it is also destroyed first.
    std::unique_ptr<Dialog> m_dialog;
};

void TestQtDialogs::init()
{
    m_platform = std::make_unique<QtPlatform>(scratchStorePath());
    m_platform->showMainWindow();
    m_dialog = m_platform->createDialog(DialogFrame::Fixed);
    m_dialog->setTitle(QStringLiteral("Highscores"));
    // The placement test relies on this size.
    m_dialog->setClientSize(231, 320);
}

void TestQtDialogs::cleanup()
{
    // The dialog goes before the platform that created it.
    m_dialog.reset();
    m_platform.reset();
}

void TestQtDialogs::aModalShowingReturnsWhenTheGameHidesTheDialog()
{
    // Starts as true, so the test also fails if the timer's function never runs.
    bool mainWindowActiveMeanwhile = true;
    // Has to be queued before showModal(), whose event loop then runs it; queued afterwards,
    // nothing would ever hide the dialog.
    QTimer::singleShot(0, [&] {
        mainWindowActiveMeanwhile = m_platform->mainWindow().isActive();
        m_dialog->hide();
    });
    m_dialog->showModal();
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(!mainWindowActiveMeanwhile);
}

void TestQtDialogs::theCloseBoxAndEscapeAskTheGameOnceAndHide()
{
    int asked = 0;
    // The handler only counts. That the dialog is gone afterwards is therefore the dialog's own
    // doing.
    m_dialog->onCloseBox = [&] { ++asked; };
    auto *window = static_cast<QtDialog &>(*m_dialog).widget();

    QTimer::singleShot(0, [&] { window->close(); });
    m_dialog->showModal();
    QCOMPARE(asked, 1);
    QVERIFY(!m_dialog->isVisible());

    QTimer::singleShot(0, [&] { QTest::keyClick(window, Qt::Key_Escape); });
    m_dialog->showModal();
    // The count runs on from the first showing, so 2 means Escape asked exactly once.
    QCOMPARE(asked, 2);
    QVERIFY(!m_dialog->isVisible());
}

void TestQtDialogs::keysReachTheDialogBeforeTheFocusedControlOnce()
{
    auto box = m_platform->createTextBox(m_dialog->client(), false);
    box->setGeometry(6, 70, 96, 19);
    std::vector<int> keys;
    // Tells a handler that never saw Enter from one that found the box empty.
    QString textWhenEnterArrived = QStringLiteral("unset");
    m_dialog->onKeyDown = [&](int key, int) {
        keys.push_back(key);
        if (key == key::Enter)
            textWhenEnterArrived = box->text();
    };
    m_dialog->showModeless();
    box->setFocus();
    auto *edit = static_cast<QLineEdit *>(static_cast<QtTextBox &>(*box).widget());
    QTest::keyClicks(edit, QStringLiteral("Ab"));
    QTest::keyClick(edit, Qt::Key_Return);
    // Letter keys come as capital codes whatever the case typed, so "Ab" gives A and B. A key
    // passed on to the dialog a second time by the box would show as a double entry.
    QCOMPARE(keys, (std::vector<int>{'A', 'B', key::Enter}));
    // The letters are already in the box's text when Enter arrives, so a handler can read the
    // finished name.
    QCOMPARE(textWhenEnterArrived, QStringLiteral("Ab"));
}

void TestQtDialogs::enterPressesNoButton()
{
    auto ok = m_platform->createButton(m_dialog->client());
    ok->setCaption(QStringLiteral("OK"));
    ok->setGeometry(181, 312, 37, 24);
    int clicks = 0;
    ok->onClick = [&] { ++clicks; };
    m_dialog->showModeless();
    auto *button = static_cast<QtButton &>(*ok).widget();
    // Having the focus is not enough: without a default button, Enter neither clicks nor closes
    // the dialog.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(clicks, 0);
    QVERIFY(m_dialog->isVisible());
    // Shows that the button is wired up, so the zero above is down to the key.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks, 1);
}

void TestQtDialogs::enterPressesTheDefaultButtonOnceTheNameBoxHasItsOwn()
{
    auto box = m_platform->createTextBox(m_dialog->client(), false);
    box->setGeometry(6, 70, 96, 19);
    auto clear = m_platform->createButton(m_dialog->client());
    clear->setCaption(QStringLiteral("Clear List"));
    clear->setGeometry(6, 313, 57, 23);
    auto ok = m_platform->createButton(m_dialog->client());
    ok->setCaption(QStringLiteral("OK"));
    ok->setGeometry(181, 312, 37, 24);
    // The only difference that matters from the test before: one button is now marked as the
    // default.
    ok->setDefault(true);
    int clicks = 0;
    ok->onClick = [&] { ++clicks; };
    std::vector<int> keys;
    m_dialog->onKeyDown = [&](int key, int) { keys.push_back(key); };
    m_dialog->showModeless();

    box->setFocus();
    auto *edit = static_cast<QtTextBox &>(*box).widget();
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(keys, std::vector<int>{key::Enter}); // the game stores the name
    // Enter in the box goes to the key handler alone; if it pressed OK as well, storing the name
    // would also click the button.
    QCOMPARE(clicks, 0);
    // With the focus on another button, Enter presses the default one.
    auto *other = static_cast<QtButton &>(*clear).widget();
    other->setFocus();
    // The key goes to Clear List, but the click counted is the one on OK.
    QTest::keyClick(other, Qt::Key_Return);
    QCOMPARE(clicks, 1);
}

void TestQtDialogs::buttonsTakeDistinctAccessKeysFromTheirCaptions()
{
    std::vector<std::unique_ptr<Button>> buttons;
    for (const char *caption : {"Prev", "Next", "Close", "Copy link"}) {
        buttons.push_back(m_platform->createButton(m_dialog->client()));
        buttons.back()->setCaption(QString::fromLatin1(caption));
        // The new button is already in the list, so the tops are 30, 60, 90 and 120 and no two
        // buttons overlap.
        buttons.back()->setGeometry(150, int(30 * buttons.size()), 70, 24);
    }
    const auto keyOf = [&](std::size_t i) {
        return static_cast<QtButton &>(*buttons[i]).widget()->shortcut().toString();
    };
    // Each caption gives its first letter that is still free, in the order the captions were set.
    // Close has C by the time Copy link asks, so that one moves on to O.
    QCOMPARE(keyOf(0), QStringLiteral("Alt+P"));
    QCOMPARE(keyOf(1), QStringLiteral("Alt+N"));
    QCOMPARE(keyOf(2), QStringLiteral("Alt+C"));
    QCOMPARE(keyOf(3), QStringLiteral("Alt+O")); // C is taken
    // The access key leaves no marker in the text the widget reports.
    QCOMPARE(static_cast<QtButton &>(*buttons[3]).widget()->text(), QStringLiteral("Copy link"));

    int clicks = 0;
    buttons[1]->onClick = [&] { ++clicks; };
    m_dialog->showModeless();
    // Qt acts on shortcuts only in the active window, so the key has to wait for that.
    QVERIFY(QTest::qWaitForWindowActive(static_cast<QtDialog &>(*m_dialog).widget()));
    // The focus is on Prev, so a click on Next can only come through the access key.
    QWidget *focused = static_cast<QtButton &>(*buttons[0]).widget();
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(clicks, 1); // an access key presses the button visibly, released a moment later
}

void TestQtDialogs::onlyAnEnabledButtonActs()
{
    auto next = m_platform->createButton(m_dialog->client());
    next->setCaption(QStringLiteral("Next"));
    next->setGeometry(240, 40, 60, 24);
    int clicks = 0;
    next->onClick = [&] { ++clicks; };
    next->setEnabled(false);
    m_dialog->showModeless();
    auto *button = static_cast<QtButton &>(*next).widget();
    QVERIFY(!button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    // Disabled holds for a click made by code as well as for one by the mouse.
    next->click();
    QCOMPARE(clicks, 0);
    QCOMPARE(button->text(), QStringLiteral("Next"));
}

void TestQtDialogs::aSliderReportsKeysAndDragsAsThePlayerMovesIt()
{
    auto slider = m_platform->createSlider(m_dialog->client());
    slider->setRange(0, 100);
    slider->setSteps(1, 10);
    slider->setValue(50); // the game's own setting reports nothing
    slider->setAccessibleName(QStringLiteral("Music volume"));
    std::vector<int> moves;
    int releases = 0;
    slider->onMoved = [&](int value) { moves.push_back(value); };
    slider->onReleased = [&] { ++releases; };
    // Moving the Qt widget, rather than the Slider, stands for the player's hand.
    QSlider *widget = static_cast<QtSlider &>(*slider).widget();
    QCOMPARE(widget->accessibleName(), QStringLiteral("Music volume"));

    // A key's step has no drag to end: it is let go at once.
    QTest::keyClick(widget, Qt::Key_Right);
    QTest::keyClick(widget, Qt::Key_PageUp);
    QTest::keyClick(widget, Qt::Key_Left);
    // From 50: one step right makes 51, a page of 10 makes 61, one step left makes 60.
    QCOMPARE(moves, (std::vector<int>{51, 61, 60}));
    // One release for each of the three keys.
    QCOMPARE(releases, 3);
    QCOMPARE(slider->value(), 60);

    // A drag is heard all along and let go once.
    widget->setSliderDown(true);
    // With the slider held down, a change of value counts as part of a drag.
    widget->setValue(70);
    widget->setValue(75);
    // Still the three from the keys: moving while held must not report a release.
    QCOMPARE(releases, 3);
    widget->setSliderDown(false);
    QCOMPARE(moves.back(), 75);
    // The whole drag adds a single release to the three.
    QCOMPARE(releases, 4);
}

void TestQtDialogs::typingStopsAtTheMaximumLengthAndIsReportedBack()
{
    auto box = m_platform->createTextBox(m_dialog->client(), false);
    box->setMaxLength(12);
    m_dialog->showModeless();
    box->setFocus();
    auto *edit = static_cast<QLineEdit *>(static_cast<QtTextBox &>(*box).widget());
    // Fourteen letters against a limit of twelve: m and n are dropped.
    QTest::keyClicks(edit, QStringLiteral("abcdefghijklmn"));
    QCOMPARE(box->text(), QStringLiteral("abcdefghijkl"));
    // The cursor stands after the twelfth letter, which shows that the widget's position gets back
    // to the box too.
    QCOMPARE(box->selectionStart(), 12);
    box->setText(QStringLiteral("a name of more than twelve"));
    // The limit also cuts text set by code, here to its first twelve characters.
    QCOMPARE(box->text(), QStringLiteral("a name of mo"));
    QCOMPARE(edit->text(), box->text());
}

void TestQtDialogs::aSelectionSetByTheGameIsShownInBothKindsOfBox()
{
    const QString address = QStringLiteral("https://zonkoflarq.example.org/");
    for (bool multiLine : {false, true}) {
        auto box = m_platform->createTextBox(m_dialog->client(), multiLine);
        box->setText(address);
        box->selectAll();
        // The flag decides the widget's class, and the casts below depend on it: QPlainTextEdit
        // for several lines, QLineEdit for one.
        QWidget *widget = static_cast<QtTextBox &>(*box).widget();
        const QString shown = multiLine
            ? static_cast<QPlainTextEdit *>(widget)->textCursor().selectedText()
            : static_cast<QLineEdit *>(widget)->selectedText();
        // What the widget shows is compared first, then what the box itself reports; either could
        // be wrong alone.
        QCOMPARE(shown, address);
        QCOMPARE(box->selectedText(), address);
    }
}

void TestQtDialogs::theClipboardGetsPlainText()
{
    // The tags have to come back as ordinary characters, not be taken for formatting.
    m_platform->setClipboardText(QStringLiteral("<b>not markup</b>"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("<b>not markup</b>"));
}

void TestQtDialogs::aDialogIsPlacedByItsFrame()
{
    // The position is set before the dialog is shown and has to hold once it is up.
    m_dialog->moveTo(100, 120);
    m_dialog->showModeless();
    QCOMPARE(m_dialog->outerLeft(), 100);
    QCOMPARE(m_dialog->outerTop(), 120);
    // The outer size includes whatever frame the window system adds, so only a lower bound is
    // certain; the client width below must be exact.
    QVERIFY(m_dialog->outerWidth() >= 231);
    QVERIFY(m_dialog->outerHeight() >= 320);
    QCOMPARE(m_dialog->client().width(), 231);
}

void TestQtDialogs::typedCharactersReplaceTheSelectionUpToTheLimit_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    // Zero means no limit, as the last row shows.
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");
    QTest::newRow("into an empty box") << "" << 0 << 0 << 12 << "Zonk" << "Zonk" << 4;
    // Nothing is selected and the box is full, so text and cursor stay as they were.
    QTest::newRow("a thirteenth character is dropped")
        << "abcdefghijkl" << 12 << 0 << 12 << "m" << "abcdefghijkl" << 12;
    // bcd, the three characters from position 1, gives way to XY. The cursor lands after the new
    // text, at 1 + 2 = 3.
    QTest::newRow("over a selection") << "abcdef" << 1 << 3 << 12 << "XY" << "aXYef" << 3;
    // Ten characters leave room for two of the three typed: x and y go in, z is dropped.
    QTest::newRow("cut to the room left") << "abcdefghij" << 10 << 0 << 12 << "xyz"
                                          << "abcdefghijxy" << 12;
    QTest::newRow("no limit") << "" << 0 << 0 << 0 << QString(200, u'n') << QString(200, u'n')
                              << 200;
}

void TestQtDialogs::typedCharactersReplaceTheSelectionUpToTheLimit()
{
    QFETCH(QString, before);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, limit);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    // The plain TextBox with no parent and no widget, so the rule is tested apart from Qt's own
    // line editing.
    TextBox box(nullptr, false);
    box.setText(before);
    box.setMaxLength(limit);
    // A length of zero only places the cursor.
    box.select(start, length);
    box.type(typed);
    QCOMPARE(box.text(), after);
    QCOMPARE(box.selectionStart(), cursor);
    // Typing always leaves a bare cursor here, even in the rows where nothing fitted.
    QCOMPARE(box.selectionLength(), 0);
}

void TestQtDialogs::aModelessDialogOverAModalOneTakesInput()
{
    // As the About window's link opens the browser-error window.
    auto modeless = m_platform->createDialog(DialogFrame::Fixed);
    modeless->setClientSize(300, 100);
    auto copy = m_platform->createButton(modeless->client());
    copy->setCaption(QStringLiteral("Copy link"));
    copy->setGeometry(10, 10, 100, 24);
    int clicks = 0;
    copy->onClick = [&] { ++clicks; };
    auto *window = static_cast<QtDialog &>(*modeless).widget();
    auto *modal = static_cast<QtDialog &>(*m_dialog).widget();

    // Noted in variables and checked after showModal() returns: a failing QVERIFY inside the
    // timer's function would leave only that function, before hide(), and the modal loop would go
    // on waiting.
    bool aboveTheModal = false;
    bool modalStillUp = false;
    QTimer::singleShot(0, [&] {
        modeless->showModeless();
        // Lets the showing take effect before the window's owner is looked up and the click is
        // sent.
        QCoreApplication::processEvents();
        // The window system stacks a window over the one it belongs to.
        aboveTheModal = window->windowHandle()->transientParent() == modal->windowHandle();
        // Through the window system's path, where a modal window blocks the others.
        QWidget *button = static_cast<QtButton &>(*copy).widget();
        // The click goes to the window, not the button, so its position has to be given in the
        // window's coordinates.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          button->mapTo(window, button->rect().center()));
        QCoreApplication::processEvents();
        // Read before the hide() below, to show that the click did not close the modal dialog.
        modalStillUp = m_dialog->isVisible();
        m_dialog->hide();
    });
    m_dialog->showModal();
    QCOMPARE(clicks, 1);
    QVERIFY(aboveTheModal);
    QVERIFY(modalStillUp);
    // It takes input over the modal dialog without being modal itself.
    QVERIFY(!window->isModal());
    QVERIFY(modeless->isVisible()); // it outlives the modal window

    // Shown again with no modal window up, it belongs to the main window.
    modeless->hide();
    modeless->showModeless();
    // The owner is chosen at each showing; one kept from the first time would still be the hidden
    // modal dialog.
    QCOMPARE(window->windowHandle()->transientParent(), m_platform->window().widget().windowHandle());
}

void TestQtDialogs::aFixedDialogAsksForACloseButtonOnly()
{
    const Qt::WindowFlags flags = static_cast<QtDialog &>(*m_dialog).widget()->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    // This flag turns off the title bar's default buttons, so those not asked for stay away.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    for (Qt::WindowType asked : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                 Qt::WindowContextHelpButtonHint})
        QVERIFY(!flags.testFlag(asked));
    m_dialog->showModeless();
    const QWidget *window = static_cast<QtDialog &>(*m_dialog).widget();
    // Equal limits are what keep the player from resizing the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
}

// Native child windows would each be a window of the window system to paint,
// flush and (on Wayland) compose: the main window stays one window.
void TestQtDialogs::aModelessDialogMakesNoWindowOfTheMainWindowsChildren()
{
    m_dialog->showModeless();
    // The dialog does get a window of its own; what is checked next is that this does not spread
    // to the main window's widgets.
    QVERIFY(static_cast<QtDialog &>(*m_dialog).widget()->windowHandle());
    const QList<QWidget *> children = m_platform->window().widget().findChildren<QWidget *>();
    // With an empty list the loop would check nothing and the test would pass.
    QVERIFY(!children.isEmpty());
    for (const QWidget *child : children) {
        // Children that are windows themselves, as dialogs can be, rightly have a native window
        // and are left out.
        if (!child->isWindow())
            QVERIFY2(!child->testAttribute(Qt::WA_NativeWindow), qPrintable(child->objectName()));
    }
}

QTEST_MAIN(TestQtDialogs)
#include "tst_qt_dialogs.moc"
