#include "engine/form_vorn.h"
#include "engine/max_level.h"
#include "render/minimum_window_size.h"
#include "settings/stored_text.h"
#include "settings/twips.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>

namespace {

const QString kOptions = QStringLiteral("Options");
const QString kScores = QStringLiteral("Scores");

// The score server of our own that a store without one names.
const QString kDefaultWebServer = QStringLiteral("scores.zonkoflarq.example.org");

// The main window's designed outer size, in pixels.
constexpr int kDesignWidth = 450;
constexpr int kDesignHeight = 550;

class OptionReader
{
public:
    OptionReader(const platform::SettingsStore &store, const QString &section)
        : m_store(store), m_section(section)
    {
    }

    // On exactly when the text is "Yes".
    bool flag(const QString &key, bool absent) const
    {
        const auto text = m_store.value(m_section, key);
        return text ? storedtext::isYes(*text) : absent;
    }

    QString text(const QString &key, const QString &absent) const
    {
        return m_store.value(m_section, key).value_or(absent);
    }

    // A number that is not a whole number, does not fit the width it is
    // kept in or is not one the game can use gets the default, so a
    // damaged value never reaches the game.
    template <typename Int>
    Int number(const QString &key, Int fallback, const std::function<bool(Int)> &usable) const
    {
        const auto text = m_store.value(m_section, key);
        if (!text)
            return fallback;
        const std::optional<Int> value = storedtext::wholeNumberOf<Int>(*text);
        return value && usable(*value) ? *value : fallback;
    }

private:
    const platform::SettingsStore &m_store;
    QString m_section;
};

} // namespace

void FormVorn::LoadSettings()
{
    platform::SettingsStore &store = m_platform.settingsStore();
    store.load();
    const OptionReader options(store, kOptions);

    m_bStartUp = false;
    m_iTwipsPerPixel = std::int16_t(std::clamp(m_platform.twipsPerPixel(), 1, 1440));
    // The random source was seeded from the platform's clock when the window
    // was built, before anything drew from it.
    CurrentPosition = 0;

    m_bSoundEffects = options.flag(QStringLiteral("Sound"), true);
    m_bMusic = options.flag(QStringLiteral("Music"), true);
    CheckAudioDevice();

    m_bFirstTime = options.flag(QStringLiteral("FirstTime"), true);
    // Any level from 1 to the top is played (the levels beyond the speed
    // tables keep their last speed); 0 and below are not levels, and one
    // above the top could not be counted up from.
    const std::function<bool(std::int16_t)> isLevel = [](std::int16_t level) {
        return level >= 1 && level <= kMaxLevel;
    };
    m_iStartLevel = options.number<std::int16_t>(QStringLiteral("StartLevel"), 1, isLevel);
    StartLevelPuzzle = options.number<std::int16_t>(QStringLiteral("StartLevelPuzzle"), 1, isLevel);
    m_iMaxLevelPuzzle = options.number<std::int16_t>(QStringLiteral("MaxLevelPuzzle"), 1, isLevel);
    // Written as "gameMode": the same key, matched without regard to case.
    GameMode = options.number<std::int32_t>(QStringLiteral("GameMode"), mode::Puzzle, [](std::int32_t m) {
        return m == mode::Original || m == mode::Puzzle;
    });
    LabelBlocksHead->setText(QCoreApplication::translate("StatusBar", "Blocks"));

    // 1 keyboard, 2 mouse.
    m_iControl = options.number<std::int32_t>(QStringLiteral("Control"), 1,
                                              [](std::int32_t device) { return device == 1 || device == 2; });
    m_iBlockColour = options.number<std::int16_t>(QStringLiteral("BlockColour"), 2,
                                                  [](std::int16_t scheme) { return scheme >= 1 && scheme <= 5; });
    WebServer = options.text(QStringLiteral("WebServer"), kDefaultWebServer);

    // Sizes in twips, kept in 32 bits: a maximized window on a large screen
    // is wider than 16 bits of twips. 0 keeps the designed size; a negative
    // size, or one larger than the screen, gets the default.
    platform::MainWindow &window = m_platform.mainWindow();
    auto sizeFits = [this](int screen) {
        return [this, screen](std::int32_t twips) {
            return twips >= 0 && (screen <= 0 || pixelsFromTwips(twips, m_iTwipsPerPixel) <= screen);
        };
    };
    const std::int32_t initWidth = options.number<std::int32_t>(
        QStringLiteral("InitWidth"), kDesignWidth * m_iTwipsPerPixel, sizeFits(window.screenWidth()));
    const std::int32_t initHeight = options.number<std::int32_t>(
        QStringLiteral("InitHeight"), kDesignHeight * m_iTwipsPerPixel, sizeFits(window.screenHeight()));
    const bool initMaximized = options.flag(QStringLiteral("InitMaximized"), false);

    m_sURL = OptionReader(store, kScores).text(QStringLiteral("URL"), QString());

    ReadHighScores();

    ApplyOptionsToMenu();

    m_iState = state::StartUpScreen;
    ResetGame();
    ShowMessage(QString(), kBigMessageFontSize);

    // The high-score window, laid out in twips at this screen's density.
    if (!FormTopTen)
        CreateFormTopTen();

    m_lBestScore = BestListedScore();
    ShowFigure(*LabelHiScore, m_lBestScore);

    const MinimumWindowSize minimum = minimumWindowSize(m_iTwipsPerPixel);
    window.setMinimumOuterSize(minimum.width, minimum.height);
    int width = kDesignWidth;
    int height = kDesignHeight;
    if (!initMaximized) {
        if (initWidth != 0)
            width = pixelsFromTwips(initWidth, m_iTwipsPerPixel);
        if (initHeight != 0)
            height = pixelsFromTwips(initHeight, m_iTwipsPerPixel);
    }
    window.setOuterSize(width, height);
    // A window that opens maximized returns to its designed size, centred,
    // when the player restores it.
    window.centreOnScreen();
    if (initMaximized)
        window.setMaximized();

    m_bStartUp = true;
    StartNewTimer(0);
}

bool FormVorn::SaveSettings()
{
    platform::SettingsStore &store = m_platform.settingsStore();
    auto option = [&store](const QString &key, const QString &text) {
        store.setValue(kOptions, key, text);
    };
    option(QStringLiteral("FirstTime"), storedtext::yesNo(false));
    const auto [sound, music] = m_storedSoundChoices.value_or(std::pair(m_bSoundEffects, m_bMusic));
    option(QStringLiteral("Sound"), storedtext::yesNo(sound));
    option(QStringLiteral("Music"), storedtext::yesNo(music));
    option(QStringLiteral("StartLevel"), storedtext::number(m_iStartLevel));
    option(QStringLiteral("StartLevelPuzzle"), storedtext::number(StartLevelPuzzle));
    option(QStringLiteral("MaxLevelPuzzle"), storedtext::number(m_iMaxLevelPuzzle));
    option(QStringLiteral("gameMode"), storedtext::number(GameMode));
    option(QStringLiteral("Control"), storedtext::number(m_iControl));
    option(QStringLiteral("BlockColour"), storedtext::number(m_iBlockColour));
    option(QStringLiteral("WebServer"), WebServer);
    store.setValue(kScores, QStringLiteral("URL"), m_sURL);
    WriteHighScores();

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

    const bool saved = store.saveMerging(
        [this](const platform::StoreDocument &onDisk) { MergeStoredLists(onDisk); });
    if (!saved) {
        ReportFailedSave(store.saveError());
        return false;
    }
    m_aListCleared = {};
    return true;
}

void FormVorn::ReportFailedSave(const QString &reason)
{
    // Said once a run: the store logs every failure.
    if (m_bSaveFailureSaid)
        return;
    m_bSaveFailureSaid = true;
    const QString message =
        QCoreApplication::translate("Settings", "Your scores and options could not be saved: %1").arg(reason);
    // During the shutdown the box waits until nothing of the game runs.
    if (m_bEnded)
        m_sUnsavedAtEnd = message;
    else
        m_platform.showCriticalError(ApplicationName(), message);
}
