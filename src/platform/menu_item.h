#pragma once

#include <QString>

#include <functional>

namespace platform {

// One item of the main window's menu bar: a command, or a submenu that holds
// items of its own. It shows a check mark and an enabled state, and a
// caption whose & marks the access key.
class MenuItem
{
public:
    explicit MenuItem(QString caption) : m_caption(std::move(caption)) {}
    virtual ~MenuItem() = default;
    MenuItem(const MenuItem &) = delete;
    MenuItem &operator=(const MenuItem &) = delete;

    const QString &caption() const { return m_caption; }
    bool isChecked() const { return m_checked; }
    bool isEnabled() const { return m_enabled; }
    void setChecked(bool on)
    {
        m_checked = on;
        stateChanged();
    }
    void setEnabled(bool on)
    {
        m_enabled = on;
        stateChanged();
    }

    // As the player chooses the item: a disabled item does nothing.
    void trigger()
    {
        if (m_enabled && onTriggered)
            onTriggered();
    }

    std::function<void()> onTriggered;

protected:
    virtual void stateChanged() {}

private:
    QString m_caption;
    bool m_checked = false;
    bool m_enabled = true;
};

} // namespace platform
