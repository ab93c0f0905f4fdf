#include "settings/score_merge.h"

#include "settings/score_date.h"

#include <algorithm>
#include <vector>

namespace highscores {

namespace {

constexpr double kOneSecond = 1.0 / (24 * 60 * 60);

struct Placed
{
    HighScoreEntry entry;
    bool ours = false;
    bool matched = false; // an entry of ours already found in their list
    bool pending = false;
};

} // namespace

bool sameGame(const HighScoreEntry &a, const HighScoreEntry &b)
{
    if (!a.id.isEmpty() && !b.id.isEmpty())
        return a.id == b.id;
    return a.score == b.score && a.startLevel == b.startLevel && a.endLevel == b.endLevel
           && scoredate::toText(a.date) == scoredate::toText(b.date);
}

List mergeLists(const List &ours, const List &theirs, std::int16_t &pendingPosition,
                std::optional<double> clearedAt)
{
    std::vector<Placed> merged;
    merged.reserve(2 * kPositions);
    for (int p = 0; p < kPositions; ++p)
        merged.push_back({ours[std::size_t(p)], true, false, pendingPosition == p + 1});

    for (const HighScoreEntry &their : theirs) {
        // Stored dates keep whole seconds: a game of the second the list
        // was cleared in stays.
        if (clearedAt && their.date < *clearedAt - kOneSecond)
            continue;
        const auto same = std::find_if(merged.begin(), merged.end(), [&](const Placed &placed) {
            return placed.ours && !placed.matched && sameGame(placed.entry, their);
        });
        if (same != merged.end()) {
            same->matched = true;
            if (same->entry.name == kAnon && !their.name.isEmpty())
                same->entry.name = their.name;
            continue;
        }
        // Below every game that scored as much: a tie goes below the games
        // already listed.
        const auto below = std::find_if(merged.begin(), merged.end(), [&](const Placed &placed) {
            return placed.entry.score < their.score;
        });
        merged.insert(below, Placed{their, false, false, false});
    }

    List list{};
    pendingPosition = 0;
    for (int p = 0; p < kPositions; ++p) {
        list[std::size_t(p)] = merged[std::size_t(p)].entry;
        if (merged[std::size_t(p)].pending)
            pendingPosition = std::int16_t(p + 1);
    }
    return list;
}

} // namespace highscores
