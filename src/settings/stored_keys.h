#pragma once

#include "engine/key_bindings.h"
#include "platform/settings_store.h"

#include <QString>

#include <optional>

// The key table in the store's section "Keys": one line per action, named
// after it, with its keys as Qt's portable key text, two of them separated
// by "; " (MoveLeft=Left; A).
namespace storedkeys {

// A line that cannot be read, and every action claiming a key another
// action claims too, keep the action's designed keys, with a warning in the
// log; a store without the section has the designed keys.
KeyBindings read(const platform::SettingsStore &store);

// Written only once the section is there or a key differs from the designed
// ones, so a player who never changed a key keeps a store without it.
void write(platform::SettingsStore &store, const KeyBindings &bindings);

QString textOf(const KeyBindings::Keys &keys);
// One or two keys the game can take; nothing for anything else.
std::optional<KeyBindings::Keys> keysOf(const QString &text);

} // namespace storedkeys
