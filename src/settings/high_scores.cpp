#include "engine/form_vorn.h"
#include "settings/score_date.h"
#include "settings/stored_text.h"

namespace {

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

HighScoreEntry listEntry(std::int32_t score)
{
    return {QStringLiteral("Zonko Flarq"), score, 1, 1, scoredate::kListDefault, 0};
}

QString key(const char *name, int slot)
{
    return QLatin1String(name) + QString::number(slot);
}

} // namespace

std::int32_t FormVorn::ScoreChecksum(std::int16_t slot) const
{
    if (slot < 1 || slot > highscores::kSlots)
        return 0;
    const HighScoreEntry &entry = m_HighScores[std::size_t(slot)];
    // The remainder has the sign of the score.
    std::int32_t v = wrapped(std::int64_t(entry.score) + entry.score % kModulus);
    v = wrapped(std::int64_t(v) + entry.startLevel + entry.endLevel);
    v = wrapped(std::int64_t(v) + (slot <= kPositions ? kOriginalList : kPuzzleList));
    return wrapped(std::int64_t(kMultiplier) * v + kAddend);
}

std::int32_t FormVorn::BestListedScore() const
{
    return m_HighScores[std::size_t(slotOf(GameMode, 1))].score;
}

// Each list on its own: an entry whose checksum does not match (its score
// or levels were edited) is dropped, the entries below it move up, and
// the end of the list is filled with entries scoring 10.
void FormVorn::ReadHighScores()
{
    platform::SettingsStore &store = m_platform.settingsStore();
    for (std::int32_t mode : {0, 1}) {
        int dropped = 0;
        for (int position = 1; position <= kPositions; ++position) {
            const int n = slotOf(mode, position);
            const auto s = std::int16_t(n - dropped);
            HighScoreEntry &entry = m_HighScores[std::size_t(s)];
            // A value that is absent, or not a number its field can hold,
            // is read as the list's own; the checksum then tells whether the
            // entry still stands.
            auto text = [&](const char *name) { return store.value(kScores, key(name, n)); };
            entry.score = storedtext::wholeNumberOf<std::int32_t>(text("Score").value_or(QString()))
                              .value_or(110 - 10 * position);
            entry.name = text("Name").value_or(QStringLiteral("Zonko Flarq"));
            entry.startLevel = storedtext::wholeNumberOf<std::int16_t>(
                                   text("StartLevel").value_or(QString()))
                                   .value_or(1);
            entry.endLevel = storedtext::wholeNumberOf<std::int16_t>(
                                 text("EndLevel").value_or(QString()))
                                 .value_or(1);
            entry.date = scoredate::fromText(text("Date").value_or(QString()))
                             .value_or(scoredate::kListDefault);
            entry.checksum = storedtext::wholeNumberOf<std::int32_t>(
                                 text("ChkSum").value_or(QString()))
                                 .value_or(ScoreChecksum(s));
            if (ScoreChecksum(s) != entry.checksum)
                ++dropped;
        }
        for (int position = kPositions + 1 - dropped; position <= kPositions; ++position) {
            const auto s = std::int16_t(slotOf(mode, position));
            m_HighScores[std::size_t(s)] = listEntry(10);
            m_HighScores[std::size_t(s)].checksum = ScoreChecksum(s);
        }
    }
}

void FormVorn::WriteHighScores()
{
    platform::SettingsStore &store = m_platform.settingsStore();
    for (int n = 1; n <= highscores::kSlots; ++n) {
        const HighScoreEntry &entry = m_HighScores[std::size_t(n)];
        store.setValue(kScores, key("Name", n), entry.name);
        store.setValue(kScores, key("Score", n), storedtext::number(entry.score));
        store.setValue(kScores, key("StartLevel", n), storedtext::number(entry.startLevel));
        store.setValue(kScores, key("EndLevel", n), storedtext::number(entry.endLevel));
        store.setValue(kScores, key("Date", n), scoredate::toText(entry.date));
        store.setValue(kScores, key("ChkSum", n), storedtext::number(entry.checksum));
    }
}

void FormVorn::SaveScore()
{
    if (CurrentPosition != 0)
        return;
    for (int p = 1; p <= kPositions; ++p) {
        // Strictly greater: a tie goes below the games already listed.
        if (m_lFinishedScore <= m_HighScores[std::size_t(slotOf(GameMode, p))].score)
            continue;
        for (int q = kPositions; q > p; --q)
            m_HighScores[std::size_t(slotOf(GameMode, q))] =
                m_HighScores[std::size_t(slotOf(GameMode, q - 1))];
        m_HighScores[std::size_t(slotOf(GameMode, p))] = {
            QString(), m_lFinishedScore, m_iFinishedStartLevel, m_iFinishedEndLevel,
            scoredate::fromDateTime(m_platform.currentDateTime()), 0};
        CurrentPosition = std::int16_t(p);
        return;
    }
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
    // Taken as typed, blanks and all.
    entry.name = typed.isEmpty() ? QStringLiteral("anon") : typed;
    entry.checksum = ScoreChecksum(slot);
    ShowStoredName(CurrentPosition);
    CurrentPosition = 0;
}

void FormVorn::ClearAllScores()
{
    for (int p = 1; p <= kPositions; ++p) {
        const auto slot = std::int16_t(slotOf(GameMode, p));
        m_HighScores[std::size_t(slot)] = listEntry(110 - 10 * p);
        m_HighScores[std::size_t(slot)].checksum = ScoreChecksum(slot);
    }
    m_lBestScore = BestListedScore();
    ShowFigure(*LabelHiScore, m_lBestScore);
}

void FormVorn::EnterFinishedGame()
{
    if (m_lFinishedScore <= 0)
        return;
    SaveScore();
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
