#include "desktop/launching/document_launcher.h"

#include "platform/logging.h"

#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// xdg-open's own code for "a required tool could not be found": no browser
// or mail program is set up.
constexpr int kNoToolExitCode = 3;

LaunchOutcome outcomeOf(int exitCode, QProcess::ExitStatus status)
{
    if (status != QProcess::NormalExit)
        return LaunchOutcome::Failed;
    if (exitCode == 0)
        return LaunchOutcome::Started;
    return exitCode == kNoToolExitCode ? LaunchOutcome::NoProgram : LaunchOutcome::Failed;
}

// xdg-open would open a local file or start a program for other schemes.
bool isWebOrMail(const QString &address)
{
    const QString scheme = QUrl(address).scheme();
    return scheme == QStringLiteral("https") || scheme == QStringLiteral("http")
           || scheme == QStringLiteral("mailto");
}

} // namespace

DocumentLauncher::DocumentLauncher(QString launcher) : m_launcher(std::move(launcher)) {}

DocumentLauncher::~DocumentLauncher()
{
    // The program is ending: nobody is left to hear how a launch went. A
    // launcher still running is let go (QProcess ends it; a browser it
    // started lives on).
    for (Launch &launch : m_running)
        QObject::disconnect(launch.process, nullptr, nullptr, nullptr);
}

void DocumentLauncher::open(const QString &address, std::function<void(LaunchOutcome)> outcome)
{
    if (!isWebOrMail(address)) {
        qCWarning(lcLinks) << "neither a web nor a mail address, not opened:" << address;
        outcome(LaunchOutcome::Failed);
        return;
    }
    const QString program = QStandardPaths::findExecutable(m_launcher);
    if (program.isEmpty()) {
        qCDebug(lcLinks) << "no" << m_launcher << "on the PATH";
        outcome(LaunchOutcome::NoProgram);
        return;
    }

    auto *raw = new QProcess(&m_processes);
    raw->setProgram(program);
    raw->setArguments({address});
    raw->setStandardInputFile(QProcess::nullDevice());
    raw->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(raw, &QProcess::finished, raw,
                     [this, raw](int exitCode, QProcess::ExitStatus status) {
                         finished(raw, outcomeOf(exitCode, status));
                     });
    QObject::connect(raw, &QProcess::errorOccurred, raw, [this, raw](QProcess::ProcessError error) {
        // Only a launcher that never ran is reported here; a crash or an
        // exit code arrives through finished().
        if (error == QProcess::FailedToStart)
            finished(raw, LaunchOutcome::NoProgram);
    });
    m_running.push_back({raw, std::move(outcome)});
    qCDebug(lcLinks) << "launching" << program << address;
    raw->start();
}

void DocumentLauncher::finished(QProcess *process, LaunchOutcome outcome)
{
    auto it = std::find_if(m_running.begin(), m_running.end(),
                           [process](const Launch &launch) { return launch.process == process; });
    if (it == m_running.end())
        return;
    auto report = std::move(it->outcome);
    // The process object is still inside its own signal: let the event loop delete it.
    process->deleteLater();
    m_running.erase(it);
    qCDebug(lcLinks) << "launch ended:" << int(outcome);
    if (report)
        report(outcome);
}

} // namespace platform
