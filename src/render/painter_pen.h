#pragma once

#include "platform/surface.h"

// Draws on a surface in coordinates relative to a cell's top-left pixel, so
// the painters can be written in the cell's own terms.
namespace painter {

class CellPen
{
public:
    CellPen(platform::Surface &surface, int x, int y) : m_surface(surface), m_x(x), m_y(y) {}

    // First point in, end point out.
    void line(int x1, int y1, int x2, int y2, platform::Rgb colour)
    {
        m_surface.drawLine(m_x + x1, m_y + y1, m_x + x2, m_y + y2, colour);
    }
    // Both corners in.
    void box(int x1, int y1, int x2, int y2, platform::Rgb colour)
    {
        m_surface.drawBox(m_x + x1, m_y + y1, m_x + x2, m_y + y2, colour);
    }
    // Both corners in.
    void fill(int x1, int y1, int x2, int y2, platform::Rgb colour)
    {
        m_surface.fillBox(m_x + x1, m_y + y1, m_x + x2, m_y + y2, colour);
    }

private:
    platform::Surface &m_surface;
    int m_x;
    int m_y;
};

} // namespace painter
