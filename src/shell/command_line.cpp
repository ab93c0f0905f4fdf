/*
 * Turns the program's arguments into a CommandLine and, when the game is not to run, prints its
 * text and gives the exit code. readCommandLine returns at the first thing that settles the
 * outcome and prints nothing itself; finishWithout does the printing.
 */
#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace shell {

CommandLine readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "A falling-block puzzle game: lay the pipes, fire the laser."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption seedOption(
        QStringLiteral("seed"),
        QCoreApplication::translate("CommandLine",
                                    "Seeds the random source with <N> (0 to 18446744073709551615), so "
                                    "that the same play gives the same blocks."),
        QStringLiteral("N"));
    parser.addOption(seedOption);

    CommandLine line;
    // parse() only reports, where process() would print and end the program itself. An unknown
    // option therefore fails here, even beside --help.
    if (!parser.parse(arguments)) {
        line.outcome = CommandLine::Outcome::Fail;
        line.text = parser.errorText() + QLatin1Char('\n');
        return line;
    }
    // Help and version come before the checks below, so "--help --seed x" prints the help instead
    // of failing on the seed.
    if (parser.isSet(help)) {
        line.outcome = CommandLine::Outcome::Exit;
        line.text = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.outcome = CommandLine::Outcome::Exit;
        line.text = QCoreApplication::applicationName() + QLatin1Char(' ')
                    + QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.outcome = CommandLine::Outcome::Fail;
        line.text = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.\n").arg(parser.positionalArguments().first());
        return line;
    }
    if (parser.isSet(seedOption)) {
        // If the option is given more than once, value() returns the last one.
        const QString value = parser.value(seedOption);
        bool ok = false;
        // ok is false for an empty or non-numeric value and for one past 64 bits, such as
        // 18446744073709551616.
        const qulonglong seed = value.toULongLong(&ok);
        // toULongLong takes a leading minus as a wrap-around; a seed has none.
        if (!ok || value.trimmed().startsWith(QLatin1Char('-'))) {
            line.outcome = CommandLine::Outcome::Fail;
            line.text = QCoreApplication::translate("CommandLine", "The seed must be a whole number from 0 to "
                                                                   "18446744073709551615, not '%1'.\n")
                            .arg(value);
            return line;
        }
        line.seed = std::uint64_t(seed);
    }
    return line;
}

// Meant for Exit and Fail: a line with outcome Run would print its empty text and return 0, so the
// caller has to check the outcome first.
int finishWithout(const CommandLine &line)
{
    // fputs adds no line end, so the texts bring their own.
    const QByteArray text = line.text.toLocal8Bit();
    if (line.outcome == CommandLine::Outcome::Fail) {
        std::fputs(text.constData(), stderr);
        return 1;
    }
    std::fputs(text.constData(), stdout);
    return 0;
}

} // namespace shell
