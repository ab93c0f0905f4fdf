/*
 * Maps keys to player actions and back. A fixed table gives each action its designed keys, and a
 * parallel array, indexed by the same row number, holds the current ones. Changes pass through one
 * normalising step that keeps a lone key in the first place, while reassigning a key first clears
 * it everywhere.
 */
#include "engine/key_bindings.h"

#include "platform/input_codes.h"

#include <algorithm>

namespace key = platform::key;

const std::array<KeyBindings::Row, 12> KeyBindings::kRows = {{
    {PlayerAction::TurnBlock, "TurnBlock", {key::Up, 0}},
    {PlayerAction::MoveLeft, "MoveLeft", {key::Left, 0}},
    {PlayerAction::MoveRight, "MoveRight", {key::Right, 0}},
    {PlayerAction::StepDown, "StepDown", {key::Down, 0}},
    {PlayerAction::DropBlock, "DropBlock", {key::Control, key::Insert}},
    {PlayerAction::Pause, "Pause", {key::P, 0}},
    {PlayerAction::Enter, "Enter", {key::Enter, 0}},
    {PlayerAction::Replay, "Replay", {key::R, 0}},
    {PlayerAction::Quit, "Quit", {key::Q, 0}},
    {PlayerAction::Restart, "Restart", {key::S, 0}},
    {PlayerAction::Music, "Music", {key::M, 0}},
    {PlayerAction::ReadBoard, "ReadBoard", {key::B, 0}},
}};

KeyBindings::KeyBindings()
{
    for (std::size_t k = 0; k < kRows.size(); ++k)
        m_keys[k] = kRows[k].designed;
}

std::size_t KeyBindings::indexOf(PlayerAction action)
{
    const auto row = std::find_if(kRows.begin(), kRows.end(),
                                  [action](const Row &r) { return r.action == action; });
    // An action without a row yields kRows.size(), which callers must check before indexing.
    return std::size_t(row - kRows.begin());
}

const KeyBindings::Keys &KeyBindings::keys(PlayerAction action) const
{
    static constexpr Keys kNone{};
    const std::size_t k = indexOf(action);
    return k < m_keys.size() ? m_keys[k] : kNone;
}

void KeyBindings::setKeys(PlayerAction action, Keys keys)
{
    const std::size_t k = indexOf(action);
    if (k >= m_keys.size())
        return;
    // Closes the gap: {0, Insert} becomes {Insert, 0}, and {P, P} becomes {P, 0}.
    if (keys[0] == keys[1] || keys[0] == 0)
        keys = {keys[0] ? keys[0] : keys[1], 0};
    m_keys[k] = keys;
}

void KeyBindings::give(PlayerAction action, std::size_t place, int key)
{
    const std::size_t k = indexOf(action);
    if (k >= m_keys.size() || place > 1 || key == 0)
        return;
    for (Keys &keys : m_keys) {
        for (int &held : keys)
            held = held == key ? 0 : held;
    }
    // Copied only after the sweep, or a key moving between the action's own places would come back
    // in its old one.
    Keys own = m_keys[k];
    own[place] = key;
    setKeys(action, own);
    // The sweep may have emptied a first place: giving Control to TurnBlock leaves DropBlock with
    // {0, Insert}, stored here as {Insert, 0}.
    for (std::size_t other = 0; other < m_keys.size(); ++other)
        setKeys(kRows[other].action, m_keys[other]);
}

std::optional<PlayerAction> KeyBindings::actionOf(int key) const
{
    // Unused places hold 0, so without this check key 0 would match the first action with a free
    // place.
    if (key == 0)
        return std::nullopt;
    for (std::size_t k = 0; k < m_keys.size(); ++k) {
        if (m_keys[k][0] == key || m_keys[k][1] == key)
            return kRows[k].action;
    }
    return std::nullopt;
}

bool KeyBindings::isDesigned(PlayerAction action) const
{
    const std::size_t k = indexOf(action);
    // Order counts: the designed pair swapped round is not the designed one.
    return k >= m_keys.size() || m_keys[k] == kRows[k].designed;
}

bool KeyBindings::isBindable(int key)
{
    return key != 0 && key != platform::key::Escape && key != platform::key::F1
           && key != platform::key::F11;
}
