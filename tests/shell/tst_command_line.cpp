/*
 * Checks the command line at two levels. The first test hands argument lists to
 * shell::readCommandLine and compares the outcome, the seed and the text. The second starts the
 * built game as a process of its own and reads its output and exit code.
 */
#include "shell/command_line.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

using shell::CommandLine;

// Qt Test keeps column values as meta types, so the enum must be declared as one before addColumn
// and QFETCH can use it.
Q_DECLARE_METATYPE(CommandLine::Outcome)

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theLineIsReadAsTheGameExpects_data();
    void theLineIsReadAsTheGameExpects();
    void helpAndVersionAnswerWithoutADisplay_data();
    void helpAndVersionAnswerWithoutADisplay();
};

// Runs once before the tests. The version row expects this name and number in the text, and they
// hold for this process only, not for the game started further down.
void CommandLineTest::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("ZonkoFlarq"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.03"));
}

void CommandLineTest::theLineIsReadAsTheGameExpects_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Outcome>("outcome");
    QTest::addColumn<qlonglong>("seed"); // -1: none
    QTest::addColumn<QString>("textHolds");

    using O = CommandLine::Outcome;
    // A value must have exactly its column's type, hence the LL and the explicit QString().
    QTest::newRow("nothing") << QStringList{} << O::Run << -1LL << QString();
    QTest::newRow("a seed") << QStringList{"--seed", "42"} << O::Run << 42LL << QString();
    QTest::newRow("a seed with =") << QStringList{"--seed=7"} << O::Run << 7LL << QString();
    // Zero is a seed like any other and must not be taken for none.
    QTest::newRow("seed 0") << QStringList{"--seed", "0"} << O::Run << 0LL << QString();
    QTest::newRow("help") << QStringList{"--help"} << O::Exit << -1LL << QStringLiteral("--seed <N>");
    QTest::newRow("version") << QStringList{"--version"} << O::Exit << -1LL << QStringLiteral("ZonkoFlarq 1.03\n");
    QTest::newRow("a seed that is no number") << QStringList{"--seed", "abc"} << O::Fail << -1LL << QStringLiteral("'abc'");
    QTest::newRow("a negative seed") << QStringList{"--seed", "-1"} << O::Fail << -1LL << QStringLiteral("'-1'");
    // This is 2 to the power of 64, one more than a std::uint64_t can hold.
    QTest::newRow("a seed too large") << QStringList{"--seed", "18446744073709551616"} << O::Fail << -1LL << QString();
    QTest::newRow("a seed without its number") << QStringList{"--seed"} << O::Fail << -1LL << QStringLiteral("seed");
    QTest::newRow("an unknown option") << QStringList{"--fast"} << O::Fail << -1LL << QStringLiteral("fast");
    QTest::newRow("a stray argument") << QStringList{"level5"} << O::Fail << -1LL << QStringLiteral("level5");
}

void CommandLineTest::theLineIsReadAsTheGameExpects()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Outcome, outcome);
    QFETCH(qlonglong, seed);
    QFETCH(QString, textHolds);

    // The list is read like argv, with the program's name first.
    arguments.prepend(QStringLiteral("zonkoflarq"));
    const CommandLine line = shell::readCommandLine(arguments);
    QCOMPARE(line.outcome, outcome);
    QCOMPARE(line.seed.has_value(), seed >= 0);
    if (seed >= 0)
        QCOMPARE(*line.seed, std::uint64_t(seed));
    // An empty textHolds is found in any text, so such rows rely on the next check.
    QVERIFY2(line.text.contains(textHolds), qPrintable(line.text));
    // Text comes with help, version and failures, and a line that lets the game run has none.
    QCOMPARE(line.text.isEmpty(), outcome == CommandLine::Outcome::Run);
}

void CommandLineTest::helpAndVersionAnswerWithoutADisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("outputHolds");
    QTest::newRow("version") << QStringLiteral("--version") << QStringLiteral("ZonkoFlarq 1.03\n");
    QTest::newRow("help") << QStringLiteral("--help") << QStringLiteral("--seed <N>");
}

// The game itself, as a packaging script or an ssh session runs it.
void CommandLineTest::helpAndVersionAnswerWithoutADisplay()
{
    QFETCH(QString, option);
    QFETCH(QString, outputHolds);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, since it could name a platform such as offscreen that needs no
    // display.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(ZONKO_GAME_BINARY), {option});
    // Waits without a limit, and also fails if the game could not be started.
    QVERIFY(game.waitForFinished(-1));

    const QString output = QString::fromLocal8Bit(game.readAllStandardOutput());
    // The exit code means something only after a normal exit, so that is checked first.
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    // Only standard output counts for the match; the error output is added to the failure message.
    QVERIFY2(output.contains(outputHolds), qPrintable(output + game.readAllStandardError()));
}

QTEST_MAIN(CommandLineTest)
#include "tst_command_line.moc"
