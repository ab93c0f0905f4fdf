/*
 * Checks where ShowMessage puts its panel over the board, what the panel shows and when it goes
 * away. A test builds a fresh TestGame, sizes the window through layOutBoard so that the expected
 * rectangles can be literal pixels, shows one or more captions and reads geometry, visibility or
 * pixels back from the controls. The caption picks the form: a text goes to LabelMessage, "vorn"
 * shows the logo in ImageMessage, and an empty caption hides the panel. A text left in the label
 * still decides the size of a logo panel shown after it, so ClearMessageText comes first where the
 * logo's own size matters.
 */
#include "test_game.h"

#include <QtTest>

using platform::rgb;

// A 294 × 420 board: the panel centres in its upper 252 pixels.
static void layOutBoard(TestGame &game)
{
    // Asks for a raw board height of 429, which rounding the cells brings down to 420. The label's
    // height is added so that the board's share of the window does not depend on it.
    game.platform.window().resizeClient(800, 429 + 44 + game->LabelNT->height());
    QCOMPARE(QSize(game->PictureBg->width(), game->PictureBg->height()), QSize(294, 420));
}

// One QRect lets a single QCOMPARE check the whole place and print it when it differs.
static QRect geometry(const platform::Control &control)
{
    return QRect(control.left(), control.top(), control.width(), control.height());
}

class MessageOverlayTest : public QObject
{
    Q_OBJECT

private slots:
    void aTextGetsAPanelCentredInTheUpperPartOfTheBoard_data();
    void aTextGetsAPanelCentredInTheUpperPartOfTheBoard();
    void theLogoGetsAPanelOfItsOwnSize();
    void theLogoAfterAnUnclearedTextIsSizedToTheHiddenLabel();
    void theEmptyCaptionHidesThePanel_data();
    void theEmptyCaptionHidesThePanel();
    void aResizeLaysThePanelOutAgainstTheBoardBeforeItsCellsAreRounded();
};

void MessageOverlayTest::aTextGetsAPanelCentredInTheUpperPartOfTheBoard_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<QRect>("panel");

    // The label plus 8 pixels all round, centred across the 294-pixel board,
    // its middle at 30 % of the 420-pixel height.
    QTest::newRow("one line") << QStringLiteral("Paused") << 21 << QRect(89, 102, 116, 47);
    // Both coordinates fall on a half here: (294 - 175) / 2 = 59.5 gives 60 and 126 - 73 / 2 =
    // 89.5 gives 90, while the row above turns 102.5 into 102. Halves go to the even number.
    QTest::newRow("level announced") << QStringLiteral("Level 2\r\n\r\nPress Enter to Start") << 13
                                     << QRect(60, 90, 175, 73);
    QTest::newRow("level completed")
        << QStringLiteral("Level Completed\r\n\r\n\r\nClick Mouse") << 13 << QRect(71, 80, 152, 92);
    // Wider than the board: a negative left, and the board clips the panel.
    QTest::newRow("wider than the board")
        << QStringLiteral("Remove the blinking block, then remove it again") << 21 << QRect(-182, 102, 658, 47);
}

void MessageOverlayTest::aTextGetsAPanelCentredInTheUpperPartOfTheBoard()
{
    QFETCH(QString, caption);
    QFETCH(int, fontSize);
    QFETCH(QRect, panel);
    TestGame game;
    layOutBoard(game);
    game->ShowMessage(caption, std::int16_t(fontSize));

    const platform::Label &label = *game->LabelMessage;
    const platform::Surface &shown = *game->PictureMessage;
    QVERIFY(shown.isVisible());
    QVERIFY(label.isVisible());
    QVERIFY(!game->ImageMessage->isVisible());
    QCOMPARE(label.text(), caption);
    QCOMPARE(label.font().pointSizeF(), double(fontSize));
    QCOMPARE(QPoint(label.left(), label.top()), QPoint(8, 8));
    QCOMPARE(geometry(shown), panel);

    // A (48, 48, 48) border around the panel's (24, 24, 24).
    const int right = shown.width() - 1;
    const int bottom = shown.height() - 1;
    for (QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        QCOMPARE(shown.pixel(corner.x(), corner.y()), rgb(48, 48, 48));
    // The fill begins one pixel in from the corner, so the border is one pixel thick.
    QCOMPARE(shown.pixel(1, 1), rgb(24, 24, 24));
    QCOMPARE(shown.pixel(right - 1, bottom - 1), rgb(24, 24, 24));
}

void MessageOverlayTest::theLogoGetsAPanelOfItsOwnSize()
{
    TestGame game;
    layOutBoard(game);
    game->ClearMessageText();
    game->ShowMessage(QStringLiteral("vorn"), 21);

    const platform::ImageView &image = *game->ImageMessage;
    QVERIFY(image.isVisible());
    QVERIFY(!game->LabelMessage->isVisible());
    QCOMPARE(image.picture(), game->ImageTessara99->picture());
    QCOMPARE(geometry(image), QRect(8, 8, 240, 70));
    // The picture's 240 × 70 plus 8 pixels all round is 256 × 86; (294 - 256) / 2 = 19 and 126 -
    // 43 = 83.
    QCOMPARE(geometry(*game->PictureMessage), QRect(19, 83, 256, 86));
    QVERIFY(game->PictureMessage->isVisible());
}

void MessageOverlayTest::theLogoAfterAnUnclearedTextIsSizedToTheHiddenLabel()
{
    TestGame game;
    layOutBoard(game);
    game->ShowMessage(QStringLiteral("Game Over"), 21);
    const QRect textPanel = geometry(*game->PictureMessage);
    game->ShowMessage(QStringLiteral("vorn"), 21);

    QVERIFY(!game->LabelMessage->isVisible());
    QVERIFY(game->ImageMessage->isVisible());
    QCOMPARE(textPanel, QRect(64, 102, 165, 47));
    // The logo alone would need 256 × 86; the text still in the hidden label keeps the panel at
    // 165 × 47.
    QCOMPARE(geometry(*game->PictureMessage), textPanel);
}

void MessageOverlayTest::theEmptyCaptionHidesThePanel_data()
{
    QTest::addColumn<QString>("shown");
    QTest::newRow("a text") << QStringLiteral("Paused");
    QTest::newRow("the logo") << QStringLiteral("vorn");
}

void MessageOverlayTest::theEmptyCaptionHidesThePanel()
{
    QFETCH(QString, shown);
    TestGame game;
    layOutBoard(game);
    game->ClearMessageText();
    game->ShowMessage(shown, 21);
    const platform::Label &label = *game->LabelMessage;
    const QString text = label.text();
    const bool labelVisible = label.isVisible();

    // The size passed differs from the 21 used before, so the check on the font can tell that the
    // empty caption does not apply it.
    game->ShowMessage(QString(), 13);
    QVERIFY(!game->PictureMessage->isVisible());
    QVERIFY(!game->ImageMessage->isVisible());
    // The label is left as it was, its size included.
    QCOMPARE(label.text(), text);
    QCOMPARE(label.isVisible(), labelVisible);
    QCOMPARE(label.font().pointSizeF(), 21.0);
}

void MessageOverlayTest::aResizeLaysThePanelOutAgainstTheBoardBeforeItsCellsAreRounded()
{
    TestGame game;
    layOutBoard(game);
    game->ShowMessage(QStringLiteral("Paused"), 21);
    // The same client size again, but now with the panel on show, so this layout places it: (300 -
    // 116) / 2 = 92 across and 0.3 × 429 - 23.5 = 105.2, hence 105, down.
    layOutBoard(game);

    // The board measured 429 × 0.7 = 300 by 429 before its cells were made
    // even: the panel sits 3 pixels further right and 3 lower than on the
    // 294 × 420 board.
    QCOMPARE(geometry(*game->PictureMessage), QRect(92, 105, 116, 47));
}

QTEST_MAIN(MessageOverlayTest)
#include "tst_message_overlay.moc"
