#pragma once

#include "platform/colour.h"
#include "render/painter_metrics.h"
#include "render/painter_pen.h"

#include <cstdint>

// The tile of a block without its pipe sections: outline, corner mitres,
// bevelled rim and flat face, whole or one quarter at a time.
namespace painter {

struct BodyColours
{
    platform::Rgb face;
    platform::Rgb light;
    platform::Rgb dark;
    platform::Rgb outline;
    platform::Rgb mitre; // the top-left mitre; the other three are outline-coloured
};

void drawWholeBody(CellPen &pen, const CellMetrics &m, const BodyColours &colours);

// part is one of the quarter codes; a quarter repaints its own half-cell
// square completely, so a laser can redraw a block piece by piece.
void drawQuarterBody(CellPen &pen, const CellMetrics &m, const BodyColours &colours,
                     std::int32_t part);

} // namespace painter
