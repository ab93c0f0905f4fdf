#pragma once

#include "platform/control.h"

#include <QString>

#include <functional>

namespace platform {

// A push button with a caption. Enter never presses it by itself: in the
// game's dialogs Enter means what the dialog's key handler says.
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
};

} // namespace platform
