#include "soak_player.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

// Plays seeded random games on the headless toolkit until the ticks are
// spent, one window after another, and reports every broken rule.
//   stress_soak [--ticks N] [--seed S]
// The last line: "soak: <ticks> ticks, <events> events, <failures> failures",
// failures counting the steps after which a rule was broken.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("ticks"), QStringLiteral("Timer ticks to play."),
                      QStringLiteral("N"), QStringLiteral("100000")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("First seed."), QStringLiteral("S"),
                      QStringLiteral("1")});
    parser.process(app);
    const std::uint64_t wanted = parser.value(QStringLiteral("ticks")).toULongLong();
    std::uint64_t seed = parser.value(QStringLiteral("seed")).toULongLong();

    // A window plays at most this many steps before the next one takes over,
    // so that many start-ups, layouts and first games are seen.
    constexpr std::uint64_t kStepsPerWindow = 60000;
    std::uint64_t ticks = 0;
    std::uint64_t events = 0;
    std::uint64_t failures = 0;
    int told = 0;
    while (ticks < wanted) {
        SoakPlayer player(seed++);
        std::uint64_t steps = 0;
        while (ticks + player.ticks() < wanted && steps++ < kStepsPerWindow && player.step()) {
        }
        ticks += player.ticks();
        events += player.events();
        failures += player.brokenSteps();
        for (const QString &failure : player.failures()) {
            if (told++ < 50)
                std::fprintf(stderr, "%s\n", qPrintable(failure));
        }
    }
    std::printf("soak: %llu ticks, %llu events, %llu failures\n", (unsigned long long)ticks,
                (unsigned long long)events, (unsigned long long)failures);
    return failures == 0 ? 0 : 1;
}
