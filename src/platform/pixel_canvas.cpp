/*
 * Draws lines and boxes into a canvas that is either one plain colour, that colour with a list of
 * drawings on top, or a finished picture. Lines and boxes go through draw(), which appends them to
 * the list or has a Raster write their bytes at once. Reading a canvas without a picture replays
 * the list in order over the plain colour, through the same Raster, so both ways give equal
 * pixels. Once a picture exists, pixel(), image() and draw() use it alone.
 */
#include "platform/pixel_canvas.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdlib>

namespace platform {

namespace {

// Three bytes a pixel: a board filling a large window costs a quarter less
// than with the usual four, and shows as fast.
constexpr QImage::Format kPictureFormat = QImage::Format_RGB888;
constexpr int kPixelBytes = 3;

QImage filledPicture(int width, int height, Rgb colour)
{
    QImage picture(width, height, kPictureFormat);
    picture.fill(QColor::fromRgb(0xff000000u | colour));
    return picture;
}

// A colour as the picture's bytes hold it: red, green, blue.
struct PixelBytes
{
    explicit PixelBytes(Rgb colour)
        : red(uchar(colour >> 16)), green(uchar(colour >> 8)), blue(uchar(colour))
    {
    }
    void store(uchar *at) const
    {
        at[0] = red;
        at[1] = green;
        at[2] = blue;
    }
    uchar red, green, blue;
};

// Where the primitives land: a picture's memory, whose top-left pixel is
// the canvas pixel at origin. Coordinates are the canvas's; whatever falls
// outside the picture is left out.
class Raster
{
public:
    // bits() first detaches the picture from copies sharing its memory, so an image handed out
    // earlier does not change. The raster keeps a bare pointer: the picture must outlive it and
    // must not be reassigned meanwhile.
    Raster(QImage &picture, QPoint origin)
        : m_bits(picture.bits()), m_stride(picture.bytesPerLine()), m_width(picture.width()),
          m_height(picture.height()), m_left(origin.x()), m_top(origin.y())
    {
    }

    void draw(const PixelCanvas::Drawing &drawing);

private:
    void line(int x1, int y1, int x2, int y2, PixelBytes colour);
    void box(int x1, int y1, int x2, int y2, PixelBytes colour);
    void filledBox(int x1, int y1, int x2, int y2, PixelBytes colour);
    void plot(int x, int y, PixelBytes colour);
    void horizontalRun(int x1, int x2, int y, PixelBytes colour);
    void verticalRun(int x, int y1, int y2, PixelBytes colour);

    uchar *m_bits;
    // Bytes from one row to the next, which is not always three times the width: QImage pads rows
    // to a multiple of four bytes, so 5 pixels take 16 bytes, not 15.
    qsizetype m_stride;
    int m_width;
    int m_height;
    int m_left;
    int m_top;
};

void Raster::plot(int x, int y, PixelBytes colour)
{
    x -= m_left;
    y -= m_top;
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    colour.store(m_bits + y * m_stride + x * kPixelBytes);
}

void Raster::horizontalRun(int x1, int x2, int y, PixelBytes colour)
{
    y -= m_top;
    if (y < 0 || y >= m_height)
        return;
    // Both ends are inclusive and must come in order: a run with x1 greater than x2 draws nothing.
    // Clipping here keeps the loops below free of range checks.
    x1 = std::max(x1 - m_left, 0);
    x2 = std::min(x2 - m_left, m_width - 1);
    if (x1 > x2)
        return;
    uchar *row = m_bits + y * m_stride;
    uchar *at = row + x1 * kPixelBytes;
    uchar *const end = row + (x2 + 1) * kPixelBytes;
    // Four pixels are three whole words: long runs go a word at a time.
    if (end - at >= 4 * kPixelBytes) {
        std::array<uchar, 4 * kPixelBytes> four;
        for (int k = 0; k < 4; ++k)
            colour.store(four.data() + k * kPixelBytes);
        // Ten pixels, 30 bytes, take two blocks of 12 here and leave two pixels for the loop
        // below.
        for (; end - at >= qsizetype(four.size()); at += four.size())
            std::memcpy(at, four.data(), four.size());
    }
    for (; at < end; at += kPixelBytes)
        colour.store(at);
}

void Raster::verticalRun(int x, int y1, int y2, PixelBytes colour)
{
    x -= m_left;
    if (x < 0 || x >= m_width)
        return;
    y1 = std::max(y1 - m_top, 0);
    y2 = std::min(y2 - m_top, m_height - 1);
    if (y1 > y2)
        return;
    uchar *at = m_bits + y1 * m_stride + x * kPixelBytes;
    for (int y = y1; y <= y2; ++y, at += m_stride)
        colour.store(at);
}

void Raster::line(int x1, int y1, int x2, int y2, PixelBytes colour)
{
    // Straight lines are runs; all others Bresenham from the first point,
    // stopping before the end point.
    if (y1 == y2) {
        // Runs include both ends, so the end point is taken off by one: 2 to 5 draws 2, 3 and 4,
        // while 5 to 2 draws 5, 4 and 3. Equal points draw nothing.
        if (x2 > x1)
            horizontalRun(x1, x2 - 1, y1, colour);
        else if (x2 < x1)
            horizontalRun(x2 + 1, x1, y1, colour);
        return;
    }
    if (x1 == x2) {
        if (y2 > y1)
            verticalRun(x1, y1, y2 - 1, colour);
        else
            verticalRun(x1, y2 + 1, y1, colour);
        return;
    }
    // The error term decides which axis steps next; dy is kept negative so that one sum serves
    // both. From (0, 0) to (3, 1) it starts at 2, and the loop plots (0, 0), (1, 0) and (2, 1),
    // then stops on reaching the end point. Points off the raster are still walked, and plot()
    // drops them one by one.
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        plot(x, y, colour);
        const int twice = 2 * err;
        if (twice >= dy) {
            err += dy;
            x += sx;
        }
        if (twice <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Raster::box(int x1, int y1, int x2, int y2, PixelBytes colour)
{
    // The corners belong to the horizontal runs, so the sides start one row in. In a box one or
    // two rows high the sides come out empty, as y1 + 1 is then past y2 - 1.
    horizontalRun(x1, x2, y1, colour);
    horizontalRun(x1, x2, y2, colour);
    verticalRun(x1, y1 + 1, y2 - 1, colour);
    verticalRun(x2, y1 + 1, y2 - 1, colour);
}

void Raster::filledBox(int x1, int y1, int x2, int y2, PixelBytes colour)
{
    // Narrow tall boxes (the frame's shading) go column by column.
    if (x2 - x1 < 4 && y2 - y1 > x2 - x1) {
        for (int x = x1; x <= x2; ++x)
            verticalRun(x, y1, y2, colour);
        return;
    }
    // Rows off the raster are cut before the loop, which would otherwise count through them for
    // nothing; horizontalRun() clips the columns.
    y1 = std::max(y1, m_top);
    y2 = std::min(y2, m_top + m_height - 1);
    for (int y = y1; y <= y2; ++y)
        horizontalRun(x1, x2, y, colour);
}

void Raster::draw(const PixelCanvas::Drawing &d)
{
    const PixelBytes colour(d.colour);
    switch (d.primitive) {
    case PixelCanvas::Primitive::Line:
        line(d.x1, d.y1, d.x2, d.y2, colour);
        break;
    case PixelCanvas::Primitive::Box:
        box(d.x1, d.y1, d.x2, d.y2, colour);
        break;
    case PixelCanvas::Primitive::FilledBox:
        filledBox(d.x1, d.y1, d.x2, d.y2, colour);
        break;
    }
}

} // namespace

PixelCanvas::PixelCanvas(int width, int height, Rgb background, Keeping keeping)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_keeping(keeping),
      m_plain(background)
{
}

void PixelCanvas::resize(int width, int height, Rgb background)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == m_width && height == m_height)
        return;
    const int oldWidth = m_width;
    const int oldHeight = m_height;
    const bool growsInto = width > oldWidth || height > oldHeight;
    if (isPlain() && (!growsInto || background == m_plain || oldWidth == 0 || oldHeight == 0)) {
        // Still one colour: the old colour if nothing new shows, else the new one.
        if (growsInto)
            m_plain = background;
        m_width = width;
        m_height = height;
        return;
    }
    if (!holdsPicture() && m_keeping == Keeping::Drawings) {
        // What a shrink cut off, or what was drawn past the edge, must not
        // show in the new area: the new area is filled over it.
        m_width = width;
        m_height = height;
        // Growing from 100 by 50 to 120 by 80, the first box fills columns 100 to 119 over the
        // full height, the second rows 50 to 79 over the full width. The new size is set
        // beforehand because draw() tests boxes against it.
        if (width > oldWidth)
            draw({Primitive::FilledBox, oldWidth, 0, width - 1, height - 1, background});
        if (height > oldHeight)
            draw({Primitive::FilledBox, 0, oldHeight, width - 1, height - 1, background});
        return;
    }
    QImage grown = filledPicture(width, height, background);
    const QImage old = image();
    const int keepW = std::min(width, oldWidth);
    const int keepH = std::min(height, oldHeight);
    for (int y = 0; y < keepH; ++y)
        std::memcpy(grown.scanLine(y), old.constScanLine(y), std::size_t(keepW) * kPixelBytes);
    m_image = std::move(grown);
    m_width = width;
    m_height = height;
}

void PixelCanvas::fill(Rgb colour)
{
    m_drawings.clear();
    // A picture already made is kept for the drawing that follows a wipe,
    // unless the canvas keeps its drawings instead.
    if (holdsPicture() && m_keeping == Keeping::Pixels) {
        m_image.fill(QColor::fromRgb(0xff000000u | colour));
        return;
    }
    m_image = QImage();
    m_plain = colour;
}

Rgb PixelCanvas::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return 0;
    if (holdsPicture())
        return m_image.pixel(x, y) & 0xffffffu;
    if (isPlain())
        return m_plain;
    return imageOf(QRect(x, y, 1, 1)).pixel(0, 0) & 0xffffffu;
}

QImage PixelCanvas::image() const
{
    return holdsPicture() ? m_image : imageOf(QRect(0, 0, m_width, m_height));
}

QImage PixelCanvas::imageOf(const QRect &area) const
{
    if (holdsPicture())
        return m_image.copy(area);
    // Drawings keep canvas coordinates, and the raster subtracts the area's corner: with the
    // corner at (10, 20), canvas pixel (12, 21) lands at (2, 1).
    QImage part = filledPicture(area.width(), area.height(), m_plain);
    Raster raster(part, area.topLeft());
    for (const Drawing &drawing : m_drawings)
        raster.draw(drawing);
    return part;
}

void PixelCanvas::keepPicture()
{
    m_image = imageOf(QRect(0, 0, m_width, m_height));
    m_drawings.clear();
}

void PixelCanvas::draw(const Drawing &drawing)
{
    if (!holdsPicture() && m_keeping == Keeping::Drawings) {
        const bool coversAll = drawing.primitive == Primitive::FilledBox && drawing.x1 <= 0
            && drawing.y1 <= 0 && drawing.x2 >= m_width - 1 && drawing.y2 >= m_height - 1;
        // A filled box over the whole canvas hides what came before, so the list restarts from a
        // new plain colour instead of growing with repeated wipes.
        if (coversAll) {
            m_drawings.clear();
            m_plain = drawing.colour;
            return;
        }
        m_drawings.push_back(drawing);
        // The drawing just added is already in the list, so the 4097th is rendered with the others
        // and not lost.
        if (m_drawings.size() > kMostDrawings)
            keepPicture();
        return;
    }
    if (!holdsPicture())
        m_image = filledPicture(m_width, m_height, m_plain);
    Raster(m_image, QPoint(0, 0)).draw(drawing);
}

void PixelCanvas::drawLine(int x1, int y1, int x2, int y2, Rgb colour)
{
    // The points are passed as given, not sorted as for boxes: swapping them would change which
    // end is left out.
    draw({Primitive::Line, x1, y1, x2, y2, colour});
}

void PixelCanvas::drawBox(int x1, int y1, int x2, int y2, Rgb colour)
{
    draw({Primitive::Box, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2),
          std::max(y1, y2), colour});
}

void PixelCanvas::fillBox(int x1, int y1, int x2, int y2, Rgb colour)
{
    // Sorted corners matter twice: runs with reversed ends draw nothing, and draw() compares the
    // first corner with 0 and the second with the far edges.
    draw({Primitive::FilledBox, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2),
          std::max(y1, y2), colour});
}

} // namespace platform
