#pragma once

#include <QString>

#include <functional>

namespace platform {

class Surface;

// Something placed inside a parent surface: a position in the parent's
// pixels, a size and a visibility. Subclasses keep their own look; a
// toolkit mirrors the geometry through geometryChanged().
class Control
{
public:
    explicit Control(Surface *parent) : m_parent(parent) {}
    virtual ~Control() = default;
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    Surface *parent() const { return m_parent; }

    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isVisible() const { return m_visible; }

    void move(int left, int top) { setGeometry(left, top, m_width, m_height); }
    void resize(int width, int height) { setGeometry(m_left, m_top, width, height); }
    virtual void setGeometry(int left, int top, int width, int height)
    {
        m_left = left;
        m_top = top;
        m_width = width < 0 ? 0 : width;
        m_height = height < 0 ? 0 : height;
        geometryChanged();
    }
    void setVisible(bool visible)
    {
        if (visible == m_visible)
            return;
        m_visible = visible;
        visibilityChanged();
    }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    // What a screen reader reads for the control, beyond what it shows:
    // its name ("Score 62") and a longer description. Nothing on screen
    // changes with them.
    const QString &accessibleName() const { return m_accessibleName; }
    const QString &accessibleDescription() const { return m_accessibleDescription; }
    void setAccessibleName(const QString &name)
    {
        if (name == m_accessibleName)
            return;
        m_accessibleName = name;
        accessibilityChanged();
    }
    void setAccessibleDescription(const QString &description)
    {
        if (description == m_accessibleDescription)
            return;
        m_accessibleDescription = description;
        accessibilityChanged();
    }

    // Mouse events in the control's own pixels: button 1 left, 2 right, 4 middle.
    std::function<void(int button, int shift, int x, int y)> onMouseDown;
    std::function<void(int button, int shift, int x, int y)> onMouseMove;
    std::function<void()> onDoubleClick;

protected:
    virtual void geometryChanged() {}
    virtual void visibilityChanged() {}
    virtual void accessibilityChanged() {}

private:
    Surface *m_parent;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_visible = true;
    QString m_accessibleName;
    QString m_accessibleDescription;
};

} // namespace platform
