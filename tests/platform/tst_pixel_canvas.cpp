#include "platform/qt/qt_platform.h"

#include <QTest>

#include <algorithm>
#include <memory>

// The drawing primitives on the surfaces the game draws on: the picture
// holds exactly the drawn pixels, and the widget shows exactly the picture.

using platform::Rgb;

namespace {

constexpr Rgb kPaper = platform::rgb(0, 0, 0);
constexpr Rgb kInk = platform::rgb(250, 200, 30);
constexpr int kWidth = 8;
constexpr int kHeight = 6;

enum Primitive { Line, Box, FilledBox };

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

QList<QPoint> inRowOrder(QList<QPoint> points)
{
    std::sort(points.begin(), points.end(), [](QPoint a, QPoint b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    return points;
}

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
    void resizeKeepsThePictureAtTheTopLeft();
    void aSurfaceNeverDrawnOnKeepsOnlyItsColour();

private:
    std::unique_ptr<platform::Surface> makeSurface(int width, int height);
    // What the widget paints must be the picture, pixel for pixel.
    void verifyScreenShowsPicture(const platform::Surface &surface);

    std::unique_ptr<platform::QtPlatform> m_qt;
};

void TestPixelCanvas::initTestCase()
{
    m_qt = std::make_unique<platform::QtPlatform>();
    m_qt->showMainWindow();
}

void TestPixelCanvas::cleanupTestCase()
{
    m_qt.reset();
}

std::unique_ptr<platform::Surface> TestPixelCanvas::makeSurface(int width, int height)
{
    auto surface = m_qt->createSurface(m_qt->mainWindow().client(), kPaper);
    surface->setGeometry(3, 4, width, height);
    surface->clear();
    return surface;
}

void TestPixelCanvas::verifyScreenShowsPicture(const platform::Surface &surface)
{
    QWidget *widget = static_cast<const platform::QtSurface &>(surface).widget();
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), QRect(surface.left(), surface.top(), surface.width(),
                                       surface.height()));
    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, surface.canvas().image());
}

void TestPixelCanvas::primitivesDrawExactlyTheirPixels_data()
{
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
    for (const Case &c : cases)
        QTest::newRow(c.name) << int(c.primitive) << QRect(c.from, c.to) << c.expected;
}

void TestPixelCanvas::primitivesDrawExactlyTheirPixels()
{
    QFETCH(int, primitive);
    QFETCH(QRect, corners);
    QFETCH(QList<QPoint>, expected);

    auto surface = makeSurface(kWidth, kHeight);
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
    QTest::newRow("one row") << QSize(8, 1) << rowOf(0, 7, 0);
}

void TestPixelCanvas::anEmptyOrOneRowPictureTakesEveryPrimitive()
{
    QFETCH(QSize, size);
    QFETCH(QList<QPoint>, expected);

    for (int primitive : {Line, Box, FilledBox}) {
        auto surface = makeSurface(size.width(), size.height());
        draw(*surface, primitive, {2, -4}, {2, 9});   // a column through every row
        draw(*surface, primitive, {-3, 5}, {12, 5});  // a row below the picture
        draw(*surface, primitive, {0, 0}, {0, 0});
        draw(*surface, primitive, {-2, -2}, {20, 20});
        QCOMPARE(surface->width(), size.width());
        QCOMPARE(surface->height(), size.height());
        if (primitive == FilledBox)
            QCOMPARE(inkedPixels(*surface), expected);
    }
}

void TestPixelCanvas::resizeKeepsThePictureAtTheTopLeft()
{
    auto surface = makeSurface(4, 3);
    surface->fillBox(0, 0, 3, 2, kInk);
    constexpr Rgb grown = platform::rgb(9, 9, 9);
    surface->setBackground(grown);

    surface->resize(7, 5);
    QCOMPARE(inkedPixels(*surface), inRowOrder(rowOf(0, 3, 0) + rowOf(0, 3, 1) + rowOf(0, 3, 2)));
    QCOMPARE(surface->pixel(4, 0), grown);
    QCOMPARE(surface->pixel(0, 3), grown);
    QCOMPARE(surface->pixel(6, 4), grown);
    verifyScreenShowsPicture(*surface);

    // What a shrink cuts off is gone when the surface grows again.
    surface->resize(2, 1);
    surface->resize(4, 3);
    QCOMPARE(inkedPixels(*surface), rowOf(0, 1, 0));
    QCOMPARE(surface->pixel(3, 2), grown);
    verifyScreenShowsPicture(*surface);
}

void TestPixelCanvas::aSurfaceNeverDrawnOnKeepsOnlyItsColour()
{
    constexpr Rgb grey = platform::rgb(9, 9, 9);
    auto surface = makeSurface(5, 4);
    QVERIFY(surface->canvas().isPlain());
    QCOMPARE(surface->pixel(4, 3), kPaper);
    verifyScreenShowsPicture(*surface);

    // Wiped to another colour and shrunk, it is still one colour.
    surface->setBackground(grey);
    surface->clear();
    surface->resize(3, 2);
    QVERIFY(surface->canvas().isPlain());
    QCOMPARE(surface->pixel(2, 1), grey);
    verifyScreenShowsPicture(*surface);

    // Grown into a new background, it holds two colours.
    surface->setBackground(kInk);
    surface->resize(4, 2);
    QVERIFY(!surface->canvas().isPlain());
    QCOMPARE(inkedPixels(*surface), columnOf(3, 0, 1));
    QCOMPARE(surface->pixel(2, 1), grey);
    verifyScreenShowsPicture(*surface);

    // The first drawing starts from the colour it showed.
    auto drawnOn = makeSurface(4, 3);
    drawnOn->drawLine(0, 0, 2, 0, kInk);
    QVERIFY(!drawnOn->canvas().isPlain());
    QCOMPARE(inkedPixels(*drawnOn), rowOf(0, 1, 0));
    QCOMPARE(drawnOn->pixel(3, 2), kPaper);
    verifyScreenShowsPicture(*drawnOn);
}

QTEST_MAIN(TestPixelCanvas)
#include "tst_pixel_canvas.moc"
