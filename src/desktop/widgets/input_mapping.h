#pragma once

#include <Qt>

// Qt's keys, buttons and modifiers translated to the numbering of
// platform/input_codes.h, which the game's handlers compare against.
namespace platform {

// The virtual-key code of a Qt key, or 0 for a key the game has no code for.
// Letters give the capital's code whatever Shift and Caps Lock say.
int virtualKeyCode(int qtKey);

// Shift 1, Ctrl 2, Alt 4.
int shiftState(Qt::KeyboardModifiers modifiers);

// Left 1, right 2, middle 4; several held buttons add up.
int buttonCode(Qt::MouseButtons buttons);

} // namespace platform
