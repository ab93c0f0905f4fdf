#include "desktop/qt_platform.h"
#include "desktop/termination_requests.h"
#include "engine/form_vorn.h"
#include "scratch_store.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// The system ending the program (a signal, the session closing) reaches the
// game as an event on the user-interface thread, and once the program has
// ended nothing of it runs any more.

namespace {

// A handful of event-loop turns: a byte already in a pipe is read in the
// first, whatever the machine's speed.
template<typename Done>
void turnUntil(Done done)
{
    for (int i = 0; i < 10 && !done(); ++i)
        QCoreApplication::processEvents();
}

} // namespace

class TestProgramEnd : public QObject
{
    Q_OBJECT

private slots:
    void aSignalBecomesOneRequestOnTheInterfaceThread_data();
    void aSignalBecomesOneRequestOnTheInterfaceThread();
    void aSecondSignalEndsTheProgramAtOnce_data();
    void aSecondSignalEndsTheProgramAtOnce();
    void nothingQueuedRunsAfterTheEnd();
    void sigtermRunsTheGamesShutdown();
};

void TestProgramEnd::aSignalBecomesOneRequestOnTheInterfaceThread_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestProgramEnd::aSignalBecomesOneRequestOnTheInterfaceThread()
{
    QFETCH(int, signalNumber);
    platform::TerminationRequests requests;
    int count = 0;
    bool onInterfaceThread = false;
    requests.onRequested = [&] {
        ++count;
        onInterfaceThread = QThread::currentThread() == qApp->thread();
    };

    std::raise(signalNumber);
    QCOMPARE(count, 0); // the handler itself only hands over
    turnUntil([&] { return count > 0; });

    QCOMPARE(count, 1);
    QVERIFY(onInterfaceThread);
}

void TestProgramEnd::aSecondSignalEndsTheProgramAtOnce_data()
{
    QTest::addColumn<int>("second");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// A shutdown that hangs (a sound server that stopped answering, say) can
// still be ended: the first signal asks, the second one ends. The program
// here is a child whose event loop never runs, as if stuck.
void TestProgramEnd::aSecondSignalEndsTheProgramAtOnce()
{
    QFETCH(int, second);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        platform::TerminationRequests requests;
        std::raise(SIGTERM);
        std::raise(second);
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status), qPrintable(QStringLiteral("exit status %1").arg(status)));
    QCOMPARE(WTERMSIG(status), second);
}

void TestProgramEnd::nothingQueuedRunsAfterTheEnd()
{
    platform::QtPlatform toolkit(scratchStorePath());
    int ran = 0;
    QTimer::singleShot(0, [&] { ++ran; });
    QMetaObject::invokeMethod(qApp, [&] { ++ran; }, Qt::QueuedConnection);

    toolkit.endProgram();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();

    QCOMPARE(ran, 0);
}

void TestProgramEnd::sigtermRunsTheGamesShutdown()
{
    const QString storePath = scratchStorePath();
    QFile::remove(storePath);
    platform::QtPlatform toolkit(scratchStorePath());
    FormVorn game(toolkit);
    game.Form_Load();
    toolkit.showMainWindow();
    QVERIFY(game.Timer1->isEnabled());

    std::raise(SIGTERM);
    turnUntil([&] { return game.m_bEnded; });

    QVERIFY(game.m_bEnded);
    QVERIFY(!game.Timer1->isEnabled());
    QFile store(storePath);
    QVERIFY2(store.open(QIODevice::ReadOnly), qPrintable(storePath));
    QVERIFY(store.readAll().contains("FirstTime=No"));
}

QTEST_MAIN(TestProgramEnd)
#include "tst_program_end.moc"
