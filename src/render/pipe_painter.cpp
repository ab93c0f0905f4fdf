/*
 * Paints one pipe section of a cell, either as a shaded tube or as a bar of one colour. PaintPipe
 * takes the surface and origin from placeCell and the measures from cellMetrics, then turns the
 * pipe into one horizontal span or two to three vertical ones. drawSpan draws each of them.
 */
#include "engine/form_vorn.h"
#include "render/colour_table.h"
#include "render/painter_metrics.h"
#include "render/painter_pen.h"
#include "render/painter_placement.h"

#include <array>

namespace {

// Rows or columns first to last along a section, both included; empty when
// last < first (tiny cells).
struct Span
{
    int first;
    int last;
};

// A tube is shaded across its width: light edge first, then darker.
platform::Rgb tubeColour(int k, int width)
{
    const int middle = width / 2;
    if (k <= middle - 2)
        return colours::kTubeLightest;
    if (k == middle - 1)
        return colours::kTubeLight;
    if (k == middle)
        return colours::kTubeDark;
    return colours::kTubeDarkest;
}

// A vertical section is interrupted where the block's horizontal sections
// cross it, so the horizontal ones are seen on top.
int verticalSpans(const painter::CellMetrics &m, std::int32_t half, bool upperPresent,
                  bool lowerPresent, std::array<Span, 3> &spans)
{
    using painter::roundHalfEven;
    const int c = m.cell;
    const int b = m.inset;
    const int w = m.pipeWidth;
    const double middle = c / 2.0;

    // Without an upper pipe this span also covers the rows that pipe would take. With c = 24, b =
    // 5 and w = 5 it is rows 0 to 4 beside an upper pipe, else 0 to 9.
    const Span above{0, upperPresent ? b - 1 : b + w - 1};
    const Span below{c - b + 1, c - 1};
    Span between{};
    if (half == 1) {
        between = {b + w, b + w + roundHalfEven(middle - b - w) - 1};
    } else if (half == 2) {
        // With the same numbers and a halfCell of 12, a lower pipe leaves 3 rows, 12 to 14, and
        // ends them just above its first row, 15. Without one there are 8 rows, down to 19, where
        // the last span takes over at 20.
        const int rows = lowerPresent ? roundHalfEven(middle - b - w + 1) : roundHalfEven(middle - b + 1);
        between = {m.halfCell, m.halfCell + rows - 1};
    } else {
        between = {b + w, lowerPresent ? c - b - w : c - b};
    }

    int count = 0;
    // The first half has nothing below the middle and the second nothing above it, so a half gives
    // two spans and a whole section three.
    if (half != 2)
        spans[count++] = above;
    spans[count++] = between;
    if (half != 1)
        spans[count++] = below;
    return count;
}

Span horizontalSpan(const painter::CellMetrics &m, std::int32_t half)
{
    if (half == 1)
        return {0, m.halfCell - 1};
    // Starts right after the first half's last column, so the halves neither overlap nor leave a
    // gap.
    if (half == 2)
        return {m.halfCell, 2 * m.halfCell - 1};
    return {0, m.cell - 1};
}

// across: the first row (horizontal) or column (vertical) of the section.
void drawSpan(painter::CellPen &pen, bool horizontal, Span along, int across, int width,
              bool plain)
{
    if (along.last < along.first)
        return;
    if (!plain) {
        // The bar leaves the tube's last line dark, one pixel narrower.
        if (horizontal)
            pen.fill(along.first, across, along.last, across + width - 2, colours::kLitBar);
        else
            pen.fill(across, along.first, across + width - 2, along.last, colours::kLitBar);
        return;
    }
    for (int k = 0; k < width; ++k) {
        const platform::Rgb colour = tubeColour(k, width);
        // The line is given the pixel after the span's end, while fill above is given the last
        // pixel itself.
        if (horizontal)
            pen.line(along.first, across + k, along.last + 1, across + k, colour);
        else
            pen.line(across + k, along.first, across + k, along.last + 1, colour);
    }
}

} // namespace

void FormVorn::PaintPipe(std::int16_t col, std::int16_t row, float fraction, std::int32_t pipe,
                         std::int32_t half, std::int32_t target, std::int32_t style,
                         bool upperPresent, bool lowerPresent, std::int16_t offsetX,
                         std::int16_t offsetY)
{
    const painter::Placement at = painter::placeCell(*this, target, col, row, fraction, offsetX,
                                                     offsetY);
    painter::CellPen pen(*at.surface, at.x, at.y);
    const painter::CellMetrics m = painter::cellMetrics(at.cell);
    const int c = m.cell;
    const int b = m.inset;
    const int w = m.pipeWidth;
    // Style 1 draws the shaded tube; any other value draws the bar.
    const bool plain = style == 1;

    switch (pipe) {
    case cell::PipeUpper:
        drawSpan(pen, true, horizontalSpan(m, half), b, w, plain);
        break;
    case cell::PipeLower:
        // The tube's last row is c - b, which is why verticalSpans starts its lowest span at c - b
        // + 1. Change the two together.
        drawSpan(pen, true, horizontalSpan(m, half), c - b - w + 1, w, plain);
        break;
    case cell::PipeLeft:
    case cell::PipeRight: {
        // The right tube ends at column c - b - 1, one less than the lower tube's last row, so the
        // two formulas are not interchangeable.
        const int across = pipe == cell::PipeLeft ? b : c - b - w;
        std::array<Span, 3> spans{};
        const int count = verticalSpans(m, half, upperPresent, lowerPresent, spans);
        for (int i = 0; i < count; ++i)
            drawSpan(pen, false, spans[i], across, w, plain);
        break;
    }
    default:
        break;
    }
}
