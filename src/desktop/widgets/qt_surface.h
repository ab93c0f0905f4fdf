#pragma once

#include "desktop/widgets/widget_handle.h"
#include "platform/surface.h"

#include <QWidget>

#include <functional>

namespace platform {

// A surface on screen: a child widget of its parent surface's widget that
// shows the surface's picture pixel for pixel and follows its geometry,
// visibility and stacking. Surfaces made later lie above earlier ones.
class QtSurface : public Surface
{
public:
    enum class Placement {
        ByGame,   // the game sets the place and size
        ByWindow, // the client area: its size follows the window
    };

    QtSurface(Surface *parent, Rgb background, QWidget *parentWidget,
              Placement placement = Placement::ByGame,
              PixelCanvas::Keeping keeping = PixelCanvas::Keeping::Pixels);

    // Null once a Qt parent has taken the widget down.
    QWidget *widget() const { return m_widget.get(); }

    // The client area reports here after its widget took a size the
    // picture did not have yet.
    std::function<void()> onWidgetResized;

protected:
    void geometryChanged() override;
    void visibilityChanged() override;
    void accessibilityChanged() override;
    void pictureChanged(const QRect &area) override;

private:
    class PictureWidget;
    void widgetResized(QSize size);

    Placement m_placement;
    WidgetHandle<QWidget> m_widget;
    QRect m_dirty;
    bool m_flushPosted = false;
};

} // namespace platform
