/*
 * Calls PlaceDialog() on a bare dialog and compares its outer corner with one worked out by hand.
 * Each test sets the main window's frame, position and size first, because the place is derived
 * from them.
 */
#include "test_game.h"

#include <QTest>

// Every dialog opens centred over the main window, just below its menu bar;
// over a maximised or full-screen game, in its middle.
class TestPlaceDialog : public QObject
{
    Q_OBJECT

private slots:
    void aDialogComesJustBelowTheMenuBarCentredOnTheWindow_data();
    void aDialogComesJustBelowTheMenuBarCentredOnTheWindow();
    void overAGameFillingTheScreenADialogComesInItsMiddle_data();
    void overAGameFillingTheScreenADialogComesInItsMiddle();
};

void TestPlaceDialog::aDialogComesJustBelowTheMenuBarCentredOnTheWindow_data()
{
    QTest::addColumn<QPoint>("windowAt");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("dialogAt");
    // Main window frame 8 x 50 (title bar, menu bar, borders); the dialog
    // has a 231 x 320 client area and a 6 x 28 frame.
    QTest::newRow("a window moved away from the corner")
        << QPoint(300, 200) << QSize(450, 550) << QPoint(300 + (458 - 237) / 2, 200 + 50);
    // Has the size of a maximised window but not the state, so the dialog still goes to the top at
    // y 50. The same size with the state set puts it in the middle in the other test.
    QTest::newRow("a maximised window") << QPoint(0, 0) << QSize(1272, 974)
                                        << QPoint((1280 - 237) / 2, 50);
    // The dialog follows the window and is not pushed back onto the screen: -100 + 110 = 10 and
    // -20 + 50 = 30.
    QTest::newRow("a window partly off the screen")
        << QPoint(-100, -20) << QSize(450, 550) << QPoint(-100 + (458 - 237) / 2, 30);
}

void TestPlaceDialog::aDialogComesJustBelowTheMenuBarCentredOnTheWindow()
{
    QFETCH(QPoint, windowAt);
    QFETCH(QSize, client);
    QFETCH(QPoint, dialogAt);
    TestGame game;
    HeadlessMainWindow &window = game.platform.window();
    window.setFrame(8, 50);
    window.moveTo(windowAt.x(), windowAt.y());
    window.resizeClient(client.width(), client.height());
    auto dialog = game.platform.createDialog(platform::DialogFrame::Fixed);
    // With its frame the dialog is 231 + 6 = 237 wide and 320 + 28 = 348 high, the numbers used in
    // the rows.
    dialog->setClientSize(231, 320);

    game->PlaceDialog(*dialog);

    QCOMPARE(QPoint(dialog->outerLeft(), dialog->outerTop()), dialogAt);
}

// Maximised, the dialog is centred in the client area below the frame: 50 + 313 = 363. In full
// screen no frame is counted, which gives 338. Both have x 521.
void TestPlaceDialog::overAGameFillingTheScreenADialogComesInItsMiddle_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QPoint>("dialogAt");
    // Screen 1280 x 1024; frame 8 x 50; the dialog 237 x 348 outside.
    QTest::newRow("maximised") << false << QPoint((1280 - 237) / 2, 50 + (974 - 348) / 2);
    QTest::newRow("full screen") << true << QPoint((1280 - 237) / 2, (1024 - 348) / 2);
}

void TestPlaceDialog::overAGameFillingTheScreenADialogComesInItsMiddle()
{
    QFETCH(bool, fullScreen);
    QFETCH(QPoint, dialogAt);
    TestGame game;
    HeadlessMainWindow &window = game.platform.window();
    window.setFrame(8, 50);
    window.moveTo(0, 0);
    if (fullScreen) {
        window.setFullScreen(true);
    } else {
        // The state alone does not give this window its size in the test, so the client area of a
        // filled screen is set by hand.
        window.setMaximizedState(true);
        window.resizeClient(1272, 974);
    }
    auto dialog = game.platform.createDialog(platform::DialogFrame::Fixed);
    dialog->setClientSize(231, 320);

    game->PlaceDialog(*dialog);

    QCOMPARE(QPoint(dialog->outerLeft(), dialog->outerTop()), dialogAt);
}

QTEST_MAIN(TestPlaceDialog)
#include "tst_place_dialog.moc"
