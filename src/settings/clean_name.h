#pragma once

#include <QString>

namespace highscores {

// The most a name holds, in UTF-16 units, as the name box counts them.
constexpr int kMaxNameLength = 12;

// A player's name as the list keeps it, whether typed, pasted or read from
// the store: control and format characters (bidi overrides and isolates
// among them) dropped, line and paragraph separators turned into spaces,
// blanks at the ends trimmed, and cut to kMaxNameLength without splitting
// a surrogate pair or a letter from its combining marks.
QString cleanName(const QString &name);

} // namespace highscores
