#pragma once

#include "engine/high_score_entry.h"

#include <optional>

namespace highscores {

// One game in both lists: the same id, or, when either has none, the same
// score, levels and date. The name is left out, as the copy that made an
// entry names it after it was saved.
bool sameGame(const HighScoreEntry &a, const HighScoreEntry &b);

// This copy's list with what another copy of the game saved: every game of
// either that ranks in the best ten, each once. Our own games keep their
// order and come first among equal scores; a game in both keeps a typed
// name over "anon". pendingPosition (1 to 10, 0 for none) follows the entry
// whose name is still to be typed, and becomes 0 if ten better ones pushed
// it out. After a Clear List (clearedAt, a date), only their games dated
// from then on are taken.
List mergeLists(const List &ours, const List &theirs, std::int16_t &pendingPosition,
                std::optional<double> clearedAt = std::nullopt);

} // namespace highscores
