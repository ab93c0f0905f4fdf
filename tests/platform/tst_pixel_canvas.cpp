/*
 * Checks lines, box outlines and filled boxes pixel by pixel, under both ways a canvas can keep
 * what was drawn: as a picture or as a list of drawings. Most tests make a surface inside the
 * shared main window, draw on it, read the canvas back and then grab the widget to see that the
 * screen agrees. Two tests work on bare canvases, comparing the two keepings under the same random
 * drawing and watching when a picture is given up. The platform object has to exist before a
 * surface is made and to outlive it.
 */
#include "desktop/qt_platform.h"
#include "desktop/widgets/qt_surface.h"
#include "scratch_store.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <random>

// The drawing primitives on the surfaces the game draws on: the picture
// holds exactly the drawn pixels, and the widget shows exactly the picture.

using platform::Rgb;
using Keeping = platform::PixelCanvas::Keeping;

namespace {

constexpr Rgb kPaper = platform::rgb(0, 0, 0);
// Differs from the paper and from the other backgrounds the tests use, except where one is set to
// ink on purpose, so that finding this colour means finding what was drawn.
constexpr Rgb kInk = platform::rgb(250, 200, 30);
constexpr int kWidth = 8;
constexpr int kHeight = 6;

enum Primitive { Line, Box, FilledBox };

// Hands the points on in the order given, without sorting them: for a line the order decides which
// end is left out.
void draw(platform::Surface &surface, int primitive, QPoint a, QPoint b)
{
    switch (primitive) {
    case Line:
        surface.drawLine(a.x(), a.y(), b.x(), b.y(), kInk);
        break;
    case Box:
        surface.drawBox(a.x(), a.y(), b.x(), b.y(), kInk);
        break;
    case FilledBox:
        surface.fillBox(a.x(), a.y(), b.x(), b.y(), kInk);
        break;
    }
}

// Both ends are included, so rowOf(1, 4, 1) has four points; with x1 greater than x2 the list is
// empty.
QList<QPoint> rowOf(int x1, int x2, int y)
{
    QList<QPoint> points;
    for (int x = x1; x <= x2; ++x)
        points << QPoint(x, y);
    return points;
}

QList<QPoint> columnOf(int x, int y1, int y2)
{
    QList<QPoint> points;
    for (int y = y1; y <= y2; ++y)
        points << QPoint(x, y);
    return points;
}

// Expected lists are written in drawing order, while inkedPixels() scans row by row; sorting makes
// the two comparable. Duplicates stay in, so an expected list must name each pixel once.
QList<QPoint> inRowOrder(QList<QPoint> points)
{
    std::sort(points.begin(), points.end(), [](QPoint a, QPoint b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    return points;
}

// Reads the canvas through pixel() from top to bottom and left to right, so the result is in row
// order already and needs no sorting.
QList<QPoint> inkedPixels(const platform::Surface &surface)
{
    QList<QPoint> points;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if (surface.pixel(x, y) == kInk)
                points << QPoint(x, y);
        }
    }
    return points;
}

} // namespace

// One platform object serves all the tests, while each test makes its own surfaces or canvases, so
// no drawing carries over from one row to the next.
class TestPixelCanvas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void primitivesDrawExactlyTheirPixels_data();
    void primitivesDrawExactlyTheirPixels();
    void anEmptyOrOneRowPictureTakesEveryPrimitive_data();
    void anEmptyOrOneRowPictureTakesEveryPrimitive();
    void resizeKeepsThePictureAtTheTopLeft_data();
    void resizeKeepsThePictureAtTheTopLeft();
    void aSurfaceNeverDrawnOnKeepsOnlyItsColour_data();
    void aSurfaceNeverDrawnOnKeepsOnlyItsColour();
    void bothKeepingsHoldTheSamePicture_data();
    void bothKeepingsHoldTheSamePicture();
    void aPictureTurnedToDrawingsGoesAtTheWipe();
    void eachExposedPartShowsThePicture_data();
    void eachExposedPartShowsThePicture();

private:
    std::unique_ptr<platform::QtSurface> makeSurface(int width, int height,
                                                     Keeping keeping = Keeping::Pixels);
    // What the widget paints must be the picture, pixel for pixel.
    void verifyScreenShowsPicture(const platform::Surface &surface);

    // Made in initTestCase() and released in cleanupTestCase(), while the application object that
    // widgets depend on still exists.
    std::unique_ptr<platform::QtPlatform> m_qt;
};

void TestPixelCanvas::initTestCase()
{
    m_qt = std::make_unique<platform::QtPlatform>(scratchStorePath());
    m_qt->showMainWindow();
}

void TestPixelCanvas::cleanupTestCase()
{
    m_qt.reset();
}

// Makes a child of the main window's client area, wiped to paper and ready for drawing. The cast
// is unchecked and relies on the client being a QtSurface. The caller owns the result and must
// drop it before m_qt goes.
std::unique_ptr<platform::QtSurface> TestPixelCanvas::makeSurface(int width, int height,
                                                                  Keeping keeping)
{
    auto &client = static_cast<platform::QtSurface &>(m_qt->mainWindow().client());
    auto surface = std::make_unique<platform::QtSurface>(&client, kPaper, client.widget(),
                                                         platform::QtSurface::Placement::ByGame,
                                                         keeping);
    // The offset of (3, 4) is deliberately not zero: verifyScreenShowsPicture() compares left and
    // top as well, and a position that was ignored would go unnoticed at the origin.
    surface->setGeometry(3, 4, width, height);
    surface->clear();
    return surface;
}

// Compares the widget's place and size with the surface's, then its grabbed content with the
// canvas. A failed check returns from this helper alone: the test counts as failed, but the caller
// runs on.
void TestPixelCanvas::verifyScreenShowsPicture(const platform::Surface &surface)
{
    QWidget *widget = static_cast<const platform::QtSurface &>(surface).widget();
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), QRect(surface.left(), surface.top(), surface.width(),
                                       surface.height()));
    // Images of different formats do not compare equal even with the same colours, so both sides
    // are brought to RGB32 first.
    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, surface.canvas().image().convertToFormat(QImage::Format_RGB32));
}

void TestPixelCanvas::primitivesDrawExactlyTheirPixels_data()
{
    QTest::addColumn<Keeping>("keeping");
    QTest::addColumn<int>("primitive");
    QTest::addColumn<QRect>("corners"); // first point top-left, second bottom-right
    QTest::addColumn<QList<QPoint>>("expected");

    struct Case
    {
        const char *name;
        Primitive primitive;
        QPoint from, to;
        QList<QPoint> expected;
    };
    // Sloping lines step along their longer axis and round the other: from (0, 0) to (6, 2), x = 1
    // gives 0.33 and row 0, x = 2 gives 0.67 and row 1, x = 5 gives 1.67 and row 2. Parts outside
    // the 8 by 6 picture are cut off without shifting the rest, so a line from x = -3 to 3 shows
    // columns 0 to 2. The outline from (-1, -1) to (8, 6) runs just outside on all four sides and
    // leaves no ink.
    const QList<Case> cases = {
        // A line includes its first point and leaves out its end point, whichever way it runs.
        {"line right", Line, {1, 1}, {5, 1}, rowOf(1, 4, 1)},
        {"line left", Line, {5, 1}, {1, 1}, rowOf(2, 5, 1)},
        {"line down", Line, {2, 0}, {2, 4}, columnOf(2, 0, 3)},
        {"line up", Line, {2, 4}, {2, 0}, columnOf(2, 1, 4)},
        {"diagonal down-right", Line, {1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
        {"diagonal up-left", Line, {4, 4}, {1, 1}, {{4, 4}, {3, 3}, {2, 2}}},
        {"diagonal down-left", Line, {4, 1}, {1, 4}, {{4, 1}, {3, 2}, {2, 3}}},
        {"diagonal up-right", Line, {1, 4}, {4, 1}, {{1, 4}, {2, 3}, {3, 2}}},
        {"shallow line", Line, {0, 0}, {6, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
        {"steep line", Line, {0, 0}, {2, 5}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        {"zero-length line", Line, {3, 3}, {3, 3}, {}},
        {"line from outside the left edge", Line, {-3, 2}, {3, 2}, rowOf(0, 2, 2)},
        {"line beyond the right edge", Line, {5, 2}, {20, 2}, rowOf(5, kWidth - 1, 2)},
        {"diagonal from above the corner", Line, {-2, -2}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {"line wholly outside", Line, {-5, -1}, {20, -1}, {}},
        // Box outlines and filled boxes include both corners.
        {"box outline", Box, {1, 1}, {4, 3}, rowOf(1, 4, 1) + QList<QPoint>{{1, 2}, {4, 2}} + rowOf(1, 4, 3)},
        {"box outline, corners swapped", Box, {4, 3}, {1, 1}, rowOf(1, 4, 1) + QList<QPoint>{{1, 2}, {4, 2}} + rowOf(1, 4, 3)},
        {"one-pixel box outline", Box, {2, 2}, {2, 2}, {{2, 2}}},
        {"box outline over the top-left corner", Box, {-1, -1}, {2, 2}, columnOf(2, 0, 1) + rowOf(0, 2, 2)},
        {"box outline around everything", Box, {-1, -1}, {kWidth, kHeight}, {}},
        {"filled box", FilledBox, {1, 1}, {4, 3}, rowOf(1, 4, 1) + rowOf(1, 4, 2) + rowOf(1, 4, 3)},
        {"filled box, corners swapped", FilledBox, {4, 1}, {1, 3}, rowOf(1, 4, 1) + rowOf(1, 4, 2) + rowOf(1, 4, 3)},
        {"filled box from negative corners", FilledBox, {-3, -3}, {1, 1}, rowOf(0, 1, 0) + rowOf(0, 1, 1)},
        {"filled box past the bottom-right", FilledBox, {6, 4}, {30, 30}, rowOf(6, 7, 4) + rowOf(6, 7, 5)},
    };
    // Every case becomes two rows, one for each keeping, with the same expected pixels; the
    // keeping in the row's name tells which one failed.
    for (const Case &c : cases) {
        QTest::addRow("%s, kept as a picture", c.name)
            << Keeping::Pixels << int(c.primitive) << QRect(c.from, c.to) << c.expected;
        QTest::addRow("%s, kept as drawings", c.name)
            << Keeping::Drawings << int(c.primitive) << QRect(c.from, c.to) << c.expected;
    }
}

void TestPixelCanvas::primitivesDrawExactlyTheirPixels()
{
    QFETCH(Keeping, keeping);
    QFETCH(int, primitive);
    QFETCH(QRect, corners);
    QFETCH(QList<QPoint>, expected);

    auto surface = makeSurface(kWidth, kHeight, keeping);
    // QRect stores the two points as given, even if the second lies left of or above the first, so
    // a line from (5, 1) to (1, 1) still arrives running left.
    draw(*surface, primitive, corners.topLeft(), corners.bottomRight());

    QCOMPARE(inkedPixels(*surface), inRowOrder(expected));
    verifyScreenShowsPicture(*surface);
}

void TestPixelCanvas::anEmptyOrOneRowPictureTakesEveryPrimitive_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QPoint>>("expected");

    // Each primitive crosses the picture's rows and columns from outside.
    QTest::newRow("no rows") << QSize(8, 0) << QList<QPoint>{};
    QTest::newRow("no columns") << QSize(0, 6) << QList<QPoint>{};
    // The last filled box, from (-2, -2) to (20, 20), covers the whole picture, so all eight
    // pixels of the single row are ink.
    QTest::newRow("one row") << QSize(8, 1) << rowOf(0, 7, 0);
}

void TestPixelCanvas::anEmptyOrOneRowPictureTakesEveryPrimitive()
{
    QFETCH(QSize, size);
    QFETCH(QList<QPoint>, expected);

    // A fresh surface for each primitive keeps the ink of one out of the check of the next.
    for (int primitive : {Line, Box, FilledBox}) {
        auto surface = makeSurface(size.width(), size.height());
        draw(*surface, primitive, {2, -4}, {2, 9});   // a column through every row
        draw(*surface, primitive, {-3, 5}, {12, 5});  // a row below the picture
        draw(*surface, primitive, {0, 0}, {0, 0});
        draw(*surface, primitive, {-2, -2}, {20, 20});
        // Drawing out of range must not make the picture grow, and an empty one must stay empty.
        // This is checked for all three primitives, the ink only for the filled box, as the other
        // two do not cover the row in the same way.
        QCOMPARE(surface->width(), size.width());
        QCOMPARE(surface->height(), size.height());
        if (primitive == FilledBox)
            QCOMPARE(inkedPixels(*surface), expected);
    }
}

void TestPixelCanvas::resizeKeepsThePictureAtTheTopLeft_data()
{
    QTest::addColumn<Keeping>("keeping");
    QTest::newRow("kept as a picture") << Keeping::Pixels;
    QTest::newRow("kept as drawings") << Keeping::Drawings;
}

void TestPixelCanvas::resizeKeepsThePictureAtTheTopLeft()
{
    QFETCH(Keeping, keeping);
    auto surface = makeSurface(4, 3, keeping);
    surface->fillBox(0, 0, 3, 2, kInk);
    constexpr Rgb grown = platform::rgb(9, 9, 9);
    // A new background leaves the pixels already there alone; it colours only what a later resize
    // or wipe adds.
    surface->setBackground(grown);

    surface->resize(7, 5);
    // Growing from 4 by 3 to 7 by 5 leaves the twelve inked pixels where they were. The three
    // pixels checked next lie right of them, below them and in the new far corner.
    QCOMPARE(inkedPixels(*surface), inRowOrder(rowOf(0, 3, 0) + rowOf(0, 3, 1) + rowOf(0, 3, 2)));
    QCOMPARE(surface->pixel(4, 0), grown);
    QCOMPARE(surface->pixel(0, 3), grown);
    QCOMPARE(surface->pixel(6, 4), grown);
    verifyScreenShowsPicture(*surface);

    // What a shrink cuts off is gone when the surface grows again.
    surface->resize(2, 1);
    surface->resize(4, 3);
    // Only (0, 0) and (1, 0) fit in the 2 by 1 surface. The pixel at (3, 2) was ink at first, and
    // must come back as background.
    QCOMPARE(inkedPixels(*surface), rowOf(0, 1, 0));
    QCOMPARE(surface->pixel(3, 2), grown);
    verifyScreenShowsPicture(*surface);
}

void TestPixelCanvas::aSurfaceNeverDrawnOnKeepsOnlyItsColour_data()
{
    // The rows are the same two keepings, so both tests share one table.
    resizeKeepsThePictureAtTheTopLeft_data();
}

void TestPixelCanvas::aSurfaceNeverDrawnOnKeepsOnlyItsColour()
{
    QFETCH(Keeping, keeping);
    constexpr Rgb grey = platform::rgb(9, 9, 9);
    auto surface = makeSurface(5, 4, keeping);
    // A surface that was only wiped holds a single colour, and isPlain() must say so under either
    // keeping.
    QVERIFY(surface->canvas().isPlain());
    QCOMPARE(surface->pixel(4, 3), kPaper);
    verifyScreenShowsPicture(*surface);

    // Wiped to another colour and shrunk, it is still one colour.
    surface->setBackground(grey);
    // The wipe is what brings the new colour in: after setBackground() alone the old one would
    // still be showing.
    surface->clear();
    surface->resize(3, 2);
    QVERIFY(surface->canvas().isPlain());
    QCOMPARE(surface->pixel(2, 1), grey);
    verifyScreenShowsPicture(*surface);

    // Grown into a new background, it holds two colours.
    surface->setBackground(kInk);
    surface->resize(4, 2);
    QVERIFY(!surface->canvas().isPlain());
    // Widening from 3 to 4 adds column 3 in the new background, which is ink here, so both its
    // rows are found although nothing was drawn.
    QCOMPARE(inkedPixels(*surface), columnOf(3, 0, 1));
    QCOMPARE(surface->pixel(2, 1), grey);
    verifyScreenShowsPicture(*surface);

    // The first drawing starts from the colour it showed.
    auto drawnOn = makeSurface(4, 3, keeping);
    drawnOn->drawLine(0, 0, 2, 0, kInk);
    QVERIFY(!drawnOn->canvas().isPlain());
    // The line to (2, 0) leaves out its end point, so two pixels are inked; the far corner checked
    // next must still be paper.
    QCOMPARE(inkedPixels(*drawnOn), rowOf(0, 1, 0));
    QCOMPARE(drawnOn->pixel(3, 2), kPaper);
    verifyScreenShowsPicture(*drawnOn);
}

namespace {

// Draws the same seeded mix of primitives, wipes and resizes on every
// canvas given, so that two ways of keeping a picture can be compared.
void drawAtRandom(std::uint32_t seed, int count, bool wipes, bool resizes,
                  std::initializer_list<platform::PixelCanvas *> canvases)
{
    // The seed makes a run repeatable with the same standard library. Another library may spread
    // the numbers differently and draw another picture, but all canvases still get the same one.
    std::mt19937 random(seed);
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // The first canvas sets the range for the coordinates, so the list must not be empty and the
    // canvases should start at the same size.
    int width = canvases.begin()[0]->width();
    int height = canvases.begin()[0]->height();
    for (int i = 0; i < count; ++i) {
        // One number from 0 to 99 picks the action. Below 4 is a resize and below 8 a wipe, if
        // these are asked for; otherwise such numbers fall through to lines, which take the rest
        // below 40. Outlines run from 40 to 69 and filled boxes from 70 to 99.
        const int action = between(0, 99);
        const Rgb colour = platform::rgb(between(0, 3) * 80, between(0, 3) * 80, 7);
        const int x1 = between(-6, width + 6);
        const int y1 = between(-6, height + 6);
        // Lines cross the whole canvas; boxes stay small, as a box over all
        // of it would wipe what a canvas keeping drawings holds.
        const int x2 = action < 40 ? between(-6, width + 6) : x1 + between(-12, 12);
        const int y2 = action < 40 ? between(-6, height + 6) : y1 + between(-12, 12);
        // All values are drawn before this loop, so each canvas gets the same call. For a resize,
        // x1 and y1 start at -6, and adding 6 gives sizes from 0 upwards: a canvas 30 wide becomes
        // 0 to 42 wide.
        for (platform::PixelCanvas *canvas : canvases) {
            if (resizes && action < 4)
                canvas->resize(x1 + 6, y1 + 6, colour);
            else if (wipes && action < 8)
                canvas->fill(colour);
            else if (action < 40)
                canvas->drawLine(x1, y1, x2, y2, colour);
            else if (action < 70)
                canvas->drawBox(x1, y1, x2, y2, colour);
            else
                canvas->fillBox(x1, y1, x2, y2, colour);
        }
        // Read again after each step, as a resize changes the range in which the next points
        // should fall.
        width = canvases.begin()[0]->width();
        height = canvases.begin()[0]->height();
    }
}

} // namespace

void TestPixelCanvas::bothKeepingsHoldTheSamePicture_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("wipes");
    QTest::addColumn<bool>("resizes");
    QTest::addColumn<bool>("picture"); // whether the canvas keeping drawings made one

    QTest::newRow("a few drawings") << 60 << false << false << false;
    QTest::newRow("wiped and drawn again") << 300 << true << false << false;
    QTest::newRow("resized between drawings") << 300 << false << true << false;
    // Without a wipe 6000 drawings pile up until the canvas turns them into a picture, the one row
    // where holdsPicture() must be true. The rows of 300 must end without one.
    QTest::newRow("more drawings than are kept") << 6000 << false << false << true;
}

void TestPixelCanvas::bothKeepingsHoldTheSamePicture()
{
    QFETCH(int, count);
    QFETCH(bool, wipes);
    QFETCH(bool, resizes);
    QFETCH(bool, picture);

    platform::PixelCanvas pixels(30, 20, kPaper, Keeping::Pixels);
    platform::PixelCanvas drawings(30, 20, kPaper, Keeping::Drawings);
    drawAtRandom(7, count, wipes, resizes, {&pixels, &drawings});

    // Asked before image() is called, so that the answer rests on the drawing alone.
    QCOMPARE(drawings.holdsPicture(), picture);
    QCOMPARE(drawings.image(), pixels.image());
    // Any part, as it is made for showing, and any pixel.
    std::mt19937 random(11);
    // A random resize may leave no width or height. The image is then null, and the loop must not
    // run, as the remainders below would divide by zero.
    for (int i = 0; i < 20 && !pixels.image().isNull(); ++i) {
        const int x = int(random() % pixels.width());
        const int y = int(random() % pixels.height());
        // The part has at least one pixel and stays inside the canvas: with a width of 30 and x =
        // 28 it is 1 or 2 wide.
        const QRect part(x, y, 1 + int(random() % (pixels.width() - x)),
                         1 + int(random() % (pixels.height() - y)));
        QCOMPARE(drawings.imageOf(part), pixels.image().copy(part));
        QCOMPARE(drawings.pixel(x, y), pixels.pixel(x, y));
    }
}

// A panel that holds a rule and a frame keeps them, not a picture; one
// that had a picture before keeps it until it is wiped.
void TestPixelCanvas::aPictureTurnedToDrawingsGoesAtTheWipe()
{
    const platform::Rgb ink = platform::rgb(48, 48, 48);
    platform::PixelCanvas canvas(30, 20, kPaper, Keeping::Pixels);
    canvas.drawLine(0, 0, 10, 0, ink);
    QVERIFY(canvas.holdsPicture());
    // Changing the keeping converts nothing by itself. The box drawn next still goes into the
    // picture, which must hold both it and the earlier line.
    canvas.setKeeping(Keeping::Drawings);
    canvas.drawBox(2, 2, 8, 8, ink);
    QVERIFY(canvas.holdsPicture());
    QCOMPARE(canvas.pixel(5, 0), ink);
    QCOMPARE(canvas.pixel(8, 5), ink);

    // The wipe leaves nothing worth keeping, so here the picture is given up and later drawings
    // are kept as drawings.
    canvas.fill(kPaper);
    QVERIFY(!canvas.holdsPicture());
    canvas.drawLine(0, 0, 0, 20, ink);
    QVERIFY(!canvas.holdsPicture());
    // The line to (0, 20) leaves out its end point, so its last pixel is (0, 19), on the bottom
    // row. The pixel at (5, 0) belonged to the line drawn before the wipe and must be gone.
    QCOMPARE(canvas.pixel(0, 19), ink);
    QCOMPARE(canvas.pixel(5, 0), kPaper);
}

void TestPixelCanvas::eachExposedPartShowsThePicture_data()
{
    QTest::addColumn<Keeping>("keeping");
    QTest::addColumn<QRegion>("exposed");

    const QRegion twoParts = QRegion(2, 3, 20, 6) + QRegion(25, 12, 9, 15);
    // The hole is the tile's rectangle and must match the setGeometry() call in the test; if one
    // changes, so must the other. The other two regions overlap the tile in part.
    const QRegion roundTheTile = QRegion(0, 0, 40, 30) - QRegion(10, 8, 12, 9);
    for (Keeping keeping : {Keeping::Pixels, Keeping::Drawings}) {
        const char *kept = keeping == Keeping::Pixels ? "picture" : "drawings";
        QTest::addRow("%s, one part", kept) << keeping << QRegion(5, 4, 20, 10);
        QTest::addRow("%s, two parts", kept) << keeping << twoParts;
        QTest::addRow("%s, round a tile", kept) << keeping << roundTheTile;
    }
}

// A tile lying on the surface makes the surface's own clip a region that
// leaves it out; every part painted must still be the picture's.
void TestPixelCanvas::eachExposedPartShowsThePicture()
{
    QFETCH(Keeping, keeping);
    QFETCH(QRegion, exposed);

    auto surface = makeSurface(40, 30, keeping);
    std::mt19937 random(3);
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Lines and small boxes take turns. A box spans at most 9 by 9 pixels, so much of what was
    // drawn earlier stays visible, and a part painted from the wrong place is likely to show.
    for (int i = 0; i < 200; ++i) {
        const Rgb colour = platform::rgb(between(0, 255), between(0, 255), 7);
        const int x1 = between(-5, 45), y1 = between(-5, 35);
        const int x2 = between(-5, 45), y2 = between(-5, 35);
        if (i % 2)
            surface->drawLine(x1, y1, x2, y2, colour);
        else
            surface->fillBox(x1, y1, x1 + between(0, 8), y1 + between(0, 8), colour);
    }
    // Declared after the surface it lies on, so that it is destroyed first.
    platform::QtSurface tile(surface.get(), kInk, surface->widget());
    tile.setGeometry(10, 8, 12, 9);
    tile.clear();

    // The drawn colours have a blue of 7, the paper 0 and the tile 30, so this magenta matches
    // none of them and a pixel left unpainted cannot pass.
    constexpr QRgb unpainted = 0xffff00ffu;
    QImage shown(40, 30, QImage::Format_RGB32);
    shown.fill(unpainted);
    // render() puts the region's top-left corner at the offset given.
    surface->widget()->render(&shown, exposed.boundingRect().topLeft(), exposed);
    const QImage picture = surface->canvas().image();
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (!exposed.contains(QPoint(x, y)))
                continue;
            // Inside the tile its own colour must show, not the picture beneath. Rgb carries no
            // alpha, while pixel() on an RGB32 image reports it as opaque, so the top byte is
            // added before comparing.
            const QRgb want = QRect(10, 8, 12, 9).contains(x, y) ? 0xff000000u | kInk
                                                                 : picture.pixel(x, y);
            // Stops at the first wrong pixel and names it with both colours in hexadecimal.
            if (shown.pixel(x, y) != want)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) shows %3, not %4")
                                     .arg(x).arg(y).arg(shown.pixel(x, y), 0, 16).arg(want, 0, 16)));
        }
    }
}

QTEST_MAIN(TestPixelCanvas)
#include "tst_pixel_canvas.moc"
