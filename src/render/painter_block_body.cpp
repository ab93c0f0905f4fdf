/*
 * Paints a block's tile without its pipes, either whole or as one quarter, through a CellPen that
 * takes coordinates relative to the cell. Every position derives from the cell edge and the rim
 * width, so the four quarters land on the same pixels as the whole body. PaintBlock draws the pipe
 * sections afterwards, over the face laid down here.
 */
#include "render/painter_block_body.h"

#include "engine/board_types.h"

namespace painter {

void drawWholeBody(CellPen &pen, const CellMetrics &m, const BodyColours &k)
{
    const int c = m.cell;
    const int u = m.rim;

    pen.box(0, 0, c - 1, c - 1, k.outline);

    // Each mitre ends diagonally next to a corner of the face. The lower two
    // start one pixel diagonally outside the cell.
    pen.line(c - 1, 0, c - u - 1, u, k.outline);
    // Starts at (1, 1), not (0, 0), so the corner pixel keeps the outline colour when the mitre
    // has its own.
    pen.line(1, 1, u, u, k.mitre);
    pen.line(c, c, c - u - 1, c - u - 1, k.outline);
    pen.line(-1, c, u, c - u - 1, k.outline);

    // Rim lines stop one pixel short of the mitres.
    for (int i = 1; i <= u - 1; ++i) {
        // With cell 40 and rim 4, i = 1 runs from x = 2 to 37 in row 1, between mitre pixels 1 and
        // 38. A rim of 1 or less skips the loop.
        pen.box(i + 1, i, c - i - 2, i, k.light);
        pen.box(i, i + 1, i, c - i - 2, k.light);
        pen.box(i + 1, c - i - 1, c - i - 2, c - i - 1, k.dark);
        pen.box(c - i - 1, i + 1, c - i - 1, c - i - 2, k.dark);
    }

    pen.box(u, u, c - u - 1, c - u - 1, k.face);
    pen.fill(u + 1, u + 1, c - u - 2, c - u - 2, k.face);
}

namespace {

// The quarters split at h: left and upper ones end at h - 1, right and lower ones begin at h.
// Lines leave out their end point, so they are given h where boxes and fills need h - 1.
void drawTopLeft(CellPen &pen, int c, int u, const BodyColours &k)
{
    const int h = c / 2;
    pen.line(0, 0, 0, h, k.outline);
    pen.line(0, 0, h, 0, k.outline);
    pen.line(1, 1, u, u, k.mitre);
    for (int i = 1; i <= u - 1; ++i) {
        pen.box(i + 1, i, h - 1, i, k.light);
        pen.box(i, i + 1, i, h - 1, k.light);
    }
    pen.line(u, u, u, h, k.face);
    pen.line(u, u, h, u, k.face);
    pen.fill(u + 1, u + 1, h - 1, h - 1, k.face);
}

void drawTopRight(CellPen &pen, int c, int u, const BodyColours &k)
{
    const int h = c / 2;
    pen.line(h, 0, c - 1, 0, k.outline);
    pen.line(c - 1, 0, c - 1, h, k.outline);
    pen.line(c - 1, 0, c - u - 1, u, k.outline);
    for (int i = 1; i <= u - 1; ++i) {
        pen.box(h, i, c - i - 2, i, k.light);
        pen.box(c - i - 1, i + 1, c - i - 1, h - 1, k.dark);
    }
    // Ends at c - u so that the face's corner pixel, c - u - 1, is still drawn.
    pen.line(h, u, c - u, u, k.face);
    pen.line(c - u - 1, u, c - u - 1, h, k.face);
    pen.fill(h, u + 1, c - u - 2, h - 1, k.face);
}

void drawBottomLeft(CellPen &pen, int c, int u, const BodyColours &k)
{
    const int h = c / 2;
    pen.line(0, h, 0, c, k.outline);
    pen.line(0, c - 1, h, c - 1, k.outline);
    // Sets the pixel at (-1, c) outside the cell again, as the whole body does.
    pen.line(-1, c, u, c - u - 1, k.outline);
    for (int i = 1; i <= u - 1; ++i) {
        pen.box(i, h, i, c - i - 2, k.light);
        pen.box(i + 1, c - i - 1, h - 1, c - i - 1, k.dark);
    }
    pen.line(u, h, u, c - u, k.face);
    pen.line(u, c - u - 1, h, c - u - 1, k.face);
    pen.fill(u + 1, h, h - 1, c - u - 2, k.face);
}

void drawBottomRight(CellPen &pen, int c, int u, const BodyColours &k)
{
    const int h = c / 2;
    pen.line(h, c - 1, c, c - 1, k.outline);
    pen.line(c - 1, h, c - 1, c, k.outline);
    pen.line(c, c, c - u - 1, c - u - 1, k.outline);
    for (int i = 1; i <= u - 1; ++i) {
        pen.box(h, c - i - 1, c - i - 2, c - i - 1, k.dark);
        pen.box(c - i - 1, h, c - i - 1, c - i - 2, k.dark);
    }
    pen.line(h, c - u - 1, c - u, c - u - 1, k.face);
    pen.line(c - u - 1, h, c - u - 1, c - u - 1, k.face);
    pen.fill(h, h, c - u - 2, c - u - 2, k.face);
}

} // namespace

void drawQuarterBody(CellPen &pen, const CellMetrics &m, const BodyColours &colours,
                     std::int32_t part)
{
    switch (part) {
    case quarter::TopLeft:
        drawTopLeft(pen, m.cell, m.rim, colours);
        break;
    case quarter::TopRight:
        drawTopRight(pen, m.cell, m.rim, colours);
        break;
    case quarter::BottomLeft:
        drawBottomLeft(pen, m.cell, m.rim, colours);
        break;
    case quarter::BottomRight:
        drawBottomRight(pen, m.cell, m.rim, colours);
        break;
    // Any other code, quarter::Whole included, draws nothing.
    default:
        break;
    }
}

} // namespace painter
