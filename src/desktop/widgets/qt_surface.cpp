#include "desktop/widgets/qt_surface.h"

#include "desktop/widgets/accessible_roles.h"
#include "desktop/widgets/control_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace platform {

class QtSurface::PictureWidget : public ControlWidget<QWidget>
{
public:
    PictureWidget(QtSurface &surface, QWidget *parent)
        : ControlWidget<QWidget>(surface, parent), m_surface(surface)
    {
        // The picture covers the whole widget: nothing to erase first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // Source and target are the same rectangle in surface pixels; at a
        // whole device pixel ratio every surface pixel becomes an equal
        // square of device pixels, so cell edges stay sharp and even.
        // Only the exposed rectangles are copied: a tile moving over the
        // board exposes two small strips, not the box around both.
        const PixelCanvas &canvas = m_surface.canvas();
        const QImage whole = canvas.holdsPicture() ? canvas.image() : QImage();
        const QRect canvasRect(0, 0, canvas.width(), canvas.height());
        QPainter painter(this);
        for (const QRect &exposed : event->region()) {
            const QRect area = exposed.intersected(canvasRect);
            if (area.isEmpty())
                continue;
            // Clipped to one rectangle, the picture is copied as a block;
            // under the widget's own clip, which leaves out the children
            // lying on it, it would be blended span by span.
            painter.setClipRect(area);
            if (canvas.isPlain())
                painter.fillRect(area, QColor::fromRgb(canvas.plainColour()));
            else if (whole.isNull())
                painter.drawImage(area.topLeft(), canvas.imageOf(area));
            else
                painter.drawImage(area, whole, area);
        }
    }
    void resizeEvent(QResizeEvent *event) override
    {
        ControlWidget<QWidget>::resizeEvent(event);
        m_surface.widgetResized(event->size());
    }

private:
    QtSurface &m_surface;
};

QtSurface::QtSurface(Surface *parent, Rgb background, QWidget *parentWidget, Placement placement,
                     PixelCanvas::Keeping keeping)
    : Surface(parent, background, keeping), m_placement(placement),
      m_widget(new PictureWidget(*this, parentWidget))
{
    if (m_placement == Placement::ByGame) {
        geometryChanged();
        visibilityChanged();
    }
}

void QtSurface::geometryChanged()
{
    if (m_placement == Placement::ByGame && m_widget)
        m_widget->setGeometry(left(), top(), width(), height());
}

void QtSurface::visibilityChanged()
{
    if (m_placement == Placement::ByGame && m_widget)
        m_widget->setVisible(isVisible());
}

void QtSurface::pictureChanged(const QRect &area)
{
    // A board repaint is thousands of small drawings: collect them into one
    // rectangle and hand it to the widget once, when the events next run.
    if (!m_widget)
        return;
    m_dirty |= area.intersected(QRect(0, 0, width(), height()));
    if (m_flushPosted || m_dirty.isEmpty())
        return;
    m_flushPosted = true;
    QMetaObject::invokeMethod(
        m_widget.get(),
        [this] {
            m_flushPosted = false;
            if (m_widget)
                m_widget->update(m_dirty);
            m_dirty = QRect();
        },
        Qt::QueuedConnection);
}

void QtSurface::widgetResized(QSize size)
{
    if (m_placement != Placement::ByWindow || size == QSize(width(), height()))
        return;
    setGeometry(0, 0, size.width(), size.height());
    if (onWidgetResized)
        onWidgetResized();
}

void QtSurface::accessibilityChanged()
{
    if (m_widget)
        showAccessibility(*m_widget.get(), *this);
}

} // namespace platform
