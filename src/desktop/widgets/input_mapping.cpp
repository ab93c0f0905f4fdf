/*
 * Translates Qt input into the game's codes, keys by a lookup and modifiers and buttons bit by
 * bit.
 */
#include "desktop/widgets/input_mapping.h"

#include "platform/input_codes.h"
#include "platform/key_names.h"

namespace platform {

int virtualKeyCode(int qtKey)
{
    return virtualKeyOfQtKey(qtKey);
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    int state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= shift::Shift;
    if (modifiers & Qt::ControlModifier)
        state |= shift::Control;
    if (modifiers & Qt::AltModifier)
        state |= shift::Alt;
    return state;
}

// Takes one button from a press or the whole held set from a move: left with right gives 1 | 2 =
// 3, and other buttons add nothing.
int buttonCode(Qt::MouseButtons buttons)
{
    int code = 0;
    if (buttons & Qt::LeftButton)
        code |= button::Left;
    if (buttons & Qt::RightButton)
        code |= button::Right;
    if (buttons & Qt::MiddleButton)
        code |= button::Middle;
    return code;
}

} // namespace platform
