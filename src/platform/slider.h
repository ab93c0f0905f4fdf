#pragma once

#include "platform/control.h"

#include <algorithm>
#include <functional>

namespace platform {

// A horizontal slider over a range of whole numbers. The arrow keys move it
// by one step, Page Up and Page Down by a page, Home and End to its ends.
class Slider : public Control
{
public:
    explicit Slider(Surface *parent) : Control(parent) {}

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int value() const { return m_value; }
    int singleStep() const { return m_singleStep; }
    int pageStep() const { return m_pageStep; }

    void setRange(int minimum, int maximum)
    {
        m_minimum = minimum;
        m_maximum = std::max(minimum, maximum);
        m_value = std::clamp(m_value, m_minimum, m_maximum);
        appearanceChanged();
    }
    void setSteps(int single, int page)
    {
        m_singleStep = single;
        m_pageStep = page;
        appearanceChanged();
    }
    // Set by the game: no handler runs.
    void setValue(int value)
    {
        m_value = std::clamp(value, m_minimum, m_maximum);
        appearanceChanged();
    }

    // The player moved the slider to value: every place it passes while
    // dragged, each key's step.
    void slide(int value)
    {
        const int moved = std::clamp(value, m_minimum, m_maximum);
        if (moved == m_value)
            return;
        m_value = moved;
        appearanceChanged();
        if (onMoved)
            onMoved(m_value);
    }
    // The player let go of it: the end of a drag, or a step by a key or a
    // click beside the handle, which has no drag to end.
    void release()
    {
        if (onReleased)
            onReleased();
    }

    std::function<void(int value)> onMoved;
    std::function<void()> onReleased;

protected:
    virtual void appearanceChanged() {}

private:
    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
    int m_singleStep = 1;
    int m_pageStep = 10;
};

} // namespace platform
