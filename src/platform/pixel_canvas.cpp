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

} // namespace

PixelCanvas::PixelCanvas(int width, int height, Rgb background)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_plain(background)
{
}

void PixelCanvas::resize(int width, int height, Rgb background)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == m_width && height == m_height)
        return;
    const bool growsInto = width > m_width || height > m_height;
    if (isPlain() && (!growsInto || background == m_plain || m_width == 0 || m_height == 0)) {
        // Still one colour: the old colour if nothing new shows, else the new one.
        if (growsInto)
            m_plain = background;
        m_width = width;
        m_height = height;
        return;
    }
    QImage grown = filledPicture(width, height, background);
    const QImage old = image();
    const int keepW = std::min(width, m_width);
    const int keepH = std::min(height, m_height);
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
    // A picture already made is kept for the drawing that follows a wipe.
    if (isPlain())
        m_plain = colour;
    else
        m_image.fill(QColor::fromRgb(0xff000000u | colour));
}

Rgb PixelCanvas::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return 0;
    if (isPlain())
        return m_plain;
    return m_image.pixel(x, y) & 0xffffffu;
}

QImage PixelCanvas::image() const
{
    return isPlain() ? filledPicture(m_width, m_height, m_plain) : m_image;
}

void PixelCanvas::begin()
{
    if (isPlain())
        m_image = filledPicture(m_width, m_height, m_plain);
    m_bits = m_image.bits();
    m_stride = m_image.bytesPerLine();
}

void PixelCanvas::plot(int x, int y, QRgb argb)
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    reinterpret_cast<QRgb *>(m_bits + y * m_stride)[x] = argb;
}

void PixelCanvas::horizontalRun(int x1, int x2, int y, QRgb argb)
{
    if (y < 0 || y >= height())
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, width() - 1);
    if (x1 > x2)
        return;
    auto *row = reinterpret_cast<QRgb *>(m_bits + y * m_stride);
    std::fill(row + x1, row + x2 + 1, argb);
}

void PixelCanvas::verticalRun(int x, int y1, int y2, QRgb argb)
{
    if (x < 0 || x >= width())
        return;
    y1 = std::max(y1, 0);
    y2 = std::min(y2, height() - 1);
    if (y1 > y2)
        return;
    uchar *at = m_bits + y1 * m_stride + x * qsizetype(sizeof(QRgb));
    for (int y = y1; y <= y2; ++y, at += m_stride)
        *reinterpret_cast<QRgb *>(at) = argb;
}

void PixelCanvas::drawLine(int x1, int y1, int x2, int y2, Rgb colour)
{
    begin();
    const QRgb argb = 0xff000000u | colour;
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

void PixelCanvas::drawBox(int x1, int y1, int x2, int y2, Rgb colour)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    begin();
    const QRgb argb = 0xff000000u | colour;
    horizontalRun(x1, x2, y1, argb);
    horizontalRun(x1, x2, y2, argb);
    verticalRun(x1, y1 + 1, y2 - 1, argb);
    verticalRun(x2, y1 + 1, y2 - 1, argb);
}

void PixelCanvas::fillBox(int x1, int y1, int x2, int y2, Rgb colour)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    begin();
    const QRgb argb = 0xff000000u | colour;
    // Narrow tall boxes (the frame's shading) go column by column.
    if (x2 - x1 < 4 && y2 - y1 > x2 - x1) {
        for (int x = x1; x <= x2; ++x)
            verticalRun(x, y1, y2, argb);
        return;
    }
    y1 = std::max(y1, 0);
    y2 = std::min(y2, height() - 1);
    for (int y = y1; y <= y2; ++y)
        horizontalRun(x1, x2, y, argb);
}

} // namespace platform
