#pragma once

#include "desktop/widgets/widget_handle.h"
#include "platform/label.h"

#include <QLabel>

namespace platform {

// A label on screen: a transparent QLabel placed exactly at the control's
// geometry. An auto-sized label takes the size textExtent() gives, the
// same as on every toolkit, so the layout does not depend on the toolkit.
class QtLabel : public Label
{
public:
    QtLabel(Surface *parent, QWidget *parentWidget);

    QLabel *widget() const { return m_widget.get(); }

protected:
    void appearanceChanged() override;
    void geometryChanged() override;
    void visibilityChanged() override;
    void accessibilityChanged() override;

private:
    void applyLook();
    void announce();
    bool isShown() const;

    WidgetHandle<QLabel> m_widget;
};

} // namespace platform
