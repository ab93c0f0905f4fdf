#pragma once

#include "platform/control.h"

#include <QString>

#include <functional>

namespace platform {

// A push button with a caption. Enter presses the dialog's default button
// once the dialog's key handler has seen it, unless the control with the
// focus takes Enter itself (the name box does); no other button takes Enter.
class Button : public Control
{
public:
    explicit Button(Surface *parent) : Control(parent) {}

    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption)
    {
        m_caption = caption;
        appearanceChanged();
    }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on)
    {
        m_enabled = on;
        appearanceChanged();
    }

    bool isDefault() const { return m_default; }
    void setDefault(bool on)
    {
        m_default = on;
        appearanceChanged();
    }

    // A press by the player: only a visible, enabled button acts.
    void click()
    {
        if (m_enabled && isVisible() && onClick)
            onClick();
    }

    std::function<void()> onClick;

protected:
    virtual void appearanceChanged() {}

private:
    QString m_caption;
    bool m_enabled = true;
    bool m_default = false;
};

} // namespace platform
