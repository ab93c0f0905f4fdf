#include "desktop/widgets/qt_button.h"

namespace platform {

QtButton::QtButton(Surface *parent, QWidget *parentWidget)
    : Button(parent), m_widget(new QPushButton(parentWidget))
{
    // In a QDialog every button would otherwise take Enter for itself.
    m_widget->setAutoDefault(false);
    m_widget->setDefault(false);
    QObject::connect(m_widget.get(), &QPushButton::clicked, m_widget.get(), [this] { click(); });
    appearanceChanged();
    geometryChanged();
    visibilityChanged();
}

void QtButton::appearanceChanged()
{
    if (!m_widget)
        return;
    m_widget->setText(caption());
    m_widget->setEnabled(isEnabled());
}

void QtButton::geometryChanged()
{
    if (m_widget)
        m_widget->setGeometry(left(), top(), width(), height());
}

void QtButton::visibilityChanged()
{
    if (m_widget)
        m_widget->setVisible(isVisible());
}

} // namespace platform
