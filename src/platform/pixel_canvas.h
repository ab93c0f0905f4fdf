#pragma once

#include "platform/colour.h"

#include <QImage>

namespace platform {

// An RGB picture with the three drawing primitives of the game: a line that
// includes its first point and excludes its end point, and box outlines and
// filled boxes that include both corners. Everything outside is clipped.
// Every surface, on screen or in memory, draws through this one rasteriser,
// so the game and the tests see the same pixels.
class PixelCanvas
{
public:
    PixelCanvas() = default;
    PixelCanvas(int width, int height, Rgb background);

    int width() const { return m_width; }
    int height() const { return m_height; }

    void drawLine(int x1, int y1, int x2, int y2, Rgb colour);
    void drawBox(int x1, int y1, int x2, int y2, Rgb colour);
    void fillBox(int x1, int y1, int x2, int y2, Rgb colour);
    void fill(Rgb colour);

    // Keeps the picture at the top-left corner; new area gets the colour.
    void resize(int width, int height, Rgb background);

    Rgb pixel(int x, int y) const;
    // A canvas nothing has been drawn on yet is one colour and keeps no
    // picture: most dialog windows are never drawn on at all.
    bool isPlain() const { return m_image.isNull(); }
    Rgb plainColour() const { return m_plain; }
    // The picture; a plain canvas makes one of its colour for the asker.
    QImage image() const;

private:
    // Drawing writes straight into the picture's memory; begin() makes the
    // picture of a plain canvas and makes sure it is not shared before a
    // primitive writes into it.
    void begin();
    void plot(int x, int y, QRgb argb);
    void horizontalRun(int x1, int x2, int y, QRgb argb);
    void verticalRun(int x, int y1, int y2, QRgb argb);

    int m_width = 0;
    int m_height = 0;
    Rgb m_plain = 0;
    QImage m_image;
    uchar *m_bits = nullptr;
    qsizetype m_stride = 0;
};

} // namespace platform
