/*
 * Passes each Qt timeout to deliverTick(), which drops it while the timer is disabled or its
 * handler is still running.
 */
#include "platform/qt/qt_timer.h"

#include "platform/qt/platform_logging.h"

namespace platform {

QtTimer::QtTimer()
{
    setTimerType(Qt::PreciseTimer);
    QObject::connect(this, &QTimer::timeout, this, [this] {
        qCDebug(lcPlatform) << "tick of a" << Timer::interval() << "ms timer";
        deliverTick();
    });
}

void QtTimer::restart()
{
    start(Timer::interval());
}

void QtTimer::halt()
{
    stop();
}

} // namespace platform
