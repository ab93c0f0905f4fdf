#include "desktop/widgets/qt_image_view.h"

#include "desktop/widgets/control_widget.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform {

class QtImageView::PictureWidget : public ControlWidget<QWidget>
{
public:
    PictureWidget(QtImageView &view, QWidget *parent)
        : ControlWidget<QWidget>(view, parent), m_view(view)
    {
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        const QImage &picture = m_view.picture();
        QPainter painter(this);
        // A screen scaled by the desktop (1.5, 2) would repeat the picture's
        // pixels unevenly: there it is scaled smoothly instead.
        if (devicePixelRatioF() != 1.0)
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const QRect &exposed : event->region()) {
            const QRect area = exposed.intersected(picture.rect());
            if (area.isEmpty())
                continue;
            // One rectangle of clip: the picture is copied as a block.
            painter.setClipRect(area);
            painter.drawImage(area, picture, area);
        }
    }

private:
    QtImageView &m_view;
};

QtImageView::QtImageView(Surface *parent, QWidget *parentWidget)
    : ImageView(parent), m_widget(new PictureWidget(*this, parentWidget))
{
    geometryChanged();
    visibilityChanged();
}

void QtImageView::pictureChanged()
{
    if (m_widget)
        m_widget->update();
}

void QtImageView::geometryChanged()
{
    if (m_widget)
        m_widget->setGeometry(left(), top(), width(), height());
}

void QtImageView::visibilityChanged()
{
    if (m_widget)
        m_widget->setVisible(isVisible());
}

} // namespace platform
