#pragma once

#include <QPointer>

namespace platform {

// The widget of a game control. The control owns it, but its Qt parent
// owns it too: whichever goes first takes the widget with it, and the
// other finds it gone instead of deleting it twice.
template <class Widget>
class WidgetHandle
{
public:
    explicit WidgetHandle(Widget *widget) : m_widget(widget) {}
    ~WidgetHandle() { delete m_widget.data(); }
    WidgetHandle(const WidgetHandle &) = delete;
    WidgetHandle &operator=(const WidgetHandle &) = delete;

    Widget *get() const { return m_widget.data(); }
    Widget *operator->() const { return m_widget.data(); }
    explicit operator bool() const { return !m_widget.isNull(); }

private:
    QPointer<Widget> m_widget;
};

} // namespace platform
