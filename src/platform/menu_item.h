#pragma once

#include <QString>

#include <functional>

namespace platform {

// What an item shows of its state: nothing (a command), a check mark (an
// option that is on or off), or a radio mark (one choice of several; the
// radio items next to each other in one submenu make one group, of which at
// most one is checked).
enum class MenuMark { None, Check, Radio };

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
    MenuMark mark() const { return m_mark; }
    // A key that chooses the item from anywhere in the main window, in the
    // numbering of platform/input_codes.h; 0 for none.
    int shortcutKey() const { return m_shortcutKey; }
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

    void setMark(MenuMark mark)
    {
        m_mark = mark;
        markChanged();
    }
    void setShortcutKey(int key)
    {
        m_shortcutKey = key;
        markChanged();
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
    virtual void markChanged() {}

private:
    QString m_caption;
    bool m_checked = false;
    bool m_enabled = true;
    MenuMark m_mark = MenuMark::None;
    int m_shortcutKey = 0;
};

} // namespace platform
