#pragma once

#include "desktop/widgets/widget_handle.h"
#include "platform/image_view.h"

#include <QWidget>

namespace platform {

// A picture on screen at its natural size. It paints the image itself
// rather than through a QLabel, which smooths a picture when the screen
// scales it; here every picture pixel stays a sharp square like the board's.
class QtImageView : public ImageView
{
public:
    QtImageView(Surface *parent, QWidget *parentWidget);

    QWidget *widget() const { return m_widget.get(); }

protected:
    void pictureChanged() override;
    void geometryChanged() override;
    void visibilityChanged() override;

private:
    class PictureWidget;

    WidgetHandle<QWidget> m_widget;
};

} // namespace platform
