#include "platform/qt/qt_timer.h"

#include "platform/qt/platform_logging.h"

namespace platform {

QtTimer::QtTimer() : m_timer(std::make_unique<QTimer>())
{
    m_timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] { timedOut(); });
}

QtTimer::~QtTimer() = default;

void QtTimer::restart()
{
    m_timer->start(interval());
}

void QtTimer::halt()
{
    m_timer->stop();
}

void QtTimer::timedOut()
{
    // A tick may already be on its way when a handler switches the timer
    // off; and a handler that yields must not be entered again by its own
    // timer, whatever the event loop underneath does.
    if (!isEnabled() || m_running || !onTimeout)
        return;
    qCDebug(lcPlatform) << "tick of a" << interval() << "ms timer";
    m_running = true;
    onTimeout();
    m_running = false;
}

} // namespace platform
