#pragma once

#include "engine/key_bindings.h"
#include "platform/button.h"
#include "platform/dialog.h"
#include "platform/label.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

// Options > Keys...: every keyboard action with its two keys. A click on a
// key, then the new key; OK puts the keys in force, Cancel, Escape and the
// close box forget them. Made once, kept for the whole run.
struct KeysWindow
{
    // Declared first, so that its controls go before it.
    std::unique_ptr<platform::Dialog> window;
    std::unique_ptr<platform::Label> LabelHint;
    // One row a row of KeyBindings::kRows: its name and its two keys.
    std::vector<std::unique_ptr<platform::Label>> LabelAction;
    std::vector<std::array<std::unique_ptr<platform::Button>, 2>> CommandKey;
    std::unique_ptr<platform::Button> CommandDefault;
    std::unique_ptr<platform::Button> CommandOK;
    std::unique_ptr<platform::Button> CommandCancel;

    // The keys as the dialog shows them, in force only with OK.
    KeyBindings edited;
    // The row and place waiting for the next key.
    struct Place
    {
        std::size_t row;
        std::size_t place;
    };
    std::optional<Place> waiting;
    // Space that gave a key also presses the button it was given to, as the
    // toolkit's buttons do: that press starts no new wait.
    bool spaceJustGiven = false;
};
