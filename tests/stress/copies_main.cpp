#include <algorithm>
#include "desktop/files/file_settings_store.h"
#include "platform/input_codes.h"
#include "platform/text_box.h"
#include "test_game.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <random>

// Copies of the game on the user's store, with the real file store and the
// game's own saving and merging, for the "copies" and "failing saves"
// stages of scripts/stress.sh.
//   stress_copies --play NAME GAMES SEED LOG
//       lists GAMES puzzle games of random ranking scores (odd or even by
//       the name's first letter, so that two copies never list the same
//       game), each named NAME-<n> as the player types it; after every
//       save that succeeded a line goes to LOG: "save", and "listed <name>
//       <score>" once a game is stored under its name. A save given up
//       because the other copy held the lock is said, as the game says it,
//       and play goes on; any other message ends the copy.
//   stress_copies --check LOG...
//       every game listed in the logs must be in the store under its name,
//       unless ten better games pushed it out. Prints
//       "copies: <saves> saves, <games> games listed, <failures> failures".
//   stress_copies --save-once
//       one game listed and the program ended, as a player would: exit 0
//       when it was saved, 3 when the save failed and the player was told
//       once (the message goes to standard output), 1 otherwise.

namespace {

// The real store, which notes every save that succeeded.
class LoggingStore : public platform::FileSettingsStore
{
public:
    LoggingStore(QFile &log) : FileSettingsStore(userStorePath()), m_log(log) {}
    bool saveMerging(const Merge &merge) override
    {
        const bool saved = FileSettingsStore::saveMerging(merge);
        if (saved)
            note("save\n");
        lastSaved = saved;
        return saved;
    }
    void note(const QByteArray &line)
    {
        m_log.write(line);
        m_log.flush();
    }

    bool lastSaved = false; // whether the last save stored what it was given

private:
    QFile &m_log;
};

int play(const QString &name, int games, unsigned seed, const QString &logPath)
{
    QFile log(logPath);
    if (!log.open(QIODevice::Append)) {
        std::fprintf(stderr, "stress_copies: cannot write %s\n", qPrintable(logPath));
        return 1;
    }
    LoggingStore store(log);
    TestGame game(seed, false);
    game.platform.useStore(store);
    game.load();
    game->GameMode = 1;
    std::mt19937 random(seed);
    const int parity = name.startsWith(QLatin1Char('A')) ? 1 : 0;
    for (int n = 1; n <= games; ++n) {
        // Above this copy's tenth, so that it ranks where it is made.
        const std::int32_t tenth = game->m_HighScores[20].score;
        std::int32_t score = tenth + 1 + std::int32_t(random() % 2000);
        if (score % 2 != parity)
            ++score;
        const QString entryName = QStringLiteral("%1-%2").arg(name).arg(n);
        game.endRankingGame(score, entryName, 2);
        if (!game.platform.messages.empty()) {
            const QString said = game.platform.messages.front().text;
            std::fprintf(stderr, "stress_copies: %s\n", qPrintable(said));
            // The other copy held the lock past the wait (a slow disk under
            // load): the game says so and goes on, and its next save writes
            // this game too. Anything else ends the copy.
            if (!said.contains(QLatin1String("another copy of the game holds the store's lock")))
                return 1;
            game.platform.messages.clear();
        }
        // Only a game its own save stored is held to being kept.
        if (!store.lastSaved)
            continue;
        for (const HighScoreEntry &entry : game->m_HighScores)
            if (entry.name == entryName && entry.score == score)
                store.note(QStringLiteral("listed %1 %2\n").arg(entryName).arg(score).toUtf8());
    }
    return 0;
}

int check(const QStringList &logs)
{
    TestGame game(1, false);
    platform::FileSettingsStore store(platform::FileSettingsStore::userStorePath());
    game.platform.useStore(store);
    game.load();
    const std::int32_t tenth = game->m_HighScores[20].score;
    int saves = 0, listed = 0, failures = 0;
    for (const QString &path : logs) {
        QFile log(path);
        if (!log.open(QIODevice::ReadOnly)) {
            ++failures;
            continue;
        }
        QTextStream lines(&log);
        while (!lines.atEnd()) {
            const QStringList words = lines.readLine().split(QLatin1Char(' '));
            if (words.value(0) == QLatin1String("save")) {
                ++saves;
                continue;
            }
            if (words.size() != 3 || words[0] != QLatin1String("listed"))
                continue;
            ++listed;
            const std::int32_t score = words[2].toInt();
            bool found = false;
            for (int slot = 11; slot <= 20; ++slot) {
                const HighScoreEntry &entry = game->m_HighScores[std::size_t(slot)];
                found = found || (entry.name == words[1] && entry.score == score);
            }
            // Ten better games in the store may have pushed it out.
            if (!found && score > tenth) {
                std::fprintf(stderr, "copies: %s with %d is missing from the store\n",
                             qPrintable(words[1]), score);
                ++failures;
            }
        }
    }
    std::printf("copies: %d saves, %d games listed, %d failures\n", saves, listed, failures);
    return failures == 0 ? 0 : 1;
}

int saveOnce()
{
    TestGame game(1, false);
    platform::FileSettingsStore store(platform::FileSettingsStore::userStorePath());
    game.platform.useStore(store);
    game.load();
    game->m_iBlockColour = game->m_iBlockColour % 5 + 1;
    game.endRankingGame(1000000, QStringLiteral("Saver"), 2);
    game->ExitProgram();
    const auto &said = game.platform.messages;
    if (said.empty())
        return store.saveError().isEmpty() ? 0 : 1;
    std::printf("%s: %s\n", qPrintable(said.front().title), qPrintable(said.front().text));
    // Said once while the game runs, and again by the save at its end.
    const bool sameFailure = std::all_of(said.begin(), said.end(), [&](const auto &m) { return m.text == said.front().text; });
    return said.size() <= 2 && sameFailure && !store.saveError().isEmpty() ? 3 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 6 && args[1] == QLatin1String("--play"))
        return play(args[2], args[3].toInt(), args[4].toUInt(), args[5]);
    if (args.size() >= 3 && args[1] == QLatin1String("--check"))
        return check(args.mid(2));
    if (args.size() == 2 && args[1] == QLatin1String("--save-once"))
        return saveOnce();
    std::fprintf(stderr, "usage: stress_copies --play NAME GAMES SEED LOG | --check LOG... | --save-once\n");
    return 2;
}
