#pragma once

#include <cstdint>

// What the player asks of the game, whichever key or pad button asked it.
// The rules see only these; which key means which is the key table's
// business (engine/key_bindings.h).
enum class PlayerAction : std::uint8_t {
    TurnBlock,
    MoveLeft,
    MoveRight,
    StepDown,
    DropBlock,
    Pause,
    Enter,   // start, resume, or go on past a puzzle message
    Replay,
    Quit,
    Restart, // a new game from the current level
    Music,   // music on or off, as the Music menu item
    ReadBoard, // the board described again to a screen reader
    // A pad's Start button: Enter where Enter would act, otherwise Pause.
    StartOrPause,
};
