/*
 * Drives a Timer from Qt's event loop: restart and halt control the QTimer, and each timeout is
 * handed on through deliverTick.
 */
#include "desktop/widgets/qt_timer.h"

#include "platform/logging.h"

namespace platform {

QtTimer::QtTimer()
{
    setTimerType(Qt::PreciseTimer);
    QObject::connect(this, &QTimer::timeout, this, [this] {
        qCDebug(lcWindow) << "tick of a" << Timer::interval() << "ms timer";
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
