#pragma once

#include "platform/platform.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QProcess;
class TestDocumentLauncher;

namespace platform {

// Opens addresses with the user's default programs through xdg-open, started
// directly with the address as its one argument (never through a shell).
// xdg-open's exit code tells "no program could be started" (3) apart from
// other failures, which a plain desktop-services call cannot.
class DocumentLauncher
{
public:
    DocumentLauncher();
    ~DocumentLauncher();
    DocumentLauncher(const DocumentLauncher &) = delete;
    DocumentLauncher &operator=(const DocumentLauncher &) = delete;

    void open(const QString &address, std::function<void(LaunchOutcome)> outcome);

private:
    // Counts the launches whose outcome is not known yet.
    friend class ::TestDocumentLauncher;

    void finished(QProcess *process, LaunchOutcome outcome);

    struct Launch
    {
        QProcess *process;
        std::function<void(LaunchOutcome)> outcome;
    };
    // Parent of every launcher process, so none outlives this object.
    QObject m_processes;
    std::vector<Launch> m_running;
};

} // namespace platform
