#pragma once

#include "engine/player_action.h"

#include <array>
#include <cstddef>
#include <optional>

// Which keys ask for which action: up to two keys per action, no key for
// two actions. Keys are virtual-key codes (platform/input_codes.h); 0 is no key.
class KeyBindings
{
public:
    using Keys = std::array<int, 2>;

    struct Row
    {
        PlayerAction action;
        const char *name; // the action's line in the store
        Keys designed;
    };
    // Every action a key can ask for, in the order the Keys dialog lists them.
    static const std::array<Row, 12> kRows;

    // The designed keys.
    KeyBindings();

    const Keys &keys(PlayerAction action) const;
    // Two equal keys count as one; a key held by another action stays there
    // too, so callers move it with take().
    void setKeys(PlayerAction action, Keys keys);
    // Puts the key in one of the action's two places (0 or 1), taking it
    // from whichever action held it; an action may be left with no key.
    void give(PlayerAction action, std::size_t place, int key);
    std::optional<PlayerAction> actionOf(int key) const;
    bool isDesigned(PlayerAction action) const;
    bool operator==(const KeyBindings &) const = default;

    // Keys the game keeps for itself: Escape closes windows, F1 opens help.
    static bool isBindable(int key);

private:
    static std::size_t indexOf(PlayerAction action);
    std::array<Keys, kRows.size()> m_keys{};
};
