#pragma once

#include <QString>

namespace highscores {

// A new game's id: 16 random hexadecimal digits, from the system's source,
// not the game's seeded one, which two copies may share.
QString newGameId();

// A stored id as the game uses it: empty unless it is 1 to 32 hexadecimal
// digits, so an edited one only falls back to matching by the game itself.
QString storedGameId(const QString &text);

} // namespace highscores
