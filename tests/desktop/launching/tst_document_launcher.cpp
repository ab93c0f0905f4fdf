/*
 * Checks how the launcher turns an address and the exit of xdg-open into a LaunchOutcome. Each
 * test builds a FakeXdgOpen in a temporary folder, gives its path to a DocumentLauncher, and waits
 * in the event loop for the callback. What the script wrote to disk then shows whether it ran and
 * with which arguments.
 */
#include "desktop/launching/document_launcher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Addresses go to xdg-open as one argument, and its exit code tells "no
// program for it" from other failures. These tests hand the launcher a
// stand-in xdg-open of their own.

using platform::LaunchOutcome;

// Lets the enum be a column of a test table, which addColumn and QFETCH handle through the
// metatype system.
Q_DECLARE_METATYPE(LaunchOutcome)

namespace {

// A stand-in xdg-open that records its arguments and exits with the given
// code. A negative code makes none: the launcher's program is missing.
class FakeXdgOpen
{
public:
    explicit FakeXdgOpen(int exitCode)
    {
        // The folder stays empty, so program() names a path where nothing exists and the launch
        // cannot start.
        if (exitCode < 0)
            return;
        QFile script(program());
        script.open(QIODevice::WriteOnly);
        // Writes the argument count and the first argument on a line each: one argument "x" leaves
        // "1\nx\n". The file is written before the exit, so it is complete once the exit code is
        // known.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + argumentsFile().toUtf8()
                     + "'\nexit " + QByteArray::number(exitCode) + "\n");
        // Without the execute bit the script could not be started, and every row would look like a
        // missing program.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString program() const { return m_dir.filePath(QStringLiteral("xdg-open")); }
    QString argumentsFile() const { return m_dir.filePath(QStringLiteral("arguments")); }
    bool ran() const { return QFile::exists(argumentsFile()); }
    QByteArray arguments() const
    {
        QFile file(argumentsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    // Deleted with its contents when the fake goes, so the fake must outlive the launch and any
    // reading of the arguments.
    QTemporaryDir m_dir;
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
    void onlyWebAndMailAddressesAreHandedOn_data();
    void onlyWebAndMailAddressesAreHandedOn();
};

void TestDocumentLauncher::theExitCodeTellsHowTheLaunchWent_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<LaunchOutcome>("expected");
    QTest::newRow("opened") << 0 << LaunchOutcome::Started;
    QTest::newRow("no browser (3)") << 3 << LaunchOutcome::NoProgram;
    QTest::newRow("bad arguments (1)") << 1 << LaunchOutcome::Failed;
    QTest::newRow("action failed (4)") << 4 << LaunchOutcome::Failed;
    // Not an exit code: -1 makes FakeXdgOpen write no script.
    QTest::newRow("no xdg-open on the PATH") << -1 << LaunchOutcome::NoProgram;
}

void TestDocumentLauncher::theExitCodeTellsHowTheLaunchWent()
{
    QFETCH(int, exitCode);
    QFETCH(LaunchOutcome, expected);
    FakeXdgOpen fake(exitCode);
    platform::DocumentLauncher launcher(fake.program());
    std::optional<LaunchOutcome> outcome;
    int reports = 0;

    launcher.open(QStringLiteral("https://zonkoflarq.example.org/"), [&](LaunchOutcome o) {
        outcome = o;
        ++reports;
    });
    QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 20000);

    // Gives a wrongly repeated report the chance to arrive before the count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(*outcome, expected);
    QCOMPARE(reports, 1);
}

void TestDocumentLauncher::theAddressIsOneArgumentNeverReadByAShell()
{
    FakeXdgOpen fake(0);
    platform::DocumentLauncher launcher(fake.program());
    // Spaces, a command substitution, backquotes, quotes and a glob: a shell would split or expand
    // these, changing the count or the text.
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
        // The launcher is destroyed at the end of this block, before the event loop has run again;
        // the count lives outside it, so a late callback would still be seen.
        platform::DocumentLauncher launcher(fake.program());
        launcher.open(QStringLiteral("https://zonkoflarq.example.org/"), [&](LaunchOutcome) { ++reports; });
    }
    QCoreApplication::processEvents();
    QCOMPARE(reports, 0);
}

void TestDocumentLauncher::onlyWebAndMailAddressesAreHandedOn_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("handedOn");
    QTest::newRow("https") << QStringLiteral("https://example.org/") << true;
    QTest::newRow("http") << QStringLiteral("http://example.org/") << true;
    QTest::newRow("mail") << QStringLiteral("mailto:a@example.org") << true;
    QTest::newRow("a local file") << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("a path") << QStringLiteral("/usr/bin/xterm") << false;
    QTest::newRow("an option") << QStringLiteral("--help") << false;
    QTest::newRow("another scheme") << QStringLiteral("smb://server/share") << false;
}

void TestDocumentLauncher::onlyWebAndMailAddressesAreHandedOn()
{
    QFETCH(QString, address);
    QFETCH(bool, handedOn);
    FakeXdgOpen fake(0);
    platform::DocumentLauncher launcher(fake.program());
    std::optional<LaunchOutcome> outcome;

    launcher.open(address, [&](LaunchOutcome o) { outcome = o; });
    // A refused address must report too, as Failed; silence would time out here.
    QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 20000);

    QCOMPARE(fake.ran(), handedOn);
    QCOMPARE(*outcome, handedOn ? LaunchOutcome::Started : LaunchOutcome::Failed);
}

QTEST_GUILESS_MAIN(TestDocumentLauncher)
#include "tst_document_launcher.moc"
