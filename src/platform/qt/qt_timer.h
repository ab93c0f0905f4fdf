#pragma once

#include "platform/timer.h"

#include <QTimer>

#include <memory>

namespace platform {

// A window timer on a precise QTimer: the game loop's tick intervals are
// rules of play, so they must not be coarsened.
class QtTimer : public Timer
{
public:
    QtTimer();
    ~QtTimer() override;

    // The timer underneath, for tests.
    QTimer &qtTimer() { return *m_timer; }

protected:
    void restart() override;
    void halt() override;

private:
    void timedOut();

    std::unique_ptr<QTimer> m_timer;
    bool m_running = false;
};

} // namespace platform
