#pragma once

#include "platform/platform.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QProcess;

namespace platform {

// Opens web and mail addresses with the user's default programs through
// xdg-open, started directly with the address as its one argument (never
// through a shell). xdg-open's exit code tells "no program could be
// started" (3) apart from other failures, which a plain desktop-services
// call cannot. Any other kind of address (a file, a program) is refused.
class DocumentLauncher
{
public:
    // launcher: the program that opens an address, looked for on the PATH
    // unless it is a full path.
    explicit DocumentLauncher(QString launcher = QStringLiteral("xdg-open"));
    ~DocumentLauncher();
    DocumentLauncher(const DocumentLauncher &) = delete;
    DocumentLauncher &operator=(const DocumentLauncher &) = delete;

    void open(const QString &address, std::function<void(LaunchOutcome)> outcome);

private:
    void finished(QProcess *process, LaunchOutcome outcome);

    struct Launch
    {
        QProcess *process;
        std::function<void(LaunchOutcome)> outcome;
    };
    // Parent of every launcher process, so none outlives this object.
    QObject m_processes;
    QString m_launcher;
    std::vector<Launch> m_running;
};

} // namespace platform
