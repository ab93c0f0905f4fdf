#pragma once

#include "platform/control.h"
#include "platform/pixel_canvas.h"

#include <QRect>

#include <algorithm>

namespace platform {

// A picture surface with retained drawing: what is drawn stays until drawn
// over or cleared. Child controls move over it without disturbing it.
class Surface : public Control
{
public:
    explicit Surface(Surface *parent, Rgb background = 0,
                     PixelCanvas::Keeping keeping = PixelCanvas::Keeping::Pixels)
        : Control(parent), m_background(background), m_canvas(0, 0, background, keeping)
    {
    }

    void drawLine(int x1, int y1, int x2, int y2, Rgb colour)
    {
        m_canvas.drawLine(x1, y1, x2, y2, colour);
        pictureChanged(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                             QPoint(std::max(x1, x2), std::max(y1, y2))));
    }
    void drawBox(int x1, int y1, int x2, int y2, Rgb colour)
    {
        m_canvas.drawBox(x1, y1, x2, y2, colour);
        pictureChanged(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized());
    }
    void fillBox(int x1, int y1, int x2, int y2, Rgb colour)
    {
        m_canvas.fillBox(x1, y1, x2, y2, colour);
        pictureChanged(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized());
    }
    // Wipes the drawing to the background colour.
    void clear()
    {
        m_canvas.fill(m_background);
        pictureChanged(QRect(0, 0, width(), height()));
    }

    // For a surface that holds only a few drawings between wipes (a rule, a
    // frame): it keeps those instead of a picture of every pixel.
    void keepDrawingsOnly() { m_canvas.setKeeping(PixelCanvas::Keeping::Drawings); }

    Rgb background() const { return m_background; }
    void setBackground(Rgb colour) { m_background = colour; }

    Rgb pixel(int x, int y) const { return m_canvas.pixel(x, y); }
    const PixelCanvas &canvas() const { return m_canvas; }

    void setGeometry(int left, int top, int width, int height) override
    {
        m_canvas.resize(width, height, m_background);
        Control::setGeometry(left, top, width, height);
    }

protected:
    virtual void pictureChanged(const QRect &) {}

private:
    Rgb m_background;
    PixelCanvas m_canvas;
};

} // namespace platform
