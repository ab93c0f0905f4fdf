#include "desktop/launching/document_launcher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Addresses go to xdg-open as one argument, and its exit code tells "no
// program for it" from other failures. These tests put a stand-in xdg-open
// on a PATH of their own.

using platform::LaunchOutcome;

Q_DECLARE_METATYPE(LaunchOutcome)

namespace {

// Puts an xdg-open on a fresh PATH that records its arguments and exits
// with the given code. A negative code leaves the PATH without any.
class FakeXdgOpen
{
public:
    explicit FakeXdgOpen(int exitCode) : m_savedPath(qgetenv("PATH"))
    {
        if (exitCode >= 0) {
            QFile script(m_dir.filePath(QStringLiteral("xdg-open")));
            script.open(QIODevice::WriteOnly);
            script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + argumentsFile().toUtf8()
                         + "'\nexit " + QByteArray::number(exitCode) + "\n");
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", m_dir.path().toUtf8());
    }
    ~FakeXdgOpen() { qputenv("PATH", m_savedPath); }

    QString argumentsFile() const { return m_dir.filePath(QStringLiteral("arguments")); }
    QByteArray arguments() const
    {
        QFile file(argumentsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_savedPath;
};

} // namespace

class TestDocumentLauncher : public QObject
{
    Q_OBJECT

private slots:
    void theExitCodeTellsHowTheLaunchWent_data();
    void theExitCodeTellsHowTheLaunchWent();
    void theAddressIsOneArgumentNeverReadByAShell();
    void aLaunchStillRunningAtTheEndReportsNothing();

private:
    // Launches whose outcome is not known yet.
    static std::size_t pending(const platform::DocumentLauncher &launcher) { return launcher.m_running.size(); }
};

void TestDocumentLauncher::theExitCodeTellsHowTheLaunchWent_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<LaunchOutcome>("expected");
    QTest::newRow("opened") << 0 << LaunchOutcome::Started;
    QTest::newRow("no browser (3)") << 3 << LaunchOutcome::NoProgram;
    QTest::newRow("bad arguments (1)") << 1 << LaunchOutcome::Failed;
    QTest::newRow("action failed (4)") << 4 << LaunchOutcome::Failed;
    QTest::newRow("no xdg-open on the PATH") << -1 << LaunchOutcome::NoProgram;
}

void TestDocumentLauncher::theExitCodeTellsHowTheLaunchWent()
{
    QFETCH(int, exitCode);
    QFETCH(LaunchOutcome, expected);
    FakeXdgOpen fake(exitCode);
    platform::DocumentLauncher launcher;
    std::optional<LaunchOutcome> outcome;
    int reports = 0;

    launcher.open(QStringLiteral("https://zonkoflarq.example.org/"), [&](LaunchOutcome o) {
        outcome = o;
        ++reports;
    });
    QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 20000);

    QCOMPARE(*outcome, expected);
    QCOMPARE(reports, 1);
    QCOMPARE(pending(launcher), std::size_t(0));
}

void TestDocumentLauncher::theAddressIsOneArgumentNeverReadByAShell()
{
    FakeXdgOpen fake(0);
    platform::DocumentLauncher launcher;
    const QString address = QStringLiteral("mailto:a b@example.org?subject=$(touch x);`id` \"q\" 'r' *");
    bool done = false;

    launcher.open(address, [&](LaunchOutcome) { done = true; });
    QTRY_VERIFY_WITH_TIMEOUT(done, 20000);

    QCOMPARE(fake.arguments(), "1\n" + address.toUtf8() + "\n");
}

void TestDocumentLauncher::aLaunchStillRunningAtTheEndReportsNothing()
{
    FakeXdgOpen fake(0);
    int reports = 0;
    {
        platform::DocumentLauncher launcher;
        launcher.open(QStringLiteral("https://zonkoflarq.example.org/"), [&](LaunchOutcome) { ++reports; });
        QCOMPARE(pending(launcher), std::size_t(1));
    }
    QCoreApplication::processEvents();
    QCOMPARE(reports, 0);
}

QTEST_GUILESS_MAIN(TestDocumentLauncher)
#include "tst_document_launcher.moc"
