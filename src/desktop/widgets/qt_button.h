#pragma once

#include "desktop/widgets/widget_handle.h"
#include "platform/button.h"

#include <QPushButton>

namespace platform {

// A button on screen: a QPushButton at the control's geometry.
class QtButton : public Button
{
public:
    QtButton(Surface *parent, QWidget *parentWidget);

    QPushButton *widget() const { return m_widget.get(); }

protected:
    void appearanceChanged() override;
    void geometryChanged() override;
    void visibilityChanged() override;

private:
    WidgetHandle<QPushButton> m_widget;
};

} // namespace platform
