/*
 * Checks the pixels that PaintPipe draws: the shape and shading of one section, the gaps where
 * others cross it, its halves, and the surface that the target number selects. A case builds a
 * fresh Painting of a given cell size, calls PaintPipe on its form once and compares the surface
 * with coordinates worked out by hand in the data functions. Pixels outside the section are
 * compared too, so paint that strays also fails. That works because the surfaces start out in one
 * known colour, black for board and tiles and dark grey for the preview.
 */
#include "pixel_checks.h"
#include "test_game.h"

#include <QtTest>

#include <functional>

using platform::Rgb;
using platform::rgb;

namespace {

constexpr Rgb kBlack = rgb(0, 0, 0);
constexpr Rgb kRed = rgb(255, 0, 0);

Rgb grey(int g)
{
    return rgb(g, g, g);
}

// Rows or columns first to last, both included.
struct Range
{
    int first;
    int last;
};

// An empty list contains nothing. The ranges need no order, since each is tried in turn.
bool inside(const QList<Range> &ranges, int v)
{
    for (const Range &r : ranges)
        if (v >= r.first && v <= r.last)
            return true;
    return false;
}

} // namespace

// Lets Range serve as a test data column. The macro specialises a Qt template, so it has to stand
// at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Range)

class PipePainterTest : public QObject
{
    Q_OBJECT

private slots:
    void aSectionIsAShadedTubeOrANarrowerBar_data();
    void aSectionIsAShadedTubeOrANarrowerBar();
    void aVerticalSectionIsCutWhereHorizontalOnesCross_data();
    void aVerticalSectionIsCutWhereHorizontalOnesCross();
    void horizontalHalvesMeetInTheMiddle_data();
    void horizontalHalvesMeetInTheMiddle();
    void otherTargetsDrawOnTheirTileAtItsOrigin_data();
    void otherTargetsDrawOnTheirTileAtItsOrigin();
};

void PipePainterTest::aSectionIsAShadedTubeOrANarrowerBar_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("pipe");
    QTest::addColumn<bool>("lit");
    QTest::addColumn<QRect>("section");  // within the cell at column 2, row 3
    QTest::addColumn<QList<Rgb>>("tube"); // across the section, light edge first

    const QList<Rgb> tube6{grey(214), grey(214), grey(173), grey(99), grey(66), grey(66)};
    const QList<Rgb> tube4{grey(214), grey(173), grey(99), grey(66)};
    const QList<Rgb> tube2{grey(173), grey(99)};
    struct Size
    {
        int cell, inset, width;
        QList<Rgb> tube;
    };
    // The sizes worked out by hand: inset round(c/5), width the even part of
    // round(c/7) but at least 2.
    const Size sizes[] = {{40, 8, 6, tube6}, {30, 6, 4, tube4}, {28, 6, 4, tube4},
                          {20, 4, 2, tube2}, {14, 3, 2, tube2}, {10, 2, 2, tube2}};
    // For cell 20, 20 / 7 = 2.86 rounds to 3, whose even part is 2. For cell 10, 1.43 rounds to 1,
    // whose even part 0 is raised to 2.
    for (const Size &s : sizes) {
        const int c = s.cell, b = s.inset, w = s.width;
        // The far sections are not placed alike: at cell 40 the right one starts at 40 - 8 - 6 =
        // 26, the lower one a pixel later at 27. Expected values cannot be had by swapping x and
        // y.
        const struct
        {
            const char *name;
            int pipe;
            QRect rect;
        } pipes[] = {
            {"upper", 0x02, QRect(0, b, c, w)},
            {"lower", 0x04, QRect(0, c - b - w + 1, c, w)},
            {"left", 0x08, QRect(b, 0, w, c)},
            {"right", 0x10, QRect(c - b - w, 0, w, c)},
        };
        for (const auto &p : pipes) {
            for (bool lit : {false, true})
                QTest::addRow("cell %d, %s, %s", c, p.name, lit ? "lit" : "plain")
                    << c << p.pipe << lit << p.rect << s.tube;
        }
    }
}

void PipePainterTest::aSectionIsAShadedTubeOrANarrowerBar()
{
    QFETCH(int, cell);
    QFETCH(int, pipe);
    QFETCH(bool, lit);
    QFETCH(QRect, section);
    QFETCH(QList<Rgb>, tube);
    Painting painting(cell);
    FormVorn &form = *painting.game;

    form.PaintPipe(2, 3, 0, pipe, 3, target::Board, lit ? 2 : 1, false, false, 0, 0);

    const bool horizontal = pipe == 0x02 || pipe == 0x04;
    // Cells count from 1, so column 2, row 3 begins one cell across and two down: (40, 80) for
    // cells of 40.
    const QRect onBoard = section.translated(cell, 2 * cell);
    const QString difference = firstDifference(*form.PictureBg, [&](int x, int y) {
        if (!onBoard.contains(x, y))
            return kBlack;
        const int k = horizontal ? y - onBoard.top() : x - onBoard.left();
        if (lit)
            return k < tube.size() - 1 ? kRed : kBlack; // the bar leaves the last line out
        return tube[k];
    });
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void PipePainterTest::aVerticalSectionIsCutWhereHorizontalOnesCross_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("half");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<QList<Range>>("rows");

    // Cell 40: left section at column 8, right at 26; upper section rows
    // 8-13, lower 27-32; halves meet at row 20.
    QTest::newRow("whole, alone") << 40 << 3 << false << false << QList<Range>{{0, 39}};
    QTest::newRow("whole, under an upper") << 40 << 3 << true << false << QList<Range>{{0, 7}, {14, 39}};
    QTest::newRow("whole, over a lower") << 40 << 3 << false << true << QList<Range>{{0, 26}, {33, 39}};
    QTest::newRow("whole, both") << 40 << 3 << true << true << QList<Range>{{0, 7}, {14, 26}, {33, 39}};
    QTest::newRow("first half, alone") << 40 << 1 << false << false << QList<Range>{{0, 19}};
    QTest::newRow("first half, both") << 40 << 1 << true << true << QList<Range>{{0, 7}, {14, 19}};
    QTest::newRow("second half, alone") << 40 << 2 << false << false << QList<Range>{{20, 39}};
    // The upper section's rows 8-13 lie in the other half, so the lower one alone cuts here.
    QTest::newRow("second half, both") << 40 << 2 << true << true << QList<Range>{{20, 26}, {33, 39}};
    // Cell 30: left at column 6, right at 20; upper rows 6-9, lower 21-24.
    QTest::newRow("cell 30, whole, both") << 30 << 3 << true << true << QList<Range>{{0, 5}, {10, 20}, {25, 29}};
    // Rows 6-9 end before this half begins at 15, so the flag for the upper section changes
    // nothing.
    QTest::newRow("cell 30, second half, upper only") << 30 << 2 << true << false << QList<Range>{{15, 29}};
}

void PipePainterTest::aVerticalSectionIsCutWhereHorizontalOnesCross()
{
    QFETCH(int, cell);
    QFETCH(int, half);
    QFETCH(bool, upper);
    QFETCH(bool, lower);
    QFETCH(QList<Range>, rows);

    for (int pipe : {0x08, 0x10}) {
        Painting painting(cell);
        FormVorn &form = *painting.game;
        form.PaintPipe(1, 1, 0, pipe, half, target::Board, 1, upper, lower, 0, 0);

        const platform::Surface &bg = *form.PictureBg;
        // The first column of the section, where the tube has its lightest grey. One column is
        // enough, as a cut goes through the full width.
        const int column = pipe == 0x08 ? (cell == 40 ? 8 : 6) : (cell == 40 ? 26 : 20);
        // Two rows past the cell are read as well: they must stay black, which shows that the
        // section ends with its cell.
        for (int y = 0; y < cell + 2; ++y) {
            const Rgb want = inside(rows, y) ? grey(214) : kBlack;
            QVERIFY2(bg.pixel(column, y) == want, qPrintable(QStringLiteral("pipe %1, row %2").arg(pipe).arg(y)));
        }
    }
}

void PipePainterTest::horizontalHalvesMeetInTheMiddle_data()
{
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("half");
    QTest::addColumn<Range>("columns");

    QTest::newRow("board, first half") << 40 << 0 << 1 << Range{0, 19};
    QTest::newRow("board, second half") << 40 << 0 << 2 << Range{20, 39};
    QTest::newRow("board, whole") << 40 << 0 << 3 << Range{0, 39};
    // The preview's cell of 41 splits at round(20.5) = 20.
    QTest::newRow("preview at 41, first half") << 44 << 2 << 1 << Range{0, 19};
    QTest::newRow("preview at 41, second half") << 44 << 2 << 2 << Range{20, 39};
    // The whole section reaches column 40, one further than the second half, because each half is
    // 20 columns long in a cell of 41.
    QTest::newRow("preview at 41, whole") << 44 << 2 << 3 << Range{0, 40};
}

void PipePainterTest::horizontalHalvesMeetInTheMiddle()
{
    QFETCH(int, cellSize);
    QFETCH(int, target);
    QFETCH(int, half);
    QFETCH(Range, columns);
    Painting painting(cellSize);
    FormVorn &form = *painting.game;

    form.PaintPipe(1, 1, 0, 0x02, half, target, 1, false, false, 10, 7);

    // The local int named target does not get in the way of target::Preview: a name before :: is
    // looked up among namespaces and types, not variables.
    const platform::Surface &surface = target == target::Preview ? *form.PictureNext : *form.PictureBg;
    const Rgb background = target == target::Preview ? rgb(24, 24, 24) : kBlack;
    const int row = 7 + 8; // inset 8 below the offset, for both cell sizes
    // Reading the full width also proves that nothing is drawn left of the offset or beyond the
    // section's end.
    for (int x = 0; x < surface.width(); ++x) {
        const int along = x - 10;
        const Rgb want = along >= columns.first && along <= columns.last ? grey(214) : background;
        QVERIFY2(surface.pixel(x, row) == want, qPrintable(QString::number(x)));
    }
}

void PipePainterTest::otherTargetsDrawOnTheirTileAtItsOrigin_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("bombTile");

    QTest::newRow("falling tile") << 1 << false;
    // A number with no surface of its own falls back to the falling tile.
    QTest::newRow("any other value") << 7 << false;
    // A block is painted on the bomb tile as cell (1, 1): its sections go there too.
    QTest::newRow("bomb tile") << 3 << true;
}

void PipePainterTest::otherTargetsDrawOnTheirTileAtItsOrigin()
{
    QFETCH(int, target);
    QFETCH(bool, bombTile);
    Painting painting(40);
    FormVorn &form = *painting.game;
    // Cell (5, 5) would lie far off a tile if it counted. The section must still come out at the
    // tile's origin, so the position has no effect for these targets.
    const std::int16_t place = bombTile ? 1 : 5;

    form.PaintPipe(place, place, 0, 0x08, 3, target, 2, false, false, 0, 0);

    const platform::Surface &drawn = bombTile ? *form.PictureLaserBomb : *form.PictureBlock;
    const platform::Surface &untouched = bombTile ? *form.PictureBlock : *form.PictureLaserBomb;
    const QString difference = firstDifference(drawn, [](int x, int) {
        // The section is 6 wide from column 8, and a lit bar leaves out its last line: columns 8
        // to 12.
        return x >= 8 && x <= 12 ? kRed : kBlack;
    });
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Nothing may spill onto the other tile or the board, whichever target was asked for.
    QVERIFY(firstDifference(untouched, [](int, int) { return kBlack; }).isEmpty());
    QVERIFY(firstDifference(*form.PictureBg, [](int, int) { return kBlack; }).isEmpty());
}

QTEST_MAIN(PipePainterTest)
#include "tst_pipe_painter.moc"
