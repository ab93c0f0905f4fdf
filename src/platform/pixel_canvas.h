#pragma once

#include "platform/colour.h"

#include <QImage>
#include <QRect>

#include <vector>

namespace platform {

// An RGB picture with the three drawing primitives of the game: a line that
// includes its first point and excludes its end point, and box outlines and
// filled boxes that include both corners. Everything outside is clipped.
// Every surface, on screen or in memory, draws through this one rasteriser,
// so the game and the tests see the same pixels.
class PixelCanvas
{
public:
    // What a canvas keeps of its drawing. A picture costs four bytes a
    // pixel; the drawings themselves suit a canvas drawn on a few hundred
    // times between wipes (a window's background), which then makes only
    // the part that must be shown, when it is shown.
    enum class Keeping { Pixels, Drawings };

    PixelCanvas() = default;
    PixelCanvas(int width, int height, Rgb background, Keeping keeping = Keeping::Pixels);

    int width() const { return m_width; }
    int height() const { return m_height; }

    void drawLine(int x1, int y1, int x2, int y2, Rgb colour);
    void drawBox(int x1, int y1, int x2, int y2, Rgb colour);
    void fillBox(int x1, int y1, int x2, int y2, Rgb colour);
    void fill(Rgb colour);

    // A picture already made stays until the next wipe.
    void setKeeping(Keeping keeping) { m_keeping = keeping; }

    // Keeps the picture at the top-left corner; new area gets the colour.
    void resize(int width, int height, Rgb background);

    Rgb pixel(int x, int y) const;
    // A canvas nothing has been drawn on yet is one colour and keeps no
    // picture: most dialog windows are never drawn on at all.
    bool isPlain() const { return m_image.isNull() && m_drawings.empty(); }
    Rgb plainColour() const { return m_plain; }
    // True when the canvas holds its whole picture, so that image() costs
    // nothing and any part of it can be shown straight from it.
    bool holdsPicture() const { return !m_image.isNull(); }
    // The picture; a canvas that keeps no picture makes one for the asker.
    QImage image() const;
    // The part of the picture inside area (which must lie on the canvas),
    // its top-left pixel being area's.
    QImage imageOf(const QRect &area) const;

    // One primitive as drawn: boxes with their corners in order.
    enum class Primitive : std::uint8_t { Line, Box, FilledBox };
    struct Drawing
    {
        Primitive primitive;
        int x1, y1, x2, y2;
        Rgb colour;
    };

private:
    void draw(const Drawing &drawing);
    // A canvas keeping drawings makes its picture after this many: past it,
    // showing a part would cost more than keeping the whole.
    static constexpr std::size_t kMostDrawings = 4096;
    void keepPicture();

    int m_width = 0;
    int m_height = 0;
    Keeping m_keeping = Keeping::Pixels;
    Rgb m_plain = 0;
    QImage m_image;
    // Since the last wipe, in drawing order; only while no picture is kept.
    std::vector<Drawing> m_drawings;
};

} // namespace platform
