/*
 * Turns the key bindings into lines of the store and back. read starts from the designed table,
 * overlays each row that keysOf accepts, then hands designed keys back until no key has two
 * claims. write puts down the whole table or leaves the store alone.
 */
#include "settings/stored_keys.h"

#include "platform/key_names.h"
#include "platform/logging.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <vector>

namespace storedkeys {

namespace {

const QString kKeys = QStringLiteral("Keys");
const QString kSeparator = QStringLiteral("; ");

} // namespace

QString textOf(const KeyBindings::Keys &keys)
{
    QStringList names;
    for (const int key : keys) {
        if (key != 0)
            names.append(platform::portableKeyText(key));
    }
    return names.join(kSeparator);
}

std::optional<KeyBindings::Keys> keysOf(const QString &text)
{
    // The cut is at the bare semicolon while textOf joins with a space after it: "Left; A" becomes
    // "Left" and " A".
    const QStringList names = text.split(QLatin1Char(';'));
    if (names.size() > 2)
        return std::nullopt;
    // Starts as zeros, and 0 means no key, so a line with one name leaves the second slot empty.
    KeyBindings::Keys keys{};
    for (qsizetype k = 0; k < names.size(); ++k) {
        keys[std::size_t(k)] = platform::virtualKeyOfText(names[k]);
        if (!KeyBindings::isBindable(keys[std::size_t(k)]))
            return std::nullopt;
    }
    return keys;
}

KeyBindings read(const platform::SettingsStore &store)
{
    KeyBindings bindings;
    for (const KeyBindings::Row &row : KeyBindings::kRows) {
        const std::optional<QString> text = store.value(kKeys, QLatin1String(row.name));
        if (!text)
            continue;
        if (const std::optional<KeyBindings::Keys> keys = keysOf(*text))
            bindings.setKeys(row.action, *keys);
        else
            qCWarning(lcSettings) << "keys of" << row.name << "cannot be read:" << *text
                                  << "- the designed keys stay";
    }

    // A key two actions claim gives neither of them its own keys back until
    // no key is claimed twice; the designed keys never clash, so this ends.
    for (bool clash = true; clash;) {
        clash = false;
        // Counted anew in each pass, because a key handed back can meet another claim. With
        // TurnBlock stored as R and MoveLeft as cursor up, the first pass returns TurnBlock to
        // cursor up, and the second returns MoveLeft.
        std::map<int, std::vector<PlayerAction>> claims;
        for (const KeyBindings::Row &row : KeyBindings::kRows)
            for (const int key : bindings.keys(row.action))
                if (key != 0)
                    claims[key].push_back(row.action);
        for (const auto &[key, actions] : claims) {
            if (actions.size() < 2)
                continue;
            for (const PlayerAction action : actions) {
                if (bindings.isDesigned(action))
                    continue;
                const auto row = std::find_if(KeyBindings::kRows.begin(), KeyBindings::kRows.end(),
                                              [action](const auto &r) { return r.action == action; });
                qCWarning(lcSettings) << "key" << platform::portableKeyText(key) << "of" << row->name
                                      << "is claimed twice - the designed keys stay";
                bindings.setKeys(action, row->designed);
                clash = true;
            }
        }
    }
    return bindings;
}

void write(platform::SettingsStore &store, const KeyBindings &bindings)
{
    // One stored line is enough to have the whole table written, so going back to the designed
    // keys replaces the player's old lines.
    const bool stored = std::any_of(KeyBindings::kRows.begin(), KeyBindings::kRows.end(), [&](const auto &row) {
        return store.value(kKeys, QLatin1String(row.name)).has_value();
    });
    if (!stored && bindings == KeyBindings())
        return;
    for (const KeyBindings::Row &row : KeyBindings::kRows)
        store.setValue(kKeys, QLatin1String(row.name), textOf(bindings.keys(row.action)));
}

} // namespace storedkeys
