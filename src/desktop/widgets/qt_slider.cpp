/*
 * Ties a QSlider to the game's slider in both directions. Movement by the player goes out through
 * slide(), followed by release() once the handle is let go; range, steps and value come in through
 * appearanceChanged, during which m_writing silences the signal handler.
 */
#include "desktop/widgets/qt_slider.h"

#include "desktop/widgets/accessible_roles.h"

namespace platform {

QtSlider::QtSlider(Surface *parent, QWidget *parentWidget)
    : Slider(parent), m_widget(new QSlider(Qt::Horizontal, parentWidget))
{
    QSlider *slider = m_widget.get();
    slider->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(slider, &QSlider::valueChanged, slider, [this](int value) {
        if (m_writing)
            return;
        slide(value);
        // A key or a click beside the handle moves it without a drag.
        if (!m_widget->isSliderDown())
            release();
    });
    QObject::connect(slider, &QSlider::sliderReleased, slider, [this] { release(); });
    appearanceChanged();
    geometryChanged();
    visibilityChanged();
}

void QtSlider::appearanceChanged()
{
    if (!m_widget)
        return;
    // setRange may clamp the old value and setValue may change it; both then emit valueChanged,
    // which would otherwise be reported as a move by the player.
    m_writing = true;
    m_widget->setRange(minimum(), maximum());
    m_widget->setSingleStep(singleStep());
    m_widget->setPageStep(pageStep());
    m_widget->setValue(value());
    m_writing = false;
}

void QtSlider::geometryChanged()
{
    if (m_widget)
        m_widget->setGeometry(left(), top(), width(), height());
}

void QtSlider::visibilityChanged()
{
    if (m_widget)
        m_widget->setVisible(isVisible());
}

void QtSlider::accessibilityChanged()
{
    if (m_widget)
        showAccessibility(*m_widget.get(), *this);
}

} // namespace platform
