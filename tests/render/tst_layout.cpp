#include "test_game.h"

#include <QtTest>

using platform::rgb;

// Bottom margin, board top and top margin that the board's height leaves free
// besides the bottom labels.
constexpr int kFreeHeight = 7 + 7 + 30;
constexpr int kStatusWidth = 66;

// Sizes the client area so that the board may be aH pixels high.
static void layOut(TestGame &game, int width, int availableHeight)
{
    game.platform.window().resizeClient(width, availableHeight + kFreeHeight + game->LabelNT->height());
}

static platform::Rgb grey(int level) { return rgb(level, level, level); }

class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void theBoardKeepsEvenSquareCellsInACentredStrip_data();
    void theBoardKeepsEvenSquareCellsInACentredStrip();
    void theBottomLabelsCentreUnderTheStrip();
    void aSmallWindowGrowsToItsMinimumInTheSameResize_data();
    void aSmallWindowGrowsToItsMinimumInTheSameResize();
    void minimizingPausesAndTheNextResizeResumes();
    void withNoGameRunningAResizeDrawsNoPreviewAndNoFallingTile_data();
    void withNoGameRunningAResizeDrawsNoPreviewAndNoFallingTile();
    void aRunningGameIsRedrawnAtTheNewSize();
    void aResizeAfterALandingDrawsNoPhantomFallingBlock();
    void aPuzzleLevelsCoverFollowsTheTargetCell();
    void aPausedBoardIsAllBlack();
    void theFrameShadesAndBevelsTowardsTheStrip_data();
    void theFrameShadesAndBevelsTowardsTheStrip();
};

void LayoutTest::theBoardKeepsEvenSquareCellsInACentredStrip_data()
{
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<int>("availableHeight");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("boardLeft");

    // Height-limited: a board of 429 × 0.7 = 300 pixels has cells of 42.
    QTest::newRow("300 wide board") << 800 << 429 << 42 << 220;
    QTest::newRow("293 wide board") << 800 << 419 << 40 << 227;
    // The strip's left edge rounds an exact half to the even pixel.
    QTest::newRow("half down to even") << 801 << 429 << 42 << 220;
    QTest::newRow("half up to even") << 803 << 429 << 42 << 222;
    // Width-limited: 400 − 14 − 66 = 320 pixels across, 44-pixel cells.
    QTest::newRow("tall and narrow") << 400 << 700 << 44 << 13;
}

void LayoutTest::theBoardKeepsEvenSquareCellsInACentredStrip()
{
    QFETCH(int, clientWidth);
    QFETCH(int, availableHeight);
    QFETCH(int, cell);
    QFETCH(int, boardLeft);
    TestGame game;
    layOut(game, clientWidth, availableHeight);

    QCOMPARE(int(game->m_iCellSize), cell);
    const platform::Surface &board = *game->PictureBg;
    const platform::Surface &status = *game->PictureStatusBar;
    QCOMPARE(QRect(board.left(), board.top(), board.width(), board.height()),
             QRect(boardLeft, 30, 7 * cell, 10 * cell));
    QCOMPARE(QRect(status.left(), status.top(), status.width(), status.height()),
             QRect(boardLeft + 7 * cell, 30, kStatusWidth, 10 * cell));
    for (int y : {0, 5 * cell, 10 * cell - 1})
        QCOMPARE(status.pixel(0, y), grey(48)); // the dark edge along the status bar
    for (const platform::Surface *tile : {game->PictureBlock.get(), game->PictureLaserBomb.get(),
                                          game->PictureBlinkBlock.get()})
        QCOMPARE(QSize(tile->width(), tile->height()), QSize(cell, cell));
    // The bomb tile is redrawn at the new size in the dim bomb red.
    QCOMPARE(game->PictureLaserBomb->pixel(cell / 2, cell / 2), rgb(80, 0, 0));
}

void LayoutTest::theBottomLabelsCentreUnderTheStrip()
{
    TestGame game;
    layOut(game, 801, 429);
    const platform::Label &tagline = *game->LabelNT0;
    const platform::Label &link = *game->LabelNT;
    const int SH = game.platform.window().client().height();

    QCOMPARE(tagline.left(), 242);
    QCOMPARE(link.left(), 242 + tagline.width());
    QCOMPARE(tagline.top() + tagline.height(), SH - 7);
    QCOMPARE(link.top() + link.height(), SH - 7);
    const platform::Surface &underline = *game->LineNT;
    QCOMPARE(QRect(underline.left(), underline.top(), underline.width(), underline.height()),
             QRect(link.left(), SH - 7, link.width(), 1));
    QCOMPARE(underline.pixel(link.width() - 1, 0), grey(224));
}

void LayoutTest::aSmallWindowGrowsToItsMinimumInTheSameResize_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("boardLeft");

    // With a 10 × 40 frame the outer minimum of 385 × 435 pixels leaves a
    // client area of 375 × 395; the other dimension stays as it was.
    QTest::newRow("too narrow") << QSize(300, 600) << QSize(375, 600) << 8;
    QTest::newRow("too low") << QSize(500, 300) << QSize(500, 395) << 105;
    QTest::newRow("both") << QSize(100, 100) << QSize(375, 395) << 42;
    QTest::newRow("large enough") << QSize(375, 395) << QSize(375, 395) << 42;
}

void LayoutTest::aSmallWindowGrowsToItsMinimumInTheSameResize()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, client);
    QFETCH(int, boardLeft);
    TestGame game;
    HeadlessMainWindow &window = game.platform.window();
    window.setMinimumOuterSize(0, 0); // only the resize handler keeps the minimum here
    window.setFrame(10, 40);
    window.resizeClient(requested.width(), requested.height());

    QCOMPARE(QSize(window.client().width(), window.client().height()), client);
    // The layout of that same resize already used the grown client area.
    QCOMPARE(game->LabelNT0->top() + game->LabelNT0->height(), client.height() - 7);
    QCOMPARE(game->PictureBg->left(), boardLeft);
}

void LayoutTest::minimizingPausesAndTheNextResizeResumes()
{
    TestGame game;
    layOut(game, 800, 429);
    game.startOriginalGame();
    HeadlessMainWindow &window = game.platform.window();

    window.setMinimized(true);
    window.resizeClient(0, 0);
    QVERIFY(game->m_bPaused);
    QCOMPARE(int(game->m_iCellSize), 42); // a minimized window is not laid out

    window.setMinimized(false);
    layOut(game, 800, 419);
    QVERIFY(!game->m_bPaused);
    QCOMPARE(int(game->m_iCellSize), 40);

    // Any resize of a paused game resumes it.
    game->SetPause(true);
    layOut(game, 800, 429);
    QVERIFY(!game->m_bPaused);
}

void LayoutTest::withNoGameRunningAResizeDrawsNoPreviewAndNoFallingTile_data()
{
    QTest::addColumn<int>("gameState");
    QTest::newRow("start-up screen") << int(state::StartUpScreen);
    QTest::newRow("after game over") << int(state::NoGame);
}

void LayoutTest::withNoGameRunningAResizeDrawsNoPreviewAndNoFallingTile()
{
    QFETCH(int, gameState);
    TestGame game;
    game->m_iState = gameState;
    game->m_iNextFlags = cell::Present | cell::PipeUpper;
    game->m_iFallCol = 4;
    game->m_iFallRow = 1;
    game->m_iFallFlags = cell::Present | cell::PipeLeft;
    layOut(game, 800, 429);

    const platform::Surface &preview = *game->PictureNext;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x)
            QCOMPARE(preview.pixel(x, y), rgb(24, 24, 24));
    QVERIFY(!game->PictureBlock->isVisible());
}

void LayoutTest::aRunningGameIsRedrawnAtTheNewSize()
{
    TestGame game;
    layOut(game, 800, 429);
    game.startOriginalGame();
    game->m_aBoard[1][10] = cell::Present;
    game.fall(2, 3, cell::Present | cell::PipeUpper);
    game->m_iNextFlags = cell::Present | cell::PipeLower;
    layOut(game, 800, 419); // 40-pixel cells

    // The falling tile is drawn anew at the new cell size and place.
    const platform::Surface &tile = *game->PictureBlock;
    QVERIFY(tile.isVisible());
    QCOMPARE(QRect(tile.left(), tile.top(), tile.width(), tile.height()), QRect(40, 80, 40, 40));
    QVERIFY(game->m_bBlockDrawn);
    QVERIFY(tile.pixel(20, 20) != 0);
    // The board is repainted from its cells, the preview shows the next block
    // 7 pixels down, centred on the status bar: (66 − 40) / 2 = 13.
    QVERIFY(game->PictureBg->pixel(20, 9 * 40 + 20) != 0);
    QCOMPARE(game->PictureNext->pixel(12, 7 + 20), rgb(24, 24, 24));
    QVERIFY(game->PictureNext->pixel(13, 7 + 20) != rgb(24, 24, 24));
}

void LayoutTest::aResizeAfterALandingDrawsNoPhantomFallingBlock()
{
    // The landed block was written into the board and shot away; its old
    // cell is empty again while the removal fades.
    TestGame game;
    game.startOriginalGame();
    game.stack(1, {0x03});
    game.stack(2, {0x03});
    game.fall(3, kRows, 0x03);
    game.tick();
    while (game->m_iState == state::Laser)
        game.tick();
    game.tick(); // the first fade step takes the emptied blocks off the board
    QCOMPARE(game->m_iState, state::RemovalFade);
    QCOMPARE(game->m_aBoard[3][kRows], std::int16_t(0));
    game.platform.recorder().effects.clear();

    game.platform.window().resizeClient(500, 600);
    QVERIFY(!game->PictureBlock->isVisible());
    QVERIFY(game.platform.recorder().effects.empty()); // no landing click either
}

void LayoutTest::aPuzzleLevelsCoverFollowsTheTargetCell()
{
    TestGame game;
    game->GameMode = 1;
    game->m_iTargetCol = 3;
    game->m_iTargetRow = 10;
    for (auto [availableHeight, cell] : {std::pair{429, 42}, std::pair{419, 40}}) {
        layOut(game, 800, availableHeight);
        const platform::Surface &cover = *game->PictureBlinkBlock;
        QCOMPARE(QRect(cover.left(), cover.top(), cover.width(), cover.height()),
                 QRect(2 * cell, 9 * cell, cell, cell));
        QCOMPARE(cover.pixel(cell - 1, cell - 1), rgb(0, 0, 0));
    }

    // The cover belongs to the puzzle game only.
    game->GameMode = 0;
    layOut(game, 800, 429);
    QCOMPARE(game->PictureBlinkBlock->left(), 2 * 40);
}

void LayoutTest::aPausedBoardIsAllBlack()
{
    TestGame game;
    layOut(game, 800, 429);
    for (int col = 1; col <= kColumns; ++col)
        for (int row = 6; row <= kRows; ++row)
            game->m_aBoard[col][row] = cell::Present | cell::PipeLeft | cell::PipeUpper;
    const platform::Surface &board = *game->PictureBg;

    game->PaintBoard();
    QVERIFY(board.pixel(5 * 42 + 21, 9 * 42 + 21) != 0);

    game->m_bPaused = true;
    game->PaintBoard();
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x)
            QCOMPARE(board.pixel(x, y), rgb(0, 0, 0));
}

void LayoutTest::theFrameShadesAndBevelsTowardsTheStrip_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("level");

    // Board 294 × 420 at (220, 30), status bar up to x = 580: the left
    // shading runs over x = 168..218, the right one over 580..630, and the
    // bevel steps are round(50 / 7) = 7 pixels on both sides.
    QTest::newRow("left shading, outer end") << QPoint(168, 200) << 96;
    QTest::newRow("left shading, quarter way") << QPoint(180, 200) << 84;
    QTest::newRow("left shading, halfway") << QPoint(193, 200) << 72;
    QTest::newRow("left shading, at the board") << QPoint(219, 200) << 48;
    QTest::newRow("right shading, at the status bar") << QPoint(580, 200) << 48;
    QTest::newRow("right shading, halfway") << QPoint(605, 200) << 72;
    QTest::newRow("right shading, outer end") << QPoint(631, 200) << 96;
    QTest::newRow("top bevel, outer line") << QPoint(300, 23) << 96;
    QTest::newRow("top bevel, fourth line") << QPoint(300, 26) << 72;
    QTest::newRow("top bevel, fourth line starts") << QPoint(189, 26) << 72;
    QTest::newRow("top bevel, shading before it") << QPoint(188, 26) << 77;
    QTest::newRow("top bevel, fourth line ends") << QPoint(608, 26) << 72;
    QTest::newRow("top bevel, shading after it") << QPoint(609, 26) << 76;
    QTest::newRow("top bevel, inner line") << QPoint(300, 29) << 48;
    QTest::newRow("bottom bevel, outer line") << QPoint(300, 457) << 96;
    QTest::newRow("bottom bevel, fourth line") << QPoint(300, 454) << 72;
    QTest::newRow("bottom bevel, darkest end") << QPoint(580, 450) << 40;
    QTest::newRow("bottom edge line") << QPoint(579, 450) << 82;
}

void LayoutTest::theFrameShadesAndBevelsTowardsTheStrip()
{
    QFETCH(QPoint, at);
    QFETCH(int, level);
    TestGame game;
    layOut(game, 800, 429);
    QCOMPARE(game.platform.window().client().pixel(at.x(), at.y()), grey(level));
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
