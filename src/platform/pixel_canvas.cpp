#include "platform/pixel_canvas.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

QImage filledPicture(int width, int height, Rgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor::fromRgb(0xff000000u | colour));
    return picture;
}

// Where the primitives land: a picture's memory, whose top-left pixel is
// the canvas pixel at origin. Coordinates are the canvas's; whatever falls
// outside the picture is left out.
class Raster
{
public:
    Raster(QImage &picture, QPoint origin)
        : m_bits(picture.bits()), m_stride(picture.bytesPerLine()), m_width(picture.width()),
          m_height(picture.height()), m_left(origin.x()), m_top(origin.y())
    {
    }

    void draw(const PixelCanvas::Drawing &drawing);

private:
    void line(int x1, int y1, int x2, int y2, QRgb argb);
    void box(int x1, int y1, int x2, int y2, QRgb argb);
    void filledBox(int x1, int y1, int x2, int y2, QRgb argb);
    void plot(int x, int y, QRgb argb);
    void horizontalRun(int x1, int x2, int y, QRgb argb);
    void verticalRun(int x, int y1, int y2, QRgb argb);

    uchar *m_bits;
    qsizetype m_stride;
    int m_width;
    int m_height;
    int m_left;
    int m_top;
};

void Raster::plot(int x, int y, QRgb argb)
{
    x -= m_left;
    y -= m_top;
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    reinterpret_cast<QRgb *>(m_bits + y * m_stride)[x] = argb;
}

void Raster::horizontalRun(int x1, int x2, int y, QRgb argb)
{
    y -= m_top;
    if (y < 0 || y >= m_height)
        return;
    x1 = std::max(x1 - m_left, 0);
    x2 = std::min(x2 - m_left, m_width - 1);
    if (x1 > x2)
        return;
    auto *row = reinterpret_cast<QRgb *>(m_bits + y * m_stride);
    std::fill(row + x1, row + x2 + 1, argb);
}

void Raster::verticalRun(int x, int y1, int y2, QRgb argb)
{
    x -= m_left;
    if (x < 0 || x >= m_width)
        return;
    y1 = std::max(y1 - m_top, 0);
    y2 = std::min(y2 - m_top, m_height - 1);
    if (y1 > y2)
        return;
    uchar *at = m_bits + y1 * m_stride + x * qsizetype(sizeof(QRgb));
    for (int y = y1; y <= y2; ++y, at += m_stride)
        *reinterpret_cast<QRgb *>(at) = argb;
}

void Raster::line(int x1, int y1, int x2, int y2, QRgb argb)
{
    // Straight lines are runs; all others Bresenham from the first point,
    // stopping before the end point.
    if (y1 == y2) {
        if (x2 > x1)
            horizontalRun(x1, x2 - 1, y1, argb);
        else if (x2 < x1)
            horizontalRun(x2 + 1, x1, y1, argb);
        return;
    }
    if (x1 == x2) {
        if (y2 > y1)
            verticalRun(x1, y1, y2 - 1, argb);
        else
            verticalRun(x1, y2 + 1, y1, argb);
        return;
    }
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        plot(x, y, argb);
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

void Raster::box(int x1, int y1, int x2, int y2, QRgb argb)
{
    horizontalRun(x1, x2, y1, argb);
    horizontalRun(x1, x2, y2, argb);
    verticalRun(x1, y1 + 1, y2 - 1, argb);
    verticalRun(x2, y1 + 1, y2 - 1, argb);
}

void Raster::filledBox(int x1, int y1, int x2, int y2, QRgb argb)
{
    // Narrow tall boxes (the frame's shading) go column by column.
    if (x2 - x1 < 4 && y2 - y1 > x2 - x1) {
        for (int x = x1; x <= x2; ++x)
            verticalRun(x, y1, y2, argb);
        return;
    }
    y1 = std::max(y1, m_top);
    y2 = std::min(y2, m_top + m_height - 1);
    for (int y = y1; y <= y2; ++y)
        horizontalRun(x1, x2, y, argb);
}

void Raster::draw(const PixelCanvas::Drawing &d)
{
    const QRgb argb = 0xff000000u | d.colour;
    switch (d.primitive) {
    case PixelCanvas::Primitive::Line:
        line(d.x1, d.y1, d.x2, d.y2, argb);
        break;
    case PixelCanvas::Primitive::Box:
        box(d.x1, d.y1, d.x2, d.y2, argb);
        break;
    case PixelCanvas::Primitive::FilledBox:
        filledBox(d.x1, d.y1, d.x2, d.y2, argb);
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
    for (int y = 0; y < keepH; ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(old.constScanLine(y));
        std::copy(from, from + keepW, reinterpret_cast<QRgb *>(grown.scanLine(y)));
    }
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
        if (coversAll) {
            m_drawings.clear();
            m_plain = drawing.colour;
            return;
        }
        m_drawings.push_back(drawing);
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
    draw({Primitive::Line, x1, y1, x2, y2, colour});
}

void PixelCanvas::drawBox(int x1, int y1, int x2, int y2, Rgb colour)
{
    draw({Primitive::Box, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2),
          std::max(y1, y2), colour});
}

void PixelCanvas::fillBox(int x1, int y1, int x2, int y2, Rgb colour)
{
    draw({Primitive::FilledBox, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2),
          std::max(y1, y2), colour});
}

} // namespace platform
