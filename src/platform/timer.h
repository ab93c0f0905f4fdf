#pragma once

#include <functional>

namespace platform {

// A window timer: while enabled it calls onTimeout every interval
// milliseconds on the user-interface thread. Enabling it, or changing the
// interval while it runs, starts a fresh interval. A handler that yields is
// never entered again by its own timer.
class Timer
{
public:
    virtual ~Timer() = default;

    int interval() const { return m_interval; }
    bool isEnabled() const { return m_enabled; }

    void setInterval(int ms)
    {
        m_interval = ms < 1 ? 1 : ms;
        if (m_enabled)
            restart();
    }
    void setEnabled(bool on)
    {
        if (on == m_enabled)
            return;
        m_enabled = on;
        if (on)
            restart();
        else
            halt();
    }

    std::function<void()> onTimeout;

protected:
    virtual void restart() {}
    virtual void halt() {}

    // The toolkit's report that an interval has passed; true if the handler
    // ran. A tick may still arrive after a handler switched the timer off,
    // and a handler that yields must not be entered again by its own timer.
    bool deliverTick()
    {
        if (!m_enabled || m_running || !onTimeout)
            return false;
        m_running = true;
        onTimeout();
        m_running = false;
        return true;
    }

private:
    int m_interval = 1000;
    bool m_enabled = false;
    bool m_running = false;
};

} // namespace platform
