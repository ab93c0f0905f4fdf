#pragma once

#include "platform/image_view.h"
#include "platform/qt/widget_handle.h"

#include <QLabel>

namespace platform {

// A picture on screen at its natural size.
class QtImageView : public ImageView
{
public:
    QtImageView(Surface *parent, QWidget *parentWidget);

    QLabel *widget() const { return m_widget.get(); }

protected:
    void pictureChanged() override;
    void geometryChanged() override;
    void visibilityChanged() override;

private:
    WidgetHandle<QLabel> m_widget;
};

} // namespace platform
