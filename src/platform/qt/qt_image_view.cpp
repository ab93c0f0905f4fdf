/*
 * Copies the view's picture, geometry and visibility to a label, one hook for each, and does
 * nothing while the handle is empty.
 */
#include "platform/qt/qt_image_view.h"

#include "platform/qt/control_widget.h"

#include <QPixmap>

namespace platform {

QtImageView::QtImageView(Surface *parent, QWidget *parentWidget)
    : ImageView(parent), m_widget(new ControlWidget<QLabel>(*this, parentWidget))
{
    m_widget->setContentsMargins(0, 0, 0, 0);
    m_widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label starts from the state the base already holds, since no hook has run for it yet.
    geometryChanged();
    visibilityChanged();
}

void QtImageView::pictureChanged()
{
    if (m_widget)
        m_widget->setPixmap(QPixmap::fromImage(picture()));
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
