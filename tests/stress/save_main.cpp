#include "desktop/files/file_settings_store.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstring>

// Saves the user's settings store over and over, for the crash-safety
// round of scripts/stress.sh, which kills it at random moments.
//   stress_save --write a|b   saves the store once with the first or the second set of values
//   stress_save --loop        saves the other set and then the same set again, until killed
// The store is large enough that a save takes a while, and the two sets
// differ in length, so a file cut short or mixed from both shows at once.

namespace {

const QString kSection = QStringLiteral("Stress");
const QString kVariant = QStringLiteral("Variant");
constexpr int kEntries = 1500;

void setVariant(platform::SettingsStore &store, char variant)
{
    const bool first = variant == 'a';
    store.setValue(kSection, kVariant, QString(QChar(variant)));
    for (int i = 0; i < kEntries; ++i) {
        const int length = first ? 120 + i % 7 : 80 + i % 11;
        QString text(length, QChar(first ? u'a' : u'b'));
        // Some values must be written quoted.
        if (i % 50 == 0)
            text.insert(length / 2, QStringLiteral("\n\"\\"));
        store.setValue(kSection, QStringLiteral("Entry%1").arg(i, 4, 10, QChar(u'0')), text);
    }
}

int fail(const char *what)
{
    std::fprintf(stderr, "stress_save: %s\n", what);
    return 1;
}

int writeOnce(char variant)
{
    platform::FileSettingsStore store(platform::FileSettingsStore::userStorePath());
    store.load();
    setVariant(store, variant);
    return store.save() ? 0 : fail("the save failed");
}

int saveUntilKilled()
{
    const QString path = platform::FileSettingsStore::userStorePath();
    platform::FileSettingsStore onDisk(path);
    onDisk.load();
    if (!onDisk.keptCopy().isEmpty())
        return fail("the store on disk was damaged");
    const QString held = onDisk.value(kSection, kVariant).value_or(QString());
    if (held != QStringLiteral("a") && held != QStringLiteral("b"))
        return fail("the store on disk holds neither set of values");

    // Both stores are made up front, so that nearly all the time goes into
    // saving and most kills land in the middle of a save.
    platform::FileSettingsStore first(path), second(path);
    first.load();
    setVariant(first, held == QStringLiteral("a") ? 'b' : 'a');
    second.load();
    setVariant(second, held == QStringLiteral("a") ? 'a' : 'b');
    // The caller starts its random wait from here.
    std::puts("saving");
    std::fflush(stdout);
    for (;;) {
        if (!first.save() || !second.save())
            return fail("the save failed");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--write") == 0
        && (std::strcmp(argv[2], "a") == 0 || std::strcmp(argv[2], "b") == 0))
        return writeOnce(argv[2][0]);
    if (argc == 2 && std::strcmp(argv[1], "--loop") == 0)
        return saveUntilKilled();
    std::fprintf(stderr, "usage: stress_save --write a|b | --loop\n");
    return 2;
}
