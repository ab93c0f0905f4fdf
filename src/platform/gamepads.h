#pragma once

#include <functional>

namespace platform {

// What a pad tells the game, whatever pad it is: the d-pad and the left
// stick give the directions, the buttons go by their place on the pad.
enum class PadButton {
    Left,
    Right,
    Down,
    South, // A on most pads
    East,  // B
    Start,
    Back,
};

// The game pads plugged in, now and later. A held direction comes again
// at the keyboard's pace, as a held key does.
class Gamepads
{
public:
    virtual ~Gamepads() = default;

    // From now on pads are heard, those already there and those that come.
    virtual void start() = 0;

    std::function<void(PadButton)> onPress;
    // A pad came.
    std::function<void()> onAdded;
    // A pad went away.
    std::function<void()> onRemoved;
};

} // namespace platform
