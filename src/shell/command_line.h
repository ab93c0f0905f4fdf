#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace shell {

// What the command line asks for. Only --help, --version and --seed N are
// understood; the game itself takes its options from the settings store.
struct CommandLine
{
    enum class Outcome { Run, Exit, Fail };
    Outcome outcome = Outcome::Run;
    // A fixed seed for the random source, so that a scripted play of the
    // game can be repeated block for block.
    std::optional<std::uint64_t> seed;
    // The help or version text for standard output, or the error for
    // standard error, when the program is not to run.
    QString text;
};

// Reads the arguments, the program's name first.
CommandLine readCommandLine(const QStringList &arguments);

// Prints the text of a command line that does not run the game and returns
// the process's exit code.
int finishWithout(const CommandLine &line);

} // namespace shell
