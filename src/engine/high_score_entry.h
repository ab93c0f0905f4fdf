#pragma once

#include <QString>

#include <array>
#include <cstdint>

// One game of a top-ten list.
struct HighScoreEntry
{
    QString name; // empty while the player is still typing it
    std::int32_t score = 0;
    std::int16_t startLevel = 1;
    std::int16_t endLevel = 1;
    // Days since 30 December 1899, the time of day as the fraction.
    double date = 0;
    std::int32_t checksum = 0; // 0 while the name is still being typed
    // Tells two games apart that ended alike in the same second; empty for
    // the lists' own entries and games stored before games had one.
    QString id = QString();
};

namespace highscores {

// The name of a game whose player typed none, or has not yet.
inline const QString kAnon = QStringLiteral("anon");

constexpr int kPositions = 10; // per list
constexpr int kSlots = 20; // slot = game mode * 10 + position; there is no slot 0

using List = std::array<HighScoreEntry, kPositions>;

// A game mode's list: the original game's, or the puzzle game's.
constexpr int slotOf(std::int32_t gameMode, int position)
{
    return (gameMode == 1 ? kPositions : 0) + position;
}

} // namespace highscores
