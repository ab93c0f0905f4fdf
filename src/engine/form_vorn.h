#pragma once

#include "engine/board_types.h"
#include "engine/high_score_entry.h"
#include "engine/key_bindings.h"
#include "engine/random_source.h"
#include "platform/platform.h"
#include "platform/sound_effect.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

struct HelpPage;
struct AboutWindow;
struct SplashWindow;
struct BrowserErrorWindow;
struct TopTenWindow;
struct KeysWindow;
struct VolumeWindow;

// The main window and the whole game: every piece of game and option state
// is a member here, and the procedures of each subsystem live in that
// subsystem's folder. The window reaches the toolkit only through the
// platform it is built on. It is built and torn down in
// shell/game_lifetime.cpp: the shell is the one folder that sees every
// window the game owns; what the rules ask of the state itself is in
// engine/form_vorn.cpp.
class FormVorn
{
public:
    explicit FormVorn(platform::Platform &platform);
    // The program's own start: the splash is made and shown (Main) before
    // the main window's controls and the dialogs are made, so that it comes
    // up as early as it can. Main must not be called again.
    struct SplashFirst {};
    FormVorn(platform::Platform &platform, SplashFirst);
    ~FormVorn();
    FormVorn(const FormVorn &) = delete;
    FormVorn &operator=(const FormVorn &) = delete;

    static QString CurrentVersion() { return QStringLiteral("1.03"); }
    // The name players know the game by: the title of every message box.
    static QString ApplicationName() { return QStringLiteral("Zonko Flarq"); }

    // ---- shell: start-up, closing the main window, help pages (shell/) ----
    // The first code of the program: shows the splash centred on the screen
    // and returns; the splash's end loads and shows the main window.
    void Main();
    // A key, a click or the splash's timer: only the first of them acts.
    void EndSplash();
    void Form_Load();
    // Runs however the main window is closed (close box, the system ending
    // the program): stop the loop, keep a pending name, write the store,
    // stop the music, end. Only the first call does anything.
    void Form_QueryUnload();
    // The desktop session asks for the player's data before it ends: saved,
    // and the game plays on (the session may yet be cancelled).
    void Form_SessionSave();
    // The Exit command: the same shutdown as closing the main window.
    void ExitProgram();
    void ShowInstructions();
    void ShowKeyControl();
    // The pages are made again once the keys the Key Control page names changed.
    bool HelpPagesShowKeysInForce() const;
    void ShowScoring();
    void ShowAbout();
    // Puts a dialog over the main window before it is shown: centred on it,
    // its top edge just below the main window's menu bar.
    void PlaceDialog(platform::Dialog &dialog);
    // After the intro track started: the Game Play page on the very first run.
    void OpenFirstRunHelp();
    // Keys of the window rather than of the game (F11, and Escape leaving
    // full screen); true when the key was one of them.
    bool WindowKey(int keyCode);
    bool m_bLoaded = false; // Form_Load has read the store
    bool m_bEnded = false;  // the shutdown has run
    // The system or the session ends the game: nobody may be there to
    // answer a box.
    bool m_bUnattendedEnd = false;
    std::unique_ptr<SplashWindow> FormSplash;
    std::unique_ptr<HelpPage> FormInstructions;
    std::unique_ptr<HelpPage> FormKeyControl;
    std::unique_ptr<HelpPage> FormScoring;
    std::unique_ptr<AboutWindow> FormAbout;

    // ---- web: opening the maker's addresses (web/) ----
    // Opens a web (bURL) or mail address of the game's own with the user's
    // default program; any other address is refused. A web address that no
    // program could take shows the fallback window.
    void StartDoc(const QString &DocName, bool bURL);
    void LabelNT_Click();
    // FormBrError: how to open the address by hand, with "Copy link".
    void ShowBrowserError(const QString &DocName);
    std::unique_ptr<BrowserErrorWindow> FormBrError;
    // The maker's home page and mail address.
    static QString MakerWebAddress() { return QStringLiteral("https://zonkoflarq.example.org/"); }
    static QString MakerMailAddress() { return QStringLiteral("zonkoflarq@example.org"); }

    // ---- engine: board and constant tables (engine/board.cpp) ----
    void BuildTables();
    void ClearBoard();

    BoardArray m_aBoard{};
    BoardArray m_aLaser1{};
    BoardArray m_aLaser2{};
    BoardArray m_aSavedBoard{};

    std::array<double, 30> m_vSpeedOriginal{};
    std::array<double, 30> m_vSpeedPuzzle{};
    std::array<std::int16_t, 30> m_vFillRows{};
    std::array<std::int16_t, 30> m_vFillWidth{};

    std::int16_t m_iFallCol = 0;
    std::int16_t m_iFallRow = 0;
    std::int16_t m_iFallFlags = 0;
    std::int16_t m_iNextFlags = 0;
    bool m_bFreshNext = false;

    std::int16_t m_iTargetCol = 0;
    std::int16_t m_iTargetRow = 0;
    std::int16_t m_iSavedTargetCol = 0;
    bool m_bStopBlink = false;

    std::int32_t m_lScore = 0;
    std::int32_t m_lLevelStartScore = 0;
    std::int32_t m_lBestScore = 0;
    std::int16_t m_iLevel = 0;
    std::int16_t m_iRemoved = 0;
    std::int16_t m_iChain = 0;
    std::int16_t m_iGameStartLevel = 0;
    std::int16_t m_iStartLevel = 1;
    std::int16_t StartLevelPuzzle = 1;
    std::int16_t m_iMaxLevelPuzzle = 1;
    std::int32_t GameMode = 0;
    std::int32_t m_iControl = 1;
    bool m_bPaused = false;
    bool m_bStartUp = false;
    bool m_bReplay = false;
    bool m_bFirstTime = false;
    bool m_bDownLock = false;

    // ---- engine: game loop (engine/game_loop.cpp) ----
    std::int16_t StartNewTimer(std::int16_t iInterval); // returns the interval used
    void StopOldTimer();
    void Timer1_Timer();
    void TimerHandler();
    std::int16_t SpeedRuleInterval() const;

    std::int32_t m_iState = state::NoGame;
    std::int32_t m_iSubState = 0;
    std::int16_t m_iLaserTick = 0;
    LaserTaskList m_colLaserTasks = std::make_shared<std::vector<CLaserTask>>();
    EmptyBlockList m_colEmptyBlocks = std::make_shared<std::vector<CEmptyBlock>>();
    // Counts game starts and resets. A tick that yields compares it to see
    // whether a new game replaced the one it was working on.
    std::int32_t m_lGameSerial = 0;

    // ---- engine: block generation (engine/block_generator.cpp) ----
    void MakeNextBlock(bool bAllowBomb);
    float Rnd();
    RandomSource m_random;

    // ---- engine: movement and landing (engine/movement.cpp) ----
    bool MoveFallingBlock(bool bIgnoreSound);
    bool IsLanded() const;
    void SettleBlock();
    void StepDown();
    void DropBlock();
    bool IsBlockedLeft() const;
    bool IsBlockedRight() const;
    void MoveLeft();
    void MoveRight();
    void MoveToColumn(std::int16_t target);
    void TurnBlock();

    // ---- engine: player controls (engine/controls.cpp) ----
    // A key asks for the action the key table gives it, in keyboard mode.
    void Form_KeyDown(int keyCode, int shift);
    // What a key or a pad button asked for, heard in keyboard mode only.
    void DoPlayerAction(PlayerAction action);
    KeyBindings m_keyBindings;
    // A pad plays as the keys do, in keyboard mode; one pulled out during
    // play pauses the game.
    void Pad_ButtonDown(platform::PadButton button);
    void Pad_Removed();
    // A pad has been plugged in this run: the Key Control page names its buttons.
    bool m_bPadSeen = false;
    void PictureBg_MouseDown(int button, int shift, int x, int y);
    void PictureBg_MouseMove(int button, int shift, int x, int y);
    void PictureBg_DblClick();
    void PictureBlock_MouseDown(int button, int shift, int x, int y);
    void PictureBlock_DblClick();
    void PictureBlinkBlock_MouseDown(int button, int shift, int x, int y);
    void PictureBlinkBlock_DblClick();
    void LabelMessage_MouseDown(int button, int shift, int x, int y);
    bool IsGameRunning() const;

    // ---- engine: pipe runs and laser blasts (engine/laser.cpp) ----
    bool ScanForRuns();
    void AddLaserRun(std::int16_t iRun, std::int16_t iCol, std::int16_t iRow,
                     std::int16_t iLength, std::int32_t iPipe);
    bool LaserTick(); // false when no task was due: the blast is over

    // ---- engine: removal, bomb and packing (engine/removal.cpp, engine/packing.cpp) ----
    void RemovalFadeStep();
    // Takes a block off the board into the current removal and counts it;
    // paid blocks are priced by the chain and shown in the status bar.
    void RemoveBlock(std::int16_t col, std::int16_t row, bool bPay);
    // One step of a fade of the removed blocks; returns what it drew (0 at the end).
    std::int16_t AdvanceFade(std::int16_t fadingValue);
    void ExplodeBomb();
    void BombFadeStep();
    bool Pack();

    // ---- engine: scoring and levels (engine/scoring.cpp) ----
    void AddScore(std::int16_t points);
    bool SetLevel(std::int16_t level);

    // ---- engine: puzzle game (engine/puzzle.cpp) ----
    void InitGarbage();
    void FillStep();
    void AnnounceLevel();
    void CompleteLevel();
    // The target blinks from the level's announcement until it is cleared,
    // so the blink timer also tells whether the level has been announced.
    bool IsLevelAnnounced() const;
    // A filled puzzle level is kept for a replay; before the first fill of a
    // run there is none.
    bool HasSavedPuzzleLevel() const;
    std::int16_t iFillFirstCol = 1;
    std::int16_t iFillLastCol = 7;
    std::int16_t m_iFillCol = 0;
    std::int16_t m_iFillRow = 0;

    // ---- engine: game start, pause and game over (engine/game_flow.cpp) ----
    void NewGame(std::int16_t level, bool replay);
    void ReplayLevel();
    void ResetGame();
    void SetPause(bool on);
    void gameOver();
    void TimerGameOver_Timer();

    // ---- engine: what a screen reader hears (engine/spoken_game.cpp) ----
    // The board in words: the falling block, the height of every column and
    // the puzzle's target. The board's accessible description, kept current.
    QString DescribeBoard() const;
    void UpdateBoardDescription();
    // Key B: reads the board out now.
    void ReadBoard();
    // Says a text through the screen reader; nothing on screen changes.
    void Announce(const QString &text);
    // A message of the overlay as one spoken line.
    static QString SpokenMessage(const QString &caption);
    static QString BlockInWords(std::int16_t flags);
    void NameNextBlock(std::int16_t flags);
    QString FigureInWords(const platform::Label &label, std::int32_t value) const;
    // Points of the lasers set off by the block that landed last.
    std::int32_t m_lScoreBeforeLaser = 0;
    bool m_bLaserFired = false;

    // ---- render: block painter (render/block_painter.cpp, render/pipe_painter.cpp) ----
    void PaintBlock(std::int16_t col, std::int16_t row, float fraction, std::int16_t flags,
                    std::int32_t target, std::int32_t part, std::int32_t shade,
                    std::int16_t offsetX, std::int16_t offsetY);
    void PaintPipe(std::int16_t col, std::int16_t row, float fraction, std::int32_t pipe,
                   std::int32_t half, std::int32_t target, std::int32_t style, bool upperPresent,
                   bool lowerPresent, std::int16_t offsetX, std::int16_t offsetY);
    std::int16_t m_iBlockColour = 2;
    bool m_bBlockDrawn = false;

    // ---- render: window layout and board drawing (render/layout.cpp, render/board_drawing.cpp) ----
    void Form_Resize();
    void PaintFrame();
    void PaintBoard();
    // Redraws a cell whose flags changed, with the same pixels as PaintBoard.
    void PaintBoardCell(std::int16_t col, std::int16_t row);
    void PaintNextBlock();
    void ShowFigure(platform::Label &label, std::int32_t value);
    // The main window's designed outer size, in pixels.
    static constexpr int kDesignWidth = 450;
    static constexpr int kDesignHeight = 550;
    // The main window's size as the store keeps it, in twips; 0 keeps the designed size.
    struct StoredWindowSize
    {
        std::int32_t width = 0;
        std::int32_t height = 0;
        bool maximized = false;
    };
    // At start-up (render/window_placement.cpp): the stored size (or the
    // designed one), centred on the screen, and never smaller than the
    // smallest window.
    void PlaceMainWindow(const StoredWindowSize &stored);
    std::int16_t m_iCellSize = 0;
    std::int16_t m_iTwipsPerPixel = 15;
    // Full screen, and the side panel, overlays and bottom line growing with
    // the board (render/scene_scale.cpp); both stored, both off as designed.
    void SetFullScreen(bool on);
    void SetScaleEverything(bool on);
    // How much larger than designed the scene is drawn: 1 unless Scale
    // Everything is on and the window is larger than designed.
    double SceneScale() const { return m_dSceneScale; }
    // Places and sizes the status bar's labels and preview at the scene's scale.
    void LayoutStatusPanel();
    bool m_bFullScreen = false;
    bool m_bScaleEverything = false;
    double m_dSceneScale = 1.0;

    // ---- render: effects and message overlay (render/message_overlay.cpp, render/effects.cpp) ----
    void ShowMessage(const QString &caption, std::int16_t fontSize);
    // "Paused", "Game Over" and the logo: the messages in the large size.
    static constexpr std::int16_t kBigMessageFontSize = 21;
    // The caption that shows the logo instead of a text.
    static QString LogoCaption() { return QStringLiteral("vorn"); }
    void LayoutMessage();
    void ClearMessageText();
    void TimerBlinkBlock_Timer();
    void TimerLaserBomb_Timer();
    bool m_bBombLit = false;

    // ---- audio: sound effects and music (audio/) ----
    void PlaySoundEffect(SoundEffect effect);
    // The track of a level of the current mode; level 0 is the intro.
    void PlayLevelMusic(std::int16_t level);
    // Closes the open track, opens the file from the music folder, sets its
    // volume (0 to 1000) and plays it looped.
    void PlayMusicFile(const QString &fileName, std::int16_t volume);
    void SetMusicVolume(std::int16_t volume);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    void TimerPlayIntroMusicDelayed_Timer();
    void TimerPlayLevelMusicDelayed_Timer();
    // Switches the music on or off from the menu.
    void SetMusic(bool on);
    // The player's levels, in percent (stored); the output counts to 1000.
    // As designed the music plays at 900 and the effects at full.
    static constexpr std::int16_t kDefaultMusicVolume = 90;
    static constexpr std::int16_t kDefaultEffectsVolume = 100;
    std::int16_t MusicLevel() const { return std::int16_t(m_iMusicVolume * 10); }
    std::int16_t EffectsLevel() const { return std::int16_t(m_iEffectsVolume * 10); }
    std::int16_t m_iMusicVolume = kDefaultMusicVolume;
    std::int16_t m_iEffectsVolume = kDefaultEffectsVolume;
    // Right after the sound options are read: without an output device both
    // are off for the whole run (the answer may come once the window shows).
    void CheckAudioDevice();
    bool m_bSoundEffects = true;
    bool m_bMusic = true;
    // The player's own choices while there is no device to play them on:
    // written back at shutdown in place of the flags, which are off only
    // for this run ("no device" is often a sound server not up yet).
    std::optional<std::pair<bool, bool>> m_storedSoundChoices;

    // ---- settings: stored options, high-score lists and window (settings/) ----
    // Reads the options and scores, places the main window and starts the
    // start-up screen.
    void LoadSettings();
    // The stored options into their members; returns the window's stored size.
    StoredWindowSize ReadOptions();
    // The start-up screen behind the window: no game, the logo, the best score.
    void BeginStartUpScreen();
    // False when the store could not be written; the player is told once a
    // run, and the game goes on.
    bool SaveSettings();
    void ReportFailedSave(const QString &reason);
    bool m_bSaveFailureSaid = false;
    bool m_bSessionSaving = false; // saving for the session: no box may open
    QString m_sUnsavedAtEnd; // the failure to tell at the end of the shutdown
    // A failed save said at the last end that nobody could see (a signal or
    // the session ended the game) is said at the next start.
    void SayUnsavedAtLastEnd();
    // The score server's host and the player's own address: read at
    // start-up and written back at shutdown, used for nothing else.
    QString WebServer;
    QString m_sURL;

    void ShowTopTen(std::int16_t iGameMode); // -1: the current mode
    // The best score of the current mode's list.
    std::int32_t BestListedScore() const;
    // Where a game with this score would enter the current mode's list, 0
    // when it would not.
    std::int16_t ListPositionFor(std::int32_t score) const;
    // Enters the finished game (m_lFinishedScore, ...) into the current
    // mode's list; CurrentPosition tells where, 0 when it did not enter.
    void SaveScore();
    void InputName();
    // Stores the typed name of the pending entry, "anon" when none was typed.
    void SaveName();
    void ClearAllScores();
    std::int32_t ScoreChecksum(std::int16_t slot) const;
    void ReadHighScores();
    void WriteHighScores();
    // Another running copy's saved lists merged into ours, while a save
    // holds the store.
    void MergeStoredLists(const formats::StoreDocument &onDisk);
    highscores::List ListOf(std::int32_t mode) const;
    void SetList(std::int32_t mode, const highscores::List &list);
    // When a list was cleared, per game mode, until a save has written it
    // cleared: only games listed after that come back from the store.
    std::array<std::optional<double>, 2> m_aListCleared{};
    // After a merge, an open high-score window shows the merged list, its
    // name box on the pending entry's new row or closed when it fell off.
    void FollowMergedList();
    // A finished game still waiting for its hand-over to the list is listed
    // at once, named "anon": a new game or the shutdown will not wait for it.
    void ListFinishedGameNow();
    // The hand-over a second after game over, without the name box.
    void EnterFinishedGame();
    // Names the pending entry and makes it valid; "anon" for an empty name.
    void StoreName(const QString &typed);
    // The high-score window's name box and name cells.
    QString TypedName() const;
    void ShowStoredName(std::int16_t position);
    // Made the first time it is needed: most runs never show it.
    TopTenWindow &LoadedFormTopTen();
    void CreateFormTopTen();
    void SizeFormTopTen();
    void FormTopTen_Activate();
    void FormTopTen_KeyDown(int keyCode, int shift);
    void FormTopTen_Command1_Click(); // OK
    void FormTopTen_Command2_Click(); // Clear List
    std::unique_ptr<TopTenWindow> FormTopTen;
    std::array<HighScoreEntry, highscores::kSlots + 1> m_HighScores{}; // slot 0 unused
    std::int16_t CurrentPosition = 0;
    // The finished game, taken at game over: a new game may change the
    // score before the list receives it.
    std::int32_t m_lFinishedScore = 0;
    std::int16_t m_iFinishedStartLevel = 0;
    std::int16_t m_iFinishedEndLevel = 0;

    // Options > Keys... (settings/form_keys.cpp): made the first time it is needed.
    void ShowKeys();
    void CreateFormKeys();
    void FormKeys_ShowKeys();
    void FormKeys_Wait(std::size_t row, std::size_t place);
    void FormKeys_KeyDown(int keyCode);
    std::unique_ptr<KeysWindow> FormKeys;

    // Options > Sound > Volume... (settings/form_volume.cpp): the music and
    // effects levels, heard as the sliders move.
    void ShowVolume();
    void CreateFormVolume();
    void FormVolume_ShowLevels();
    void FormVolume_MusicMoved(int percent);
    void FormVolume_EffectsMoved(int percent);
    void FormVolume_EffectsReleased();
    std::unique_ptr<VolumeWindow> FormVolume;

    // ---- menu: the menu bar, its commands and their states (menu/) ----
    void StartOriginal_Click();
    void MenuOriginal_Click();
    void MenuPuzzle_Click();
    void MenuReplay_Click();
    void MenuPause_Click();
    void MenuStop_Click();
    void Exit_Click();
    void TopTen_Click();
    void MenuLevel_Click(std::int16_t level);
    void MenuColour_Click(std::int16_t colour);
    void MenuKeyBoard_Click();
    void MenuMouse_Click();
    void MenuSound_Click();
    void MenuMusic_Click();
    void MenuKeys_Click();
    void MenuVolume_Click();
    void menuAbout_Click();
    void MenuGamePlay_Click();
    void MenuKeyControl_Click();
    void MenuScoring_Click();
    void MenuFullScreen_Click();
    void MenuScaleEverything_Click();
    void SelectStartLevel(std::int16_t level);
    void DisableModeItems();
    void EnableModeItems();
    void UncheckStartLevels();
    void UpdateStartLevelMenu();
    void UncheckColours();
    // Check marks of the options as loaded at start-up.
    void ApplyOptionsToMenu();
    // The Effects and Music items, for a run without an audio device: both
    // greyed out and unchecked, as their options are now off.
    void DisableSoundItems();

    // ---- controls of the window, created once and kept for the whole run ----
    // Declared parents first, so that children go first when the window is torn down.
    std::unique_ptr<platform::Surface> PictureBg;
    std::unique_ptr<platform::Surface> PictureStatusBar;
    std::unique_ptr<platform::Surface> PictureNext;
    std::unique_ptr<platform::Surface> PictureBlinkBlock;
    std::unique_ptr<platform::Surface> PictureBlock;
    std::unique_ptr<platform::Surface> PictureLaserBomb;
    std::unique_ptr<platform::Surface> PictureMessage;
    std::unique_ptr<platform::Label> LabelMessage;
    std::unique_ptr<platform::ImageView> ImageMessage;
    std::unique_ptr<platform::ImageView> ImageTessara99;

    std::unique_ptr<platform::Label> LabelNextHead;
    std::unique_ptr<platform::Label> LabelScoreHead;
    std::unique_ptr<platform::Label> LabelScore;
    std::unique_ptr<platform::Label> LabelLevelHead;
    std::unique_ptr<platform::Label> LabelLevel;
    std::unique_ptr<platform::Label> LabelBlocksHead;
    std::unique_ptr<platform::Label> LabelBlocks;
    std::unique_ptr<platform::Label> Label1;
    std::unique_ptr<platform::Label> LabelHiScoreHead;
    std::unique_ptr<platform::Label> LabelHiScore;
    std::unique_ptr<platform::Label> LabelNT0;
    std::unique_ptr<platform::Label> LabelNT;
    // Never drawn: what the screen reader is to say.
    std::unique_ptr<platform::Label> LabelAnnounce;
    std::unique_ptr<platform::Surface> LineNT;

    std::unique_ptr<platform::Timer> Timer1;
    std::unique_ptr<platform::Timer> TimerBlinkBlock;
    std::unique_ptr<platform::Timer> TimerLaserBomb;
    std::unique_ptr<platform::Timer> TimerGameOver;
    std::unique_ptr<platform::Timer> TimerPlayIntroMusicDelayed;
    std::unique_ptr<platform::Timer> TimerPlayLevelMusicDelayed;

    // The menu bar, in display order; submenus before their items.
    std::unique_ptr<platform::MenuItem> MenuGame;
    std::unique_ptr<platform::MenuItem> StartOriginal;
    std::unique_ptr<platform::MenuItem> MenuOriginal;
    std::unique_ptr<platform::MenuItem> MenuPuzzle;
    std::unique_ptr<platform::MenuItem> MenuReplay;
    std::unique_ptr<platform::MenuItem> MenuPause;
    std::unique_ptr<platform::MenuItem> MenuStop;
    std::unique_ptr<platform::MenuItem> Exit;
    std::unique_ptr<platform::MenuItem> TopTen;
    std::unique_ptr<platform::MenuItem> Options;
    std::unique_ptr<platform::MenuItem> MenuStartLevel;
    std::array<std::unique_ptr<platform::MenuItem>, 10> MenuLevel; // [k - 1]: start level k
    std::unique_ptr<platform::MenuItem> MenuBlockColour;
    std::array<std::unique_ptr<platform::MenuItem>, 5> MenuColour; // [k - 1]: scheme k
    std::unique_ptr<platform::MenuItem> MenuControl;
    std::unique_ptr<platform::MenuItem> MenuKeyBoard;
    std::unique_ptr<platform::MenuItem> MenuMouse;
    std::unique_ptr<platform::MenuItem> MenuKeys;
    std::unique_ptr<platform::MenuItem> MenuSound0;
    std::unique_ptr<platform::MenuItem> MenuSound;
    std::unique_ptr<platform::MenuItem> MenuMusic;
    std::unique_ptr<platform::MenuItem> MenuVolume;
    std::unique_ptr<platform::MenuItem> MenuFullScreen;
    std::unique_ptr<platform::MenuItem> MenuScaleEverything;
    std::unique_ptr<platform::MenuItem> menuhelp;
    std::unique_ptr<platform::MenuItem> menuAbout;
    std::unique_ptr<platform::MenuItem> MenuGamePlay;
    std::unique_ptr<platform::MenuItem> MenuKeyControl;
    std::unique_ptr<platform::MenuItem> MenuScoring;

private:
    void CreateControls();
    void NameForScreenReader();
    void ConnectEvents();
    // The menu bar (menu/menu_bar.cpp).
    void CreateMenu();
    void ConnectMenu();
    // The end of the shutdown: no timer of the game fires again.
    void EndProgram();
    // Lists a finished game, stores a pending name and writes the store.
    void SaveEverything();
    // The shell's and the web links' windows, made once, hidden.
    void CreateSplash();
    // Decoding the picture takes a while: it may follow the splash's showing,
    // as nothing is drawn before the event loop runs.
    void LoadSplashLogo();
    // Everything but the splash: the main window's controls, their events and the dialogs.
    void CreateWindowsButSplash();
    void CreateHelpPages();
    void CreateAbout();
    void CreateBrowserError();
    // Shows a help page and then the neighbours the player walks to.
    void ShowHelpChain(HelpPage *page);

    // State steps of TimerHandler (engine/game_loop.cpp).
    void SpawnStep();
    void LandedStep();
    void LaserStep();
    void PackStep();
    bool GameReplacedSince(std::int32_t serial) const;

    // Steps of the puzzle fill (engine/puzzle.cpp).
    void BeginFillRow();
    std::int16_t FillCellValue();
    std::int16_t FillTargetColumn();
    void EndFill();
    QString PuzzleContinuePrompt() const;
    void StartUpScreenStep();

    platform::Platform &m_platform;
    // Handed as a weak pointer to callbacks the platform may run after the
    // window is gone (a launcher's report, the audio device's answer): once
    // it has expired they do nothing.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};
