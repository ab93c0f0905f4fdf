#pragma once

#include "platform/timer.h"

#include <QTimer>

namespace platform {

// A window timer that is a precise QTimer: the game loop's tick intervals
// are rules of play, so they must not be coarsened.
class QtTimer : public QTimer, public Timer
{
public:
    QtTimer();

protected:
    void restart() override;
    void halt() override;
};

} // namespace platform
