#include "engine/form_vorn.h"
#include "settings/clean_name.h"
#include "settings/game_id.h"
#include "settings/score_date.h"
#include "settings/score_merge.h"
#include "settings/stored_text.h"

#include <functional>

namespace {

using highscores::kAnon;
using highscores::kPositions;
using highscores::slotOf;

const QString kScores = QStringLiteral("Scores");

// The checksum's constants; the same ones write and check every entry.
constexpr std::int32_t kModulus = 97;
constexpr std::int32_t kOriginalList = 4099;
constexpr std::int32_t kPuzzleList = 7919;
constexpr std::int32_t kMultiplier = 31;
constexpr std::int32_t kAddend = 271828;

// 32-bit signed arithmetic that wraps instead of overflowing.
std::int32_t wrapped(std::int64_t value)
{
    return std::int32_t(std::uint32_t(std::uint64_t(value)));
}

std::int32_t checksumOf(const HighScoreEntry &entry, int slot)
{
    // The remainder has the sign of the score.
    std::int32_t v = wrapped(std::int64_t(entry.score) + entry.score % kModulus);
    v = wrapped(std::int64_t(v) + entry.startLevel + entry.endLevel);
    v = wrapped(std::int64_t(v) + (slot <= kPositions ? kOriginalList : kPuzzleList));
    return wrapped(std::int64_t(kMultiplier) * v + kAddend);
}

HighScoreEntry listEntry(std::int32_t score, int slot)
{
    HighScoreEntry entry{QStringLiteral("Zonko Flarq"), score, 1, 1, scoredate::kListDefault, 0};
    entry.checksum = checksumOf(entry, slot);
    return entry;
}

QString key(const char *name, int slot)
{
    return QLatin1String(name) + QString::number(slot);
}

// A stored value of the Scores section, by key.
using StoredScores = std::function<std::optional<QString>(const QString &key)>;

// One mode's list as stored. An entry whose checksum does not match (its
// score or levels were edited) is dropped, the entries below it move up,
// and the end of the list is filled with entries scoring 10.
highscores::List readList(const StoredScores &stored, std::int32_t mode)
{
    highscores::List list{};
    int kept = 0;
    for (int position = 1; position <= kPositions; ++position) {
        const int n = slotOf(mode, position);
        // A value that is absent, or not a number its field can hold, is
        // read as the list's own; the checksum then tells whether the entry
        // still stands.
        auto text = [&](const char *name) { return stored(key(name, n)).value_or(QString()); };
        HighScoreEntry entry;
        entry.score = storedtext::wholeNumberOf<std::int32_t>(text("Score")).value_or(110 - 10 * position);
        entry.name = highscores::cleanName(stored(key("Name", n)).value_or(QStringLiteral("Zonko Flarq")));
        entry.startLevel = storedtext::wholeNumberOf<std::int16_t>(text("StartLevel")).value_or(1);
        entry.endLevel = storedtext::wholeNumberOf<std::int16_t>(text("EndLevel")).value_or(1);
        entry.date = scoredate::fromText(text("Date")).value_or(scoredate::kListDefault);
        entry.id = highscores::storedGameId(text("Id"));
        const int slot = slotOf(mode, kept + 1);
        entry.checksum = storedtext::wholeNumberOf<std::int32_t>(text("ChkSum")).value_or(checksumOf(entry, slot));
        if (checksumOf(entry, slot) == entry.checksum)
            list[std::size_t(kept++)] = entry;
    }
    for (int position = kept + 1; position <= kPositions; ++position)
        list[std::size_t(position - 1)] = listEntry(10, slotOf(mode, position));
    return list;
}

} // namespace

std::int32_t FormVorn::ScoreChecksum(std::int16_t slot) const
{
    if (slot < 1 || slot > highscores::kSlots)
        return 0;
    return checksumOf(m_HighScores[std::size_t(slot)], slot);
}

std::int32_t FormVorn::BestListedScore() const
{
    return m_HighScores[std::size_t(slotOf(GameMode, 1))].score;
}

highscores::List FormVorn::ListOf(std::int32_t mode) const
{
    highscores::List list{};
    for (int p = 1; p <= kPositions; ++p)
        list[std::size_t(p - 1)] = m_HighScores[std::size_t(slotOf(mode, p))];
    return list;
}

void FormVorn::SetList(std::int32_t mode, const highscores::List &list)
{
    for (int p = 1; p <= kPositions; ++p)
        m_HighScores[std::size_t(slotOf(mode, p))] = list[std::size_t(p - 1)];
}

void FormVorn::ReadHighScores()
{
    const platform::SettingsStore &store = m_platform.settingsStore();
    for (std::int32_t mode : {0, 1})
        SetList(mode, readList([&store](const QString &name) { return store.value(kScores, name); }, mode));
}

void FormVorn::WriteHighScores()
{
    platform::SettingsStore &store = m_platform.settingsStore();
    const int pendingSlot = CurrentPosition > 0 ? slotOf(GameMode, CurrentPosition) : 0;
    for (int n = 1; n <= highscores::kSlots; ++n) {
        HighScoreEntry entry = m_HighScores[std::size_t(n)];
        // A game whose name is still being typed, or whose name box was
        // closed by "Clear List" before its question is answered, is on
        // disk as "anon"; the typed name replaces it when it is stored.
        if (n == pendingSlot || entry.name.isEmpty()) {
            entry.name = kAnon;
            entry.checksum = checksumOf(entry, n);
        }
        store.setValue(kScores, key("Name", n), entry.name);
        store.setValue(kScores, key("Score", n), storedtext::number(entry.score));
        store.setValue(kScores, key("StartLevel", n), storedtext::number(entry.startLevel));
        store.setValue(kScores, key("EndLevel", n), storedtext::number(entry.endLevel));
        store.setValue(kScores, key("Date", n), scoredate::toText(entry.date));
        store.setValue(kScores, key("ChkSum", n), storedtext::number(entry.checksum));
        // Older copies of the game read a store with ids as they always did.
        store.setValue(kScores, key("Id", n), entry.id);
    }
}

void FormVorn::MergeStoredLists(const formats::StoreDocument &onDisk)
{
    for (std::int32_t mode : {0, 1}) {
        const highscores::List theirs = readList(
            [&onDisk](const QString &name) { return onDisk.value(kScores, name); }, mode);
        std::int16_t pending = mode == GameMode ? CurrentPosition : std::int16_t(0);
        // A list cleared since the last save takes back only the games the
        // other copy listed after the clear.
        SetList(mode, highscores::mergeLists(ListOf(mode), theirs, pending, m_aListCleared[std::size_t(mode)]));
        if (mode == GameMode)
            CurrentPosition = pending;
    }
    WriteHighScores();
    FollowMergedList();
    // The other copy's best may now lead the list; a running game that has
    // passed it keeps showing its own score.
    if (BestListedScore() > m_lBestScore) {
        m_lBestScore = BestListedScore();
        ShowFigure(*LabelHiScore, m_lBestScore);
    }
}

std::int16_t FormVorn::ListPositionFor(std::int32_t score) const
{
    for (int p = 1; p <= kPositions; ++p) {
        // Strictly greater: a tie goes below the games already listed.
        if (score > m_HighScores[std::size_t(slotOf(GameMode, p))].score)
            return std::int16_t(p);
    }
    return 0;
}

void FormVorn::SaveScore()
{
    if (CurrentPosition != 0)
        return;
    const int p = ListPositionFor(m_lFinishedScore);
    if (p == 0)
        return;
    for (int q = kPositions; q > p; --q)
        m_HighScores[std::size_t(slotOf(GameMode, q))] = m_HighScores[std::size_t(slotOf(GameMode, q - 1))];
    m_HighScores[std::size_t(slotOf(GameMode, p))] = {
        QString(), m_lFinishedScore, m_iFinishedStartLevel, m_iFinishedEndLevel,
        scoredate::fromDateTime(m_platform.currentDateTime()), 0, highscores::newGameId()};
    CurrentPosition = std::int16_t(p);
}

void FormVorn::SaveName()
{
    if (CurrentPosition <= 0)
        return;
    StoreName(TypedName());
    // Written at once: a crash later in the run must not lose the entry.
    SaveSettings();
}

void FormVorn::StoreName(const QString &typed)
{
    const auto slot = std::int16_t(slotOf(GameMode, CurrentPosition));
    HighScoreEntry &entry = m_HighScores[std::size_t(slot)];
    // Nothing left of the name once it is cleaned counts as no name.
    const QString name = highscores::cleanName(typed);
    entry.name = name.isEmpty() ? kAnon : name;
    entry.checksum = ScoreChecksum(slot);
    ShowStoredName(CurrentPosition);
    CurrentPosition = 0;
}

void FormVorn::ClearAllScores()
{
    for (int p = 1; p <= kPositions; ++p) {
        const int slot = slotOf(GameMode, p);
        m_HighScores[std::size_t(slot)] = listEntry(110 - 10 * p, slot);
    }
    m_aListCleared[std::size_t(GameMode)] = scoredate::fromDateTime(m_platform.currentDateTime());
    m_lBestScore = BestListedScore();
    ShowFigure(*LabelHiScore, m_lBestScore);
}

void FormVorn::EnterFinishedGame()
{
    if (m_lFinishedScore <= 0)
        return;
    SaveScore();
    // On disk at once, as "anon", before the name box opens: whatever
    // happens to the window, at most the name is lost. Another copy's
    // better games may push it out of the list here.
    if (CurrentPosition > 0)
        SaveSettings();
    m_lBestScore = BestListedScore();
    ShowFigure(*LabelHiScore, m_lBestScore);
}

void FormVorn::ListFinishedGameNow()
{
    if (!TimerGameOver->isEnabled())
        return;
    TimerGameOver->setEnabled(false);
    EnterFinishedGame();
    if (CurrentPosition > 0) {
        StoreName(QString());
        SaveSettings();
    }
}
