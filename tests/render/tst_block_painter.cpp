#include "pixel_checks.h"
#include "test_game.h"

#include <QImage>
#include <QtTest>

#include <algorithm>
#include <functional>

using platform::Rgb;
using platform::rgb;

namespace {

// The colours a block body should show, written out from the colour table.
struct Look
{
    Rgb face;
    Rgb light;
    Rgb dark;
    Rgb outline;
    Rgb mitre;
};

// What a block without sections looks like, described by distance from the
// cell edge: an outline ring, a rim of rimWidth - 1 bevel lines split by
// the diagonal mitres, and a flat face.
Rgb bodyPixel(int px, int py, int c, int rimWidth, const Look &k)
{
    const int d = std::min({px, py, c - 1 - px, c - 1 - py});
    if (d == 0)
        return k.outline;
    if (d >= rimWidth)
        return k.face;
    if (px == py)
        return px < c / 2 ? k.mitre : k.outline;
    if (px + py == c - 1)
        return k.outline;
    return (py == d || px == d) ? k.light : k.dark;
}

QImage snapshot(const platform::Surface &surface)
{
    return surface.canvas().image().copy();
}

} // namespace

Q_DECLARE_METATYPE(Look)

class BlockPainterTest : public QObject
{
    Q_OBJECT

private slots:
    void aBlockIsOutlinedMitredBevelledAndFilled_data();
    void aBlockIsOutlinedMitredBevelledAndFilled();
    void noPresentBitPaintsABlackSquareOnEveryTarget_data();
    void noPresentBitPaintsABlackSquareOnEveryTarget();
    void thePreviewNeverDrawsCellsLargerThan41();
    void sectionsAreTubesOnABlockAndBarsOnABomb();
    void eachQuarterRepaintsExactlyItsOwnSquare_data();
    void eachQuarterRepaintsExactlyItsOwnSquare();
    void aQuarterLightsThePipeHalvesItsLaserMasksHold();
    void theFallingTileIsDrawnOnceThenOnlyMoved();
};

void BlockPainterTest::aBlockIsOutlinedMitredBevelledAndFilled_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("scheme");
    QTest::addColumn<int>("shade");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("rimWidth");
    QTest::addColumn<Look>("look");

    const Look blueberry1{rgb(0, 0, 198), rgb(0, 74, 255), rgb(0, 0, 132), rgb(0, 0, 80), rgb(0, 0, 244)};
    const Look lime2{rgb(0, 54, 0), rgb(0, 78, 0), rgb(0, 36, 0), rgb(0, 30, 0), rgb(0, 30, 0)};
    const Look kiwi3{rgb(27, 28, 0), rgb(50, 52, 0), rgb(3, 4, 0), rgb(0, 0, 0), rgb(0, 0, 0)};
    const Look plum2{rgb(71, 9, 73), rgb(85, 19, 91), rgb(53, 4, 54), rgb(40, 2, 41), rgb(40, 2, 41)};
    const Look grey1{rgb(91, 91, 91), rgb(128, 128, 128), rgb(66, 66, 66), rgb(40, 40, 40), rgb(112, 112, 112)};
    const Look wall{grey1.face, grey1.light, grey1.dark, grey1.outline, grey1.outline};
    const Look bomb1{rgb(128, 0, 0), rgb(169, 13, 13), rgb(90, 2, 2), rgb(71, 5, 5), rgb(71, 5, 5)};
    const Look bomb2{rgb(80, 0, 0), rgb(100, 10, 10), rgb(56, 2, 2), rgb(28, 2, 2), rgb(28, 2, 2)};
    const Look bomb3{rgb(50, 0, 0), rgb(59, 9, 9), rgb(36, 2, 2), rgb(18, 2, 2), rgb(18, 2, 2)};

    // Board cells are painted at column 2, row 2, so the lower mitres'
    // outside pixels land on the board.
    QTest::newRow("Blueberry, shade 1, cell 40") << 0x01 << 0 << 1 << 1 << 40 << 4 << blueberry1;
    QTest::newRow("Lime, shade 2: mitre in outline") << 0x01 << 0 << 2 << 2 << 30 << 3 << lime2;
    QTest::newRow("Kiwi, shade 3, cell 12: no rim") << 0x01 << 0 << 3 << 3 << 12 << 1 << kiwi3;
    QTest::newRow("Plum, shade 2") << 0x01 << 0 << 4 << 2 << 40 << 4 << plum2;
    QTest::newRow("Grey, shade 1, cell 16") << 0x01 << 0 << 5 << 1 << 16 << 2 << grey1;
    QTest::newRow("wall, Blueberry shade 1") << 0x41 << 0 << 1 << 1 << 40 << 4 << wall;
    QTest::newRow("wall, Kiwi shade 3") << 0x41 << 0 << 3 << 3 << 40 << 4 << wall;
    QTest::newRow("wall, Plum shade 2, falling tile") << 0x41 << 1 << 4 << 2 << 40 << 4 << wall;
    QTest::newRow("bomb on the bomb tile, shade 1") << 0x21 << 3 << 2 << 1 << 40 << 4 << bomb2;
    QTest::newRow("bomb on the bomb tile, shade 3") << 0x21 << 3 << 2 << 3 << 30 << 3 << bomb2;
    QTest::newRow("bomb on the falling tile, shade 1") << 0x21 << 1 << 2 << 1 << 40 << 4 << bomb1;
    QTest::newRow("bomb on the board, shade 3") << 0x21 << 0 << 1 << 3 << 40 << 4 << bomb3;
}

void BlockPainterTest::aBlockIsOutlinedMitredBevelledAndFilled()
{
    QFETCH(int, flags);
    QFETCH(int, target);
    QFETCH(int, scheme);
    QFETCH(int, shade);
    QFETCH(int, cell);
    QFETCH(int, rimWidth);
    QFETCH(Look, look);
    Painting painting(cell);
    FormVorn &form = *painting.game;
    form.m_iBlockColour = std::int16_t(scheme);

    // The bomb tile takes a cell's board position, so the layout paints it as cell (1, 1).
    const std::int16_t place = target == target::BombTile ? 1 : 2;
    form.PaintBlock(place, place, 0, std::int16_t(flags), target, quarter::Whole, shade, 0, 0);

    const platform::Surface *surface = target == target::Board      ? form.PictureBg.get()
                                       : target == target::BombTile ? form.PictureLaserBomb.get()
                                                                    : form.PictureBlock.get();
    // The tiles always hold their block at their own origin.
    const int left = target == target::Board ? cell : 0;
    const int top = left;
    const QString difference = firstDifference(*surface, [&](int x, int y) {
        const int px = x - left;
        const int py = y - top;
        if (px >= 0 && py >= 0 && px < cell && py < cell)
            return bodyPixel(px, py, cell, rimWidth, look);
        if ((px == -1 || px == cell) && py == cell)
            return look.outline; // the lower mitres start just outside the cell
        return rgb(0, 0, 0);
    });
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void BlockPainterTest::noPresentBitPaintsABlackSquareOnEveryTarget_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QPoint>("cell");   // column, row
    QTest::addColumn<QPoint>("offset"); // offsetX, offsetY
    QTest::addColumn<QRect>("square");

    // Cell size 40.
    const QPoint c3r5(3, 5);
    QTest::newRow("board") << 0 << 16 << 0 << c3r5 << QPoint(11, 7) << QRect(91, 167, 40, 40);
    QTest::newRow("board, a quarter clears the whole cell")
        << 0 << 2 << 0 << c3r5 << QPoint(0, 0) << QRect(80, 160, 40, 40);
    QTest::newRow("board, sections without the present bit")
        << 0 << 16 << 0x1e << c3r5 << QPoint(0, 0) << QRect(80, 160, 40, 40);
    QTest::newRow("falling tile, at its origin") << 1 << 16 << 0 << c3r5 << QPoint(11, 7) << QRect(0, 0, 40, 40);
    QTest::newRow("preview, at the offsets") << 2 << 16 << 0 << c3r5 << QPoint(11, 7) << QRect(11, 7, 40, 40);
    QTest::newRow("bomb tile") << 3 << 16 << 0 << QPoint(1, 1) << QPoint(0, 0) << QRect(0, 0, 40, 40);
    QTest::newRow("bomb tile, a quarter") << 3 << 8 << 0 << QPoint(1, 1) << QPoint(0, 0) << QRect(0, 0, 40, 40);
}

void BlockPainterTest::noPresentBitPaintsABlackSquareOnEveryTarget()
{
    QFETCH(int, target);
    QFETCH(int, part);
    QFETCH(int, flags);
    QFETCH(QPoint, cell);
    QFETCH(QPoint, offset);
    QFETCH(QRect, square);
    Painting painting(40);
    FormVorn &form = *painting.game;
    platform::Surface *surfaces[] = {form.PictureBg.get(), form.PictureBlock.get(),
                                     form.PictureNext.get(), form.PictureLaserBomb.get()};
    platform::Surface &surface = *surfaces[target];
    const Rgb white = rgb(255, 255, 255);
    // The tiles are as large as a cell: make the tile a little larger to see
    // that nothing beyond the cell is touched.
    if (target == target::FallingTile || target == target::BombTile)
        surface.setGeometry(0, 0, 44, 44);
    surface.fillBox(0, 0, surface.width() - 1, surface.height() - 1, white);

    form.PaintBlock(std::int16_t(cell.x()), std::int16_t(cell.y()), 0, std::int16_t(flags), target,
                    part, 1, std::int16_t(offset.x()), std::int16_t(offset.y()));

    const QString difference = firstDifference(surface, [&](int x, int y) {
        return square.contains(x, y) ? rgb(0, 0, 0) : white;
    });
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void BlockPainterTest::thePreviewNeverDrawsCellsLargerThan41()
{
    // A block with every section, at cell size 41 and at larger cells.
    Painting reference(41);
    reference.game->PaintBlock(1, 1, 0, 0x1f, target::Preview, quarter::Whole, 1, 10, 7);
    const QImage expected = snapshot(*reference.game->PictureNext);

    for (int c : {42, 44, 60}) {
        Painting painting(c);
        painting.game->PaintBlock(1, 1, 0, 0x1f, target::Preview, quarter::Whole, 1, 10, 7);
        QVERIFY2(snapshot(*painting.game->PictureNext) == expected, qPrintable(QString::number(c)));
    }

    // At 41 the rim is 4, the inset 8 and the tube 6 wide.
    const platform::Surface &next = *reference.game->PictureNext;
    const Rgb lime = rgb(0, 48, 0);
    QCOMPARE(next.pixel(10 + 40, 7), lime);
    QCOMPARE(next.pixel(10 + 41, 7), rgb(24, 24, 24));
    QCOMPARE(next.pixel(10 + 20, 7 + 4), rgb(0, 96, 0)); // face
    QCOMPARE(next.pixel(10 + 20, 7 + 7), rgb(0, 96, 0));
    const Rgb tube[] = {rgb(214, 214, 214), rgb(214, 214, 214), rgb(173, 173, 173),
                        rgb(99, 99, 99), rgb(66, 66, 66), rgb(66, 66, 66)};
    for (int k = 0; k < 6; ++k)
        QCOMPARE(next.pixel(10 + 20, 7 + 8 + k), tube[k]);
    QCOMPARE(next.pixel(10 + 20, 7 + 14), rgb(0, 96, 0));
}

void BlockPainterTest::sectionsAreTubesOnABlockAndBarsOnABomb()
{
    // The block beneath a landed bomb is painted with the bomb bit: all of
    // its sections light up. Cell 40: inset 8, width 6.
    for (int bomb : {0, 0x20}) {
        Painting painting(40);
        FormVorn &form = *painting.game;
        form.PaintBlock(1, 1, 0, std::int16_t(0x1f | bomb), target::Board, quarter::Whole, 1, 0, 0);
        const platform::Surface &bg = *form.PictureBg;
        const Rgb first = bomb ? rgb(255, 0, 0) : rgb(214, 214, 214);
        QCOMPARE(bg.pixel(20, 8), first);      // upper, at its top edge
        QCOMPARE(bg.pixel(20, 27), first);     // lower
        QCOMPARE(bg.pixel(8, 3), first);       // left, above the upper section
        QCOMPARE(bg.pixel(26, 36), first);     // right, below the lower section
        QCOMPARE(bg.pixel(8, 20), first);      // left, between the two
        // A bar is one line narrower than the tube: the face shows there.
        QCOMPARE(bg.pixel(20, 13), bomb ? rgb(128, 0, 0) : rgb(66, 66, 66));
    }
}

void BlockPainterTest::eachQuarterRepaintsExactlyItsOwnSquare_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<QRect>("square");
    QTest::addColumn<QPoint>("outside"); // a lower mitre's pixel beyond the cell

    // Cell 40 at column 3, row 4: (80, 120). The upper quarters reach
    // nothing outside the cell (a point off the board stands for none).
    const QPoint none(-1, -1);
    QTest::newRow("top-left") << 1 << QRect(80, 120, 20, 20) << none;
    QTest::newRow("top-right") << 2 << QRect(100, 120, 20, 20) << none;
    QTest::newRow("bottom-left") << 4 << QRect(80, 140, 20, 20) << QPoint(79, 160);
    QTest::newRow("bottom-right") << 8 << QRect(100, 140, 20, 20) << QPoint(120, 160);
}

void BlockPainterTest::eachQuarterRepaintsExactlyItsOwnSquare()
{
    QFETCH(int, part);
    QFETCH(QRect, square);
    QFETCH(QPoint, outside);
    Painting painting(40);
    FormVorn &form = *painting.game;
    form.m_iBlockColour = 1;
    platform::Surface &bg = *form.PictureBg;
    form.PaintBlock(3, 4, 0, 0x1f, target::Board, quarter::Whole, 1, 0, 0);
    const QImage whole = snapshot(bg);
    const Rgb scribble = rgb(1, 2, 3);
    bg.fillBox(0, 0, bg.width() - 1, bg.height() - 1, scribble);

    form.PaintBlock(3, 4, 0, 0x1f, target::Board, part, 1, 0, 0);

    const QString difference = firstDifference(bg, [&](int x, int y) {
        if (square.contains(x, y) || QPoint(x, y) == outside)
            return Rgb(whole.pixel(x, y) & 0xffffffu);
        return scribble;
    });
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void BlockPainterTest::aQuarterLightsThePipeHalvesItsLaserMasksHold()
{
    // Cell 40 at column 1, row 1: upper rows 8-13, lower rows 27-32, left
    // columns 8-13, right columns 26-31; halves meet at 20.
    Painting painting(40);
    FormVorn &form = *painting.game;
    form.m_aLaser1[1][1] = 0x02 | 0x10;
    form.m_aLaser2[1][1] = 0x08 | 0x04;
    for (int part : {1, 2, 4, 8})
        form.PaintBlock(1, 1, 0, 0x1f, target::Board, part, 1, 0, 0);

    struct Half
    {
        const char *name;
        QPoint firstLine; // a pixel on the section's light edge
        QPoint lastLine;  // the same place on its dark edge
        bool lit;
    };
    const Half halves[] = {
        {"upper, first half", {10, 8}, {10, 13}, true},
        {"upper, second half", {22, 8}, {22, 13}, false},
        {"left, first half", {8, 17}, {13, 17}, false},
        {"left, second half", {8, 24}, {13, 24}, true},
        {"right, first half", {26, 17}, {31, 17}, true},
        {"right, second half", {26, 24}, {31, 24}, false},
        {"lower, first half", {10, 27}, {10, 32}, false},
        {"lower, second half", {22, 27}, {22, 32}, true},
    };
    const platform::Surface &bg = *form.PictureBg;
    const Rgb face = rgb(0, 96, 0);
    for (const Half &h : halves) {
        const Rgb first = bg.pixel(h.firstLine.x(), h.firstLine.y());
        const Rgb last = bg.pixel(h.lastLine.x(), h.lastLine.y());
        QVERIFY2(first == (h.lit ? rgb(255, 0, 0) : rgb(214, 214, 214)), h.name);
        // A bar leaves the tube's last line out; the quarter's face shows there.
        QVERIFY2(last == (h.lit ? face : rgb(66, 66, 66)), h.name);
    }

    // A mask bit for a section the block does not carry lights nothing.
    form.m_aLaser2[1][1] = 0x04;
    form.PaintBlock(1, 1, 0, 0x1b, target::Board, quarter::BottomRight, 1, 0, 0);
    QCOMPARE(bg.pixel(22, 27), face);
}

void BlockPainterTest::theFallingTileIsDrawnOnceThenOnlyMoved()
{
    Painting painting(40);
    FormVorn &form = *painting.game;
    platform::Surface &tile = *form.PictureBlock;
    QVERIFY(!tile.isVisible());

    form.PaintBlock(4, 1, 0, 0x03, target::FallingTile, quarter::Whole, 1, 0, 0);
    QVERIFY(form.m_bBlockDrawn);
    QVERIFY(tile.isVisible());
    QCOMPARE(QPoint(tile.left(), tile.top()), QPoint(120, 0));
    QCOMPARE(tile.pixel(20, 8), rgb(214, 214, 214)); // the upper section is in the tile
    const QImage drawn = snapshot(tile);
    const QImage board = snapshot(*form.PictureBg);

    // A step down: other flags, another place; the picture stays as it was.
    form.PaintBlock(5, 3, 0, 0x1d, target::FallingTile, quarter::Whole, 1, 0, 0);
    QCOMPARE(QPoint(tile.left(), tile.top()), QPoint(160, 80));
    QVERIFY(snapshot(tile) == drawn);
    QVERIFY(snapshot(*form.PictureBg) == board);

    // Once cleared (a turn, a new block) the next call draws again.
    form.m_bBlockDrawn = false;
    form.PaintBlock(5, 3, 0, 0x1d, target::FallingTile, quarter::Whole, 1, 0, 0);
    QVERIFY(snapshot(tile) != drawn);
    QVERIFY(snapshot(*form.PictureBg) == board);
}

QTEST_MAIN(BlockPainterTest)
#include "tst_block_painter.moc"
