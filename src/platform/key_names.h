#pragma once

#include <QString>

// The keys the game can tell apart, between the toolkit's key numbers, the
// virtual-key codes of platform/input_codes.h and the key names kept in the
// store.
namespace platform {

// The virtual-key code of a Qt key, or 0 for a key the game has no code for.
// Letters give the capital's code whatever Shift and Caps Lock say.
int virtualKeyOfQtKey(int qtKey);

// The Qt key a virtual-key code stands for (Return for Enter), 0 for none.
int qtKeyOfVirtualKey(int virtualKey);

// A key as Qt's portable key text ("Left", "Ins", "A"): the same in every
// language, for the store. Empty for a code that is no key.
QString portableKeyText(int virtualKey);

// The virtual-key code of one key's portable text, matched without regard
// to case; 0 when the text is not exactly one key the game knows (a
// modifier with a key, two keys, junk).
int virtualKeyOfText(const QString &text);

} // namespace platform
