#pragma once

#include "desktop/widgets/widget_handle.h"
#include "platform/slider.h"

#include <QSlider>

namespace platform {

// A slider on screen: a horizontal QSlider at the control's geometry. What
// the player does with it is reported back to the control.
class QtSlider : public Slider
{
public:
    QtSlider(Surface *parent, QWidget *parentWidget);

    QSlider *widget() const { return m_widget.get(); }

protected:
    void appearanceChanged() override;
    void geometryChanged() override;
    void visibilityChanged() override;
    void accessibilityChanged() override;

private:
    WidgetHandle<QSlider> m_widget;
    bool m_writing = false;
};

} // namespace platform
