#pragma once

#include <QObject>

#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

// The system asking the program to end: SIGTERM, SIGINT or SIGHUP. Each
// request arrives as an event on the user-interface thread; the signal
// handler itself only writes one byte into a pipe that this object watches.
// After the first signal the next one ends the program at once, so a
// shutdown that hangs can still be ended. The desktop session asking for
// the user's data before it ends is a request to save, not to end.
class TerminationRequests : public QObject
{
public:
    TerminationRequests();
    ~TerminationRequests() override;

    std::function<void()> onRequested;
    std::function<void()> onSaveRequested;

private:
    void drainPipe();
    void request();

    int m_pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct sigaction m_previous[3] = {};
};

} // namespace platform
