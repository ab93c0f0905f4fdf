/*
 * Makes eight store files with valid random options, damages copies of them and puts each through
 * a load, a save and a second load. One generator in main() seeds Damage and each game, so the
 * order of the draws decides which files a seed gives. For each file invalidValues() checks the
 * ranges after loading, and valuesOf() turns the same state into one text, which must come out the
 * same from a second game that loads what the first one saved.
 */
#include "test_game.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <functional>
#include <random>
#include <vector>

// Damaged settings files, made from real ones: each is loaded by a fresh
// game, whose values must all be valid, which keeps a damaged file aside
// unchanged, and whose next save must load back to the same values.
//   stress_stores [--stores N] [--seed S]
// The last line: "stores: <stores> stores (<n> kept aside as damaged), <failures> failures".

namespace {

// Everything the store sets, as one comparable text.
QString valuesOf(TestGame &game)
{
    // The round trip notices only what is listed here, so a setting new to the store needs its
    // place in this text.
    const FormVorn &f = *game;
    QStringList parts{QString::number(f.GameMode),       QString::number(f.m_iControl),
                      QString::number(f.m_iBlockColour), QString::number(f.m_iStartLevel),
                      QString::number(f.StartLevelPuzzle), QString::number(f.m_iMaxLevelPuzzle),
                      QString::number(f.m_bSoundEffects), QString::number(f.m_bMusic),
                      QString::number(f.m_iMusicVolume), QString::number(f.m_iEffectsVolume),
                      f.WebServer,                       f.m_sURL};
    const platform::MainWindow &window = game.platform.mainWindow();
    parts << QString::number(window.outerWidth()) << QString::number(window.outerHeight())
          << QString::number(window.isMaximized());
    // Seventeen significant digits tell any two doubles apart, so a date changed in its last bit
    // shows.
    for (const HighScoreEntry &entry : f.m_HighScores)
        parts << entry.name << QString::number(entry.score) << QString::number(entry.startLevel)
              << QString::number(entry.endLevel) << QString::number(entry.date, 'g', 17)
              << QString::number(entry.checksum);
    return parts.join(QChar(0x1f));
}

QStringList invalidValues(TestGame &game)
{
    const FormVorn &f = *game;
    QStringList found;
    if (f.GameMode != 0 && f.GameMode != 1)
        found << QStringLiteral("game mode %1").arg(f.GameMode);
    if (f.m_iControl != 1 && f.m_iControl != 2)
        found << QStringLiteral("control %1").arg(f.m_iControl);
    if (f.m_iBlockColour < 1 || f.m_iBlockColour > 5)
        found << QStringLiteral("colour scheme %1").arg(f.m_iBlockColour);
    if (f.m_iStartLevel < 1 || f.StartLevelPuzzle < 1 || f.m_iMaxLevelPuzzle < 1)
        found << QStringLiteral("start levels %1, %2, %3")
                     .arg(f.m_iStartLevel)
                     .arg(f.StartLevelPuzzle)
                     .arg(f.m_iMaxLevelPuzzle);
    if (f.m_iMusicVolume < 0 || f.m_iMusicVolume > 100 || f.m_iEffectsVolume < 0 || f.m_iEffectsVolume > 100)
        found << QStringLiteral("volumes %1, %2").arg(f.m_iMusicVolume).arg(f.m_iEffectsVolume);
    const platform::MainWindow &window = game.platform.mainWindow();
    // One pixel over the screen is allowed: on a screen 1920 wide, 1921 passes and 1922 is
    // reported.
    if (window.outerWidth() <= 0 || window.outerHeight() <= 0
        || window.outerWidth() > window.screenWidth() + 1
        || window.outerHeight() > window.screenHeight() + 1)
        found << QStringLiteral("window %1 x %2").arg(window.outerWidth()).arg(window.outerHeight());
    return found;
}

// A real store: a game's options set at random, saved as the game saves them.
QByteArray realStore(std::mt19937_64 &random)
{
    TestGame game(random());
    game->GameMode = std::int32_t(random() % 2);
    game->m_iControl = std::int32_t(1 + random() % 2);
    game->m_iBlockColour = std::int16_t(1 + random() % 5);
    game->m_iStartLevel = std::int16_t(1 + random() % 30);
    game->m_iMaxLevelPuzzle = std::int16_t(1 + random() % 30);
    // Needs m_iMaxLevelPuzzle from the line above as its upper limit: with 4 there, this gives 1
    // to 4, so the start level never exceeds it.
    game->StartLevelPuzzle = std::int16_t(1 + random() % game->m_iMaxLevelPuzzle);
    game.platform.window().setOuterSize(400 + int(random() % 800), 450 + int(random() % 500));
    game->m_iMusicVolume = std::int16_t(random() % 101);
    game->m_iEffectsVolume = std::int16_t(random() % 101);
    game->SaveSettings();
    return game.platform.memoryStore().file;
}

class Damage
{
public:
    explicit Damage(std::uint64_t seed) : m_random(seed) {}

    // One damaged copy of a real store, chosen from the kinds below.
    QByteArray of(const QByteArray &store)
    {
        // Each kind takes its own copy, so the store passed in stays as it was for later draws.
        // The cut may keep all bytes and the line-based kinds may hit no line, so a copy can come
        // out undamaged.
        const std::vector<std::function<QByteArray(QByteArray)>> kinds = {
            [this](QByteArray s) { return s.left(int(m_random() % (s.size() + 1))); },
            [this](QByteArray s) { return junk(s); },
            [this](QByteArray s) { return replaceNumbers(s); },
            [this](QByteArray s) { return replaceValues(s, "abc"); },
            [this](QByteArray s) { return duplicateLines(s); },
            [this](QByteArray s) { return changeCase(s); },
            [this](QByteArray s) { return replaceValues(s, QByteArray(70000, 'x')); },
            [this](QByteArray s) { return replaceValues(s, QByteArray("\xff\xfe\xc3\x28\xe2\x82", 6)); },
            [this](QByteArray s) { return junk(junk(changeCase(s))); },
        };
        return kinds[m_random() % kinds.size()](store);
    }

private:
    QByteArray junk(QByteArray s)
    {
        const int count = 1 + int(m_random() % 8);
        for (int i = 0; i < count; ++i) {
            // The plus one lets a byte land after the last one and keeps the divisor above zero
            // for an empty file. The size is read each round because s grows.
            const int at = int(m_random() % (s.size() + 1));
            static const char kBytes[] = {'\0', '\n', '\r', '=', '[', ']', ';', '"', '\\', '%',
                                          char(0xff), char(0x80), ' ', '\t'};
            s.insert(at, kBytes[m_random() % sizeof kBytes]);
        }
        return s;
    }
    QByteArray replaceNumbers(QByteArray s)
    {
        static const char *const kNumbers[] = {"-1", "0", "99999999999999999999", "-32769",
                                               "32768", "2147483648", "-2147483649", "1e9",
                                               "0x10", "+3", "3.5", ""};
        QByteArray out;
        for (int i = 0; i < s.size();) {
            // The draw is made at every digit reached, not once a number. In 100 the first digit
            // may be copied and the second draw succeed, which swaps the remaining 00 for, say, -1
            // and gives 1-1. Digits in key names are hit as well.
            if (std::isdigit(static_cast<unsigned char>(s[i])) && m_random() % 2 == 0) {
                while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
                    ++i;
                out += kNumbers[m_random() % std::size(kNumbers)];
            } else {
                out += s[i++];
            }
        }
        return out;
    }
    QByteArray replaceValues(const QByteArray &s, const QByteArray &value)
    {
        QList<QByteArray> lines = s.split('\n');
        for (QByteArray &line : lines) {
            const int eq = line.indexOf('=');
            // Key and equals sign stay, all after them goes: Level=5 has its sign at index 5, so
            // the first 6 bytes are kept and abc gives Level=abc. A carriage return at the end of
            // the line goes with the value.
            if (eq >= 0 && m_random() % 3 == 0)
                line = line.left(eq + 1) + value;
        }
        return lines.join('\n');
    }
    QByteArray duplicateLines(const QByteArray &s)
    {
        QList<QByteArray> lines = s.split('\n');
        QList<QByteArray> out;
        for (const QByteArray &line : lines) {
            out << line;
            // A line with a key is repeated with the value 7, so the key stands twice and the two
            // values may disagree; other lines, such as section headers, are repeated as they are.
            if (m_random() % 3 == 0)
                out << (line.contains('=') ? line.left(line.indexOf('=') + 1) + "7" : line);
        }
        return out.join('\n');
    }
    QByteArray changeCase(QByteArray s)
    {
        for (char &c : s) {
            if (m_random() % 4 == 0)
                c = std::islower(static_cast<unsigned char>(c)) ? char(std::toupper(c))
                                                                : char(std::tolower(c));
        }
        return s;
    }

    std::mt19937_64 m_random;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("stores"), QStringLiteral("Damaged files to load."),
                      QStringLiteral("N"), QStringLiteral("1000")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("Seed."), QStringLiteral("S"),
                      QStringLiteral("1")});
    parser.process(app);
    const long long wanted = parser.value(QStringLiteral("stores")).toLongLong();
    std::mt19937_64 random(parser.value(QStringLiteral("seed")).toULongLong());
    Damage damage(random());

    std::vector<QByteArray> real;
    for (int i = 0; i < 8; ++i)
        real.push_back(realStore(random));

    long long loaded = 0;
    long long keptAside = 0;
    long long failures = 0;
    // Every failure counts, but only the first 30 are printed, each with the first 300 bytes of
    // its file, percent-encoded so that control bytes stay readable.
    auto fail = [&failures](const QString &what, const QByteArray &file) {
        if (failures++ < 30)
            std::fprintf(stderr, "store %s: %s\n", file.left(300).toPercentEncoding(" =[]\n").constData(),
                         qPrintable(what));
    };
    // Every truncation of one real store first, then random damage.
    const QByteArray &first = real.front();
    for (long long n = 0; loaded < wanted; ++n) {
        // With a first store of 500 bytes, n from 0 to 500 gives 501 files, from the empty one to
        // the whole one, and random damage starts at n = 501. A --stores of 501 or less never gets
        // that far. The reference first stays valid because real no longer grows.
        const QByteArray file = n <= first.size() ? first.left(int(n))
                                                  : damage.of(real[random() % real.size()]);
        TestGame game(random(), false);
        game.loadOver(file);
        ++loaded;
        for (const QString &value : invalidValues(game))
            fail(QStringLiteral("loads to an invalid %1").arg(value), file);
        const QByteArray &kept = game.platform.memoryStore().keptCopy;
        if (!kept.isEmpty())
            ++keptAside;
        if (!kept.isEmpty() && kept != file)
            fail(QStringLiteral("a changed copy was kept aside"), file);

        // Taken before the save, so a value that SaveSettings() itself changed would also show as
        // a difference.
        const QString values = valuesOf(game);
        game->SaveSettings();
        // A new game is used so that the values cannot come from what the first game still holds
        // in memory.
        TestGame again(random(), false);
        again.loadOver(game.platform.memoryStore().file);
        if (!again.platform.memoryStore().keptCopy.isEmpty())
            fail(QStringLiteral("its next save reads as damaged"), file);
        if (valuesOf(again) != values)
            fail(QStringLiteral("its next save loads back to other values"), file);
    }
    std::printf("stores: %lld stores (%lld kept aside as damaged), %lld failures\n", loaded,
                keptAside, failures);
    return failures == 0 ? 0 : 1;
}
