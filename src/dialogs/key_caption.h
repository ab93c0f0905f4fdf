#pragma once

#include <QString>

// How a key is named to the player, in the player's language: the dialogs
// and help pages name keys this way, the store by their portable text.
namespace key_caption {

// Empty for a code that is no key of the game.
QString of(int virtualKey);

} // namespace key_caption
