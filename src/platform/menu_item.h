#pragma once

#include <QString>

#include <functional>

namespace platform {

// One command of the main window's menu, with its check mark and enabled state.
class MenuItem
{
public:
    explicit MenuItem(QString caption) : m_caption(std::move(caption)) {}
    virtual ~MenuItem() = default;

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

    std::function<void()> onTriggered;

protected:
    virtual void stateChanged() {}

private:
    QString m_caption;
    bool m_checked = false;
    bool m_enabled = true;
};

} // namespace platform
