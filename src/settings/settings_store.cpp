#include "dialogs/twips.h"
#include "engine/form_vorn.h"
#include "engine/max_level.h"
#include "platform/logging.h"
#include "settings/stored_keys.h"
#include "settings/stored_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <type_traits>
#include <variant>

namespace {

const QString kOptions = QStringLiteral("Options");
const QString kScores = QStringLiteral("Scores");

// The score server of our own that a store without one names.
const char *const kDefaultWebServer = "scores.zonkoflarq.example.org";

bool anyNumber(std::int64_t) { return true; }
// Any level from 1 to the top is played (the levels beyond the speed tables
// keep their last speed); 0 and below are not levels, and one above the top
// could not be counted up from.
bool isLevel(std::int64_t level) { return level >= 1 && level <= kMaxLevel; }
bool isGameMode(std::int64_t m) { return m == mode::Original || m == mode::Puzzle; }
// 1 keyboard, 2 mouse.
bool isControl(std::int64_t device) { return device == 1 || device == 2; }
bool isColourScheme(std::int64_t scheme) { return scheme >= 1 && scheme <= 5; }
bool isPercentage(std::int64_t percent) { return percent >= 0 && percent <= 100; }

using Member = std::variant<bool FormVorn::*, std::int16_t FormVorn::*, std::int32_t FormVorn::*,
                            QString FormVorn::*>;

// A value the game keeps in the store and gives back to it. A value that is
// absent, is not a whole number, does not fit the width it is kept in or is
// not one the game can use gets the default, so a damaged value never
// reaches the game.
struct StoredOption
{
    const QString &section;
    const char *key;
    Member member;
    std::int64_t absent = 0;      // a number's default; a flag's: 1 on, 0 off
    const char *absentText = "";  // a text's default
    bool (*usable)(std::int64_t) = anyNumber;
    // Written only once the store has it or the player set it from its
    // default, so that a store of a player who never did stays as it was.
    bool onlyOnceSet = false;
};

// In the order they are written. "gameMode" is also read as "GameMode":
// keys are matched without regard to case.
const StoredOption kStoredOptions[] = {
    {kOptions, "Sound", &FormVorn::m_bSoundEffects, 1},
    {kOptions, "Music", &FormVorn::m_bMusic, 1},
    {kOptions, "StartLevel", &FormVorn::m_iStartLevel, 1, "", isLevel},
    {kOptions, "StartLevelPuzzle", &FormVorn::StartLevelPuzzle, 1, "", isLevel},
    {kOptions, "MaxLevelPuzzle", &FormVorn::m_iMaxLevelPuzzle, 1, "", isLevel},
    {kOptions, "gameMode", &FormVorn::GameMode, mode::Puzzle, "", isGameMode},
    {kOptions, "Control", &FormVorn::m_iControl, 1, "", isControl},
    {kOptions, "BlockColour", &FormVorn::m_iBlockColour, 2, "", isColourScheme},
    {kOptions, "FullScreen", &FormVorn::m_bFullScreen, 0},
    {kOptions, "ScaleEverything", &FormVorn::m_bScaleEverything, 0},
    {kOptions, "MusicVolume", &FormVorn::m_iMusicVolume, FormVorn::kDefaultMusicVolume, "", isPercentage, true},
    {kOptions, "EffectsVolume", &FormVorn::m_iEffectsVolume, FormVorn::kDefaultEffectsVolume, "", isPercentage, true},
    {kOptions, "WebServer", &FormVorn::WebServer, 0, kDefaultWebServer},
    {kScores, "URL", &FormVorn::m_sURL},
};

template <typename... Ts>
struct Overloaded : Ts...
{
    using Ts::operator()...;
};
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// On exactly when the text is "Yes".
bool readFlag(const std::optional<QString> &text, bool absent)
{
    return text ? storedtext::isYes(*text) : absent;
}

// The stored number, if there is one the game can use.
template <typename Int, typename Usable>
std::optional<Int> usableNumber(const std::optional<QString> &text, Usable usable)
{
    const std::optional<Int> value = text ? storedtext::wholeNumberOf<Int>(*text) : std::nullopt;
    return value && usable(*value) ? value : std::nullopt;
}

template <typename Int, typename Usable>
Int readNumber(const std::optional<QString> &text, std::int64_t absent, Usable usable)
{
    return usableNumber<Int>(text, usable).value_or(Int(absent));
}

// A value that is there but cannot be used is logged.
template <typename Int>
Int readOption(const StoredOption &stored, const std::optional<QString> &text)
{
    const std::optional<Int> value = usableNumber<Int>(text, stored.usable);
    if (text && !value)
        qCWarning(lcSettings) << "option" << stored.key << "cannot be used:" << *text << "- the default stays";
    return value.value_or(Int(stored.absent));
}

// A flag as it is stored: while a run without a sound device has the sound
// flags off, the player's own choices are kept.
bool storedFlag(const FormVorn &game, bool FormVorn::*flag)
{
    if (game.m_storedSoundChoices) {
        if (flag == &FormVorn::m_bSoundEffects)
            return game.m_storedSoundChoices->first;
        if (flag == &FormVorn::m_bMusic)
            return game.m_storedSoundChoices->second;
    }
    return game.*flag;
}

// An option as the store keeps it.
QString storedText(const FormVorn &game, const StoredOption &stored)
{
    return std::visit(Overloaded{
                          [&](bool FormVorn::*flag) { return storedtext::yesNo(storedFlag(game, flag)); },
                          [&](QString FormVorn::*value) { return game.*value; },
                          [&](auto FormVorn::*number) { return storedtext::number(game.*number); },
                      },
                      stored.member);
}

// Unlocked puzzle levels only ever grow: another copy that unlocked more
// since this one read the store keeps them.
void keepHighestUnlockedLevel(FormVorn &game, const formats::StoreDocument &onDisk)
{
    const auto stored = readNumber<std::int16_t>(onDisk.value(kOptions, QStringLiteral("MaxLevelPuzzle")), 1, isLevel);
    if (stored <= game.m_iMaxLevelPuzzle)
        return;
    game.m_iMaxLevelPuzzle = stored;
    game.UpdateStartLevelMenu();
}

} // namespace

void FormVorn::LoadSettings()
{
    const StoredWindowSize window = ReadOptions();
    ReadHighScores();
    ApplyOptionsToMenu();
    BeginStartUpScreen();
    PlaceMainWindow(window);
    m_bStartUp = true;
    StartNewTimer(0);
    SayUnsavedAtLastEnd();
}

void FormVorn::SayUnsavedAtLastEnd()
{
    const std::optional<QString> reason = m_platform.settingsStore().takeUnsavedNote();
    if (!reason)
        return;
    m_platform.showCriticalError(
        ApplicationName(),
        QCoreApplication::translate("Messages",
                                    "Your scores and options could not be saved when the game ended last time: %1")
            .arg(*reason));
}

FormVorn::StoredWindowSize FormVorn::ReadOptions()
{
    platform::SettingsStore &store = m_platform.settingsStore();
    store.load();
    auto option = [&store](const QString &key) { return store.value(kOptions, key); };

    m_bStartUp = false;
    m_iTwipsPerPixel = std::int16_t(std::clamp(m_platform.twipsPerPixel(), 1, 1440));
    // The random source was seeded from the platform's clock when the window
    // was built, before anything drew from it.
    CurrentPosition = 0;

    for (const StoredOption &stored : kStoredOptions) {
        const std::optional<QString> text = store.value(stored.section, QLatin1String(stored.key));
        std::visit(Overloaded{
                       [&](bool FormVorn::*flag) { this->*flag = readFlag(text, stored.absent != 0); },
                       [&](QString FormVorn::*value) {
                           this->*value = text.value_or(QString::fromLatin1(stored.absentText));
                       },
                       [&](auto FormVorn::*number) {
                           using Int = std::remove_reference_t<decltype(this->*number)>;
                           this->*number = readOption<Int>(stored, text);
                       },
                   },
                   stored.member);
    }
    // A default this copy started with is not a change of its own: saving
    // it leaves what another copy may have saved meanwhile.
    for (const StoredOption &stored : kStoredOptions)
        store.readAs(stored.section, QLatin1String(stored.key), storedText(*this, stored));
    CheckAudioDevice();
    // As designed the effects play at full: only the player's own level is sent.
    if (m_iEffectsVolume != kDefaultEffectsVolume)
        m_platform.audio().setEffectsVolume(EffectsLevel());
    m_keyBindings = storedkeys::read(store);
    m_bFirstTime = readFlag(option(QStringLiteral("FirstTime")), true);
    LabelBlocksHead->setText(QCoreApplication::translate("StatusBar", "Blocks"));

    // Sizes in twips, kept in 32 bits: a maximized window on a large screen
    // is wider than 16 bits of twips. 0 keeps the designed size; a negative
    // size, or one larger than the screen, gets the default.
    const platform::MainWindow &window = m_platform.mainWindow();
    auto size = [&](const QString &key, int design, int screen) {
        return readNumber<std::int32_t>(option(key), design * m_iTwipsPerPixel, [&](std::int64_t twips) {
            return twips >= 0 && (screen <= 0 || pixelsFromTwips(twips, m_iTwipsPerPixel) <= screen);
        });
    };
    StoredWindowSize stored;
    stored.width = size(QStringLiteral("InitWidth"), kDesignWidth, window.screenWidth());
    stored.height = size(QStringLiteral("InitHeight"), kDesignHeight, window.screenHeight());
    stored.maximized = readFlag(option(QStringLiteral("InitMaximized")), false);
    return stored;
}

void FormVorn::BeginStartUpScreen()
{
    m_iState = state::StartUpScreen;
    ResetGame();
    ShowMessage(QString(), kBigMessageFontSize);
    m_lBestScore = BestListedScore();
    ShowFigure(*LabelHiScore, m_lBestScore);
}

bool FormVorn::SaveSettings()
{
    platform::SettingsStore &store = m_platform.settingsStore();
    auto option = [&store](const QString &key, const QString &text) {
        store.setValue(kOptions, key, text);
    };
    // A run that got this far has had its first time.
    option(QStringLiteral("FirstTime"), storedtext::yesNo(false));
    for (const StoredOption &stored : kStoredOptions) {
        const QString text = storedText(*this, stored);
        if (stored.onlyOnceSet && !store.value(stored.section, QLatin1String(stored.key))
            && text == storedtext::number(stored.absent))
            continue;
        store.setValue(stored.section, QLatin1String(stored.key), text);
    }
    WriteHighScores();
    storedkeys::write(store, m_keyBindings);

    // A minimized window has no size worth keeping: the last one stays.
    const platform::MainWindow &window = m_platform.mainWindow();
    if (!window.isMinimized()) {
        option(QStringLiteral("InitWidth"),
               storedtext::number(std::int64_t(window.outerWidth()) * m_iTwipsPerPixel));
        option(QStringLiteral("InitHeight"),
               storedtext::number(std::int64_t(window.outerHeight()) * m_iTwipsPerPixel));
    }
    option(QStringLiteral("InitMaximized"),
           storedtext::yesNo(window.isMaximized() && !window.isMinimized()));

    const bool saved = store.saveMerging([this, &store](const formats::StoreDocument &onDisk) {
        keepHighestUnlockedLevel(*this, onDisk);
        store.setValue(kOptions, QStringLiteral("MaxLevelPuzzle"), storedtext::number(m_iMaxLevelPuzzle));
        MergeStoredLists(onDisk);
    });
    if (!saved) {
        ReportFailedSave(store.saveError());
        return false;
    }
    m_aListCleared = {};
    return true;
}

void FormVorn::ReportFailedSave(const QString &reason)
{
    // Said once while the game runs (the store logs every failure), and
    // again by the shutdown's save: whatever was listed since is lost too.
    if (m_bSessionSaving || (m_bSaveFailureSaid && !m_bEnded))
        return;
    m_bSaveFailureSaid = true;
    // Nobody answers a box when a signal or the session ended the game:
    // the next start says it.
    if (m_bEnded && m_bUnattendedEnd) {
        m_platform.settingsStore().keepUnsavedNote(reason);
        return;
    }
    const QString message =
        QCoreApplication::translate("Messages", "Your scores and options could not be saved: %1").arg(reason);
    // During the shutdown the box waits until nothing of the game runs.
    if (m_bEnded)
        m_sUnsavedAtEnd = message;
    else
        m_platform.showCriticalError(ApplicationName(), message);
}
