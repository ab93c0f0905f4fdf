#pragma once

#include "desktop/widgets/input_mapping.h"
#include "platform/control.h"

#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace platform {

// A Qt widget standing for a game control: it hands the mouse to the
// control's handlers and keeps every mouse event for itself, so a press or
// a move over a control never falls through to the surface beneath it
// (the block follows the pointer only over the bare board). It never takes
// the keyboard focus: every key belongs to the main window.
template <class Base>
class ControlWidget : public Base
{
public:
    ControlWidget(Control &control, QWidget *parent) : Base(parent), m_control(control)
    {
        this->setMouseTracking(true); // moves with no button held count as well
        this->setFocusPolicy(Qt::NoFocus);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        if (m_control.onMouseDown)
            m_control.onMouseDown(buttonCode(event->button()), shiftState(event->modifiers()),
                                  pixelX(event), pixelY(event));
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        event->accept();
        if (m_control.onMouseMove)
            m_control.onMouseMove(buttonCode(event->buttons()), shiftState(event->modifiers()),
                                  pixelX(event), pixelY(event));
    }
    // Qt delivers the second press of a double-click only as this event;
    // unlike QWidget's default, it is not passed on as a press.
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        event->accept();
        if (m_control.onDoubleClick)
            m_control.onDoubleClick();
    }
    void mouseReleaseEvent(QMouseEvent *event) override { event->accept(); }

private:
    // The pixel under the pointer, also between device pixels.
    static int pixelX(const QMouseEvent *event) { return int(std::floor(event->position().x())); }
    static int pixelY(const QMouseEvent *event) { return int(std::floor(event->position().y())); }

    Control &m_control;
};

} // namespace platform
