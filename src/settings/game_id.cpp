/*
 * Makes random hexadecimal game ids and filters those read back from text.
 */
#include "settings/game_id.h"

#include <QRandomGenerator>

#include <algorithm>

namespace highscores {

QString newGameId()
{
    // Padded with zeros, so 255 gives 00000000000000ff.
    return QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QChar(u'0'));
}

QString storedGameId(const QString &text)
{
    // Capitals fail; an empty text passes and comes back empty.
    const bool hex = std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
    });
    return hex && text.size() <= 32 ? text : QString();
}

} // namespace highscores
