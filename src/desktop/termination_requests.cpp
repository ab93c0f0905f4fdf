#include "desktop/termination_requests.h"

#include "platform/logging.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kSignals[3] = {SIGTERM, SIGINT, SIGHUP};

// The write end of the pipe, read by the handler: a lock-free atomic is
// safe to read inside a signal handler.
std::atomic<int> s_wakeFd{-1};

void handOver(int)
{
    const int savedErrno = errno;
    // The next signal takes its default action and ends the program, even
    // while the user-interface thread is stuck. sigaction is safe here.
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    for (const int number : kSignals)
        sigaction(number, &byDefault, nullptr);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(s_wakeFd.load(), &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationRequests::TerminationRequests()
{
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcProgram) << "no pipe for termination signals; they end the program directly";
        return;
    }
    s_wakeFd.store(m_pipe[1]);
    m_notifier = std::make_unique<QSocketNotifier>(m_pipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { drainPipe(); });

    struct sigaction action = {};
    action.sa_handler = handOver;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i)
        sigaction(kSignals[i], &action, &m_previous[i]);

    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // Saving is all the session asks of us here: it may yet be
        // cancelled, and a logout that goes ahead closes the window.
        QObject::connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) {
            qCDebug(lcProgram) << "the session asks for the user's data";
            if (onSaveRequested)
                onSaveRequested();
        });
    }
}

TerminationRequests::~TerminationRequests()
{
    if (m_pipe[0] < 0)
        return;
    for (int i = 0; i < 3; ++i)
        sigaction(kSignals[i], &m_previous[i], nullptr);
    s_wakeFd.store(-1);
    m_notifier.reset();
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

void TerminationRequests::drainPipe()
{
    char bytes[16];
    bool any = false;
    while (::read(m_pipe[0], bytes, sizeof bytes) > 0)
        any = true;
    if (any)
        request();
}

void TerminationRequests::request()
{
    qCDebug(lcProgram) << "the system asks the program to end";
    if (onRequested)
        onRequested();
}

} // namespace platform
