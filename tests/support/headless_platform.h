#pragma once

#include "platform/platform.h"

#include <QImage>
#include <QStringList>

#include <QStringList>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The toolkit for tests: surfaces are in-memory pictures, timers fire only
// when a test fires them, the active window is whatever the test says, and
// a yield runs the events the test queued for it.
class HeadlessTimer : public platform::Timer
{
public:
    // An interval has passed: the handler runs as the toolkit would run it.
    bool fire() { return deliverTick(); }
    int restarts() const { return m_restarts; }

protected:
    void restart() override { ++m_restarts; }

private:
    int m_restarts = 0;
};

// A surface that keeps count of what was drawn on it, so a test can tell a
// tile move from a repaint.
class HeadlessSurface : public platform::Surface
{
public:
    using Surface::Surface;

    int drawCalls() const { return m_drawCalls; }
    // The area touched since the last reset, in the surface's pixels.
    const QRect &touched() const { return m_touched; }
    void resetCounts()
    {
        m_drawCalls = 0;
        m_touched = QRect();
    }

protected:
    void pictureChanged(const QRect &area) override
    {
        ++m_drawCalls;
        m_touched |= area;
    }

private:
    int m_drawCalls = 0;
    QRect m_touched;
};

class HeadlessMainWindow : public platform::MainWindow
{
public:
    HeadlessMainWindow();

    platform::Surface &client() override { return m_client; }
    void setTitle(const QString &title) override { m_title = title; }
    bool isActive() const override { return m_active; }
    bool isMinimized() const override { return m_minimized; }
    bool isMaximized() const override { return m_maximized; }
    int outerLeft() const override { return m_left; }
    int outerTop() const override { return m_top; }
    int outerWidth() const override
    {
        return (m_fullScreen ? m_windowedWidth : m_client.width()) + m_frameWidth;
    }
    int outerHeight() const override
    {
        return (m_fullScreen ? m_windowedHeight : m_client.height()) + m_frameHeight;
    }
    void setOuterSize(int width, int height) override;
    void setMinimumOuterSize(int width, int height) override;
    void centreOnScreen() override { ++m_centred; }
    int screenWidth() const override { return m_screenWidth; }
    int screenHeight() const override { return m_screenHeight; }
    void setMaximized() override { m_maximized = true; }
    bool isFullScreen() const override { return m_fullScreen; }
    // As on a desktop: the client takes the screen (the menu bar's height
    // stays above it) and the game hears of the resize.
    void setFullScreen(bool on) override;
    void show() override { m_shown = true; }

    // Test controls.
    const QString &title() const { return m_title; }
    bool isShown() const { return m_shown; }
    void setActive(bool active) { m_active = active; }
    void setMinimized(bool minimized) { m_minimized = minimized; }
    void setFrame(int width, int height) { m_frameWidth = width; m_frameHeight = height; }
    void moveTo(int left, int top) { m_left = left; m_top = top; }
    void setScreen(int width, int height) { m_screenWidth = width; m_screenHeight = height; }
    void setMaximizedState(bool maximized) { m_maximized = maximized; }
    int centred() const { return m_centred; }
    // Resizes the client area as the window system would, then reports it.
    void resizeClient(int width, int height);
    void pressKey(int key, int shift = 0)
    {
        if (onKeyDown)
            onKeyDown(key, shift);
    }

private:
    // Keeps its drawings, as the window's client area on screen does.
    HeadlessSurface m_client{nullptr, platform::rgb(96, 96, 96),
                             platform::PixelCanvas::Keeping::Drawings};
    QString m_title;
    bool m_active = true;
    bool m_minimized = false;
    bool m_maximized = false;
    bool m_fullScreen = false;
    int m_windowedWidth = 0;
    int m_windowedHeight = 0;
    bool m_shown = false;
    int m_left = 0;
    int m_top = 0;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    int m_minWidth = 0;
    int m_minHeight = 0;
    int m_screenWidth = 1280;
    int m_screenHeight = 1024;
    int m_centred = 0;
};

// A settings store whose "file" is a byte array in memory. A damaged file
// is kept aside in keptCopy, as the real store keeps it beside the file.
class MemorySettingsStore : public platform::SettingsStore
{
public:
    void load() override;
    bool saveMerging(const Merge &merge) override;
    bool keepUnsavedNote(const QString &reason) override
    {
        unsavedNote = reason;
        return true;
    }
    std::optional<QString> takeUnsavedNote() override { return std::exchange(unsavedNote, std::nullopt); }

    // The failure kept for the next start.
    std::optional<QString> unsavedNote;
    // The file on disk, which another copy of the game may change between
    // saves: each save writes its changes over it, as the real store does.
    QByteArray file;
    bool fileExists = false;
    bool writable = true;
    // The reason a save reports while the store is not writable.
    QString failure = QStringLiteral("/home/player/.config/ZonkoFlarq: Permission denied");
    int saves = 0;
    QByteArray keptCopy;
};

// Records what the game asks of the sound output. Music commands are kept
// in order as short texts: "close", "open <file name>", "volume 900",
// "play repeat", "stop", "pause", "resume".
class RecordingAudio : public platform::AudioOutput
{
public:
    void checkOutputDevice(std::function<void(bool)> answer) override
    {
        if (answerLater)
            pendingDeviceAnswer = std::move(answer);
        else
            answer(hasDevice);
    }
    void prepare() override { ++prepares; }
    // Kept as effect numbers.
    void playEffect(SoundEffect effect) override { effects.push_back(int(effect)); }
    void setEffectsVolume(int volume) override
    {
        effectsVolume = volume;
        effectsVolumes.push_back(volume);
    }
    QString openMusic(const QString &path) override;
    void closeMusic() override { music << QStringLiteral("close"); }
    void setMusicVolume(int volume) override { music << QStringLiteral("volume %1").arg(volume); }
    void playMusicLooped() override { music << QStringLiteral("play repeat"); }
    void stopMusic() override { music << QStringLiteral("stop"); }
    void pauseMusic() override { music << QStringLiteral("pause"); }
    void resumeMusic() override { music << QStringLiteral("resume"); }

    int prepares = 0; // times sound was said to be wanted
    std::vector<int> effects;
    int effectsVolume = 1000; // the last level sent, full as the output starts
    std::vector<int> effectsVolumes; // every level sent, in order
    QStringList music;
    QStringList openedPaths; // in full
    bool hasDevice = true;
    // As the real toolkit does: the answer comes once the test gives it.
    bool answerLater = false;
    std::function<void(bool)> pendingDeviceAnswer;
    QString openFailure; // what every open answers; empty: it opens
};

class HeadlessPlatform;

// A dialog window for tests. A modal showing runs the platform's
// whileDialogOpen script; a dialog the script leaves open is then closed
// with its close box, as a player would.
class HeadlessDialog : public platform::Dialog
{
public:
    static constexpr int screenWidth = 1280;
    static constexpr int screenHeight = 1024;

    HeadlessDialog(HeadlessPlatform &platform, platform::DialogFrame frame);

    platform::Surface &client() override { return m_client; }
    void setTitle(const QString &title) override { m_title = title; }
    QString title() const override { return m_title; }
    void setClientSize(int width, int height) override { m_client.setGeometry(0, 0, width, height); }
    int outerLeft() const override { return m_left; }
    int outerTop() const override { return m_top; }
    int outerWidth() const override { return m_client.width() + m_frameWidth; }
    int outerHeight() const override { return m_client.height() + m_frameHeight; }
    void moveTo(int outerLeft, int outerTop) override
    {
        m_left = outerLeft;
        m_top = outerTop;
    }
    void centreOnScreen() override
    {
        moveTo((screenWidth - outerWidth()) / 2, (screenHeight - outerHeight()) / 2);
    }
    void showModal() override;
    void showModeless() override { m_visible = true; }
    void hide() override { m_visible = false; }
    bool isVisible() const override { return m_visible; }

    // Test controls.
    bool isModal() const { return m_modal; }
    int timesShownModal() const { return m_modalShows; }
    void pressCloseBox()
    {
        if (onCloseBox)
            onCloseBox();
        hide();
    }
    void pressKey(int key, int shift = 0)
    {
        if (onKeyDown)
            onKeyDown(key, shift);
    }
    void activate()
    {
        if (onActivate)
            onActivate();
    }

private:
    HeadlessPlatform &m_platform;
    HeadlessSurface m_client{nullptr, 0};
    QString m_title;
    int m_left = 0;
    int m_top = 0;
    int m_frameWidth;
    int m_frameHeight;
    bool m_visible = false;
    bool m_modal = false;
    int m_modalShows = 0;
};

// Pads as a test plugs them in, presses and pulls them out.
class HeadlessGamepads : public platform::Gamepads
{
public:
    void start() override { started = true; }
    void plugIn()
    {
        if (onAdded)
            onAdded();
    }
    void press(platform::PadButton button)
    {
        if (onPress)
            onPress(button);
    }
    void pullOut()
    {
        if (onRemoved)
            onRemoved();
    }
    bool started = false;
};

// A message box as the player would have seen it.
struct ShownMessage
{
    enum class Kind { Question, CriticalError };
    Kind kind;
    QString title;
    QString text;
};

class HeadlessPlatform : public platform::Platform
{
public:
    explicit HeadlessPlatform(std::uint64_t seed = 1) : m_seed(seed) {}
    // A control made here is gone: it and what lay on it are no longer
    // listed. Called by the controls themselves.
    void forgetChild(const platform::Control *control);

    platform::MainWindow &mainWindow() override { return m_window; }
    std::unique_ptr<platform::Surface> createSurface(platform::Surface &parent,
                                                     platform::Rgb background) override;
    std::unique_ptr<platform::Label> createLabel(platform::Surface &parent) override;
    std::unique_ptr<platform::ImageView> createImageView(platform::Surface &parent) override;
    std::unique_ptr<platform::Timer> createTimer() override;
    std::unique_ptr<platform::MenuItem> createMenu(platform::MenuItem *parent,
                                                  const QString &caption) override;
    std::unique_ptr<platform::MenuItem> createMenuItem(platform::MenuItem *parent,
                                                      const QString &caption) override;
    platform::AudioOutput &audio() override { return m_audio; }
    platform::Gamepads *gamepads() override { return &m_gamepads; }
    HeadlessGamepads &pads() { return m_gamepads; }
    std::unique_ptr<platform::Dialog> createDialog(platform::DialogFrame frame) override;
    std::unique_ptr<platform::Button> createButton(platform::Surface &parent) override;
    std::unique_ptr<platform::TextBox> createTextBox(platform::Surface &parent,
                                                     bool multiLine) override;
    std::unique_ptr<platform::Slider> createSlider(platform::Surface &parent) override;
    void setClipboardText(const QString &text) override { clipboard = text; }
    bool askYesNo(const QString &title, const QString &question) override;
    void showCriticalError(const QString &title, const QString &message) override;
    void openDocument(const QString &address,
                      std::function<void(platform::LaunchOutcome)> outcome) override;
    void endProgram() override { ++ends; }
    void yield() override;
    // Kept for the platform's life: a test may still hold on to it.
    void destroyLater(std::shared_ptr<void> leftover) override
    {
        m_leftovers.push_back(std::move(leftover));
    }
    std::uint64_t randomSeed() override { return m_seed; }
    int twipsPerPixel() const override { return m_twipsPerPixel; }
    platform::SettingsStore &settingsStore() override { return *m_store; }
    // The game's own tracks, found as the installed game finds them.
    QString musicFile(const QString &fileName) const override;
    QDateTime currentDateTime() const override { return clock; }

    HeadlessMainWindow &window() { return m_window; }
    // The store the game reads and writes; an empty one in memory unless a
    // test puts its own in place before the game loads.
    MemorySettingsStore &memoryStore() { return m_memoryStore; }
    void useStore(platform::SettingsStore &store) { m_store = &store; }
    void setTwipsPerPixel(int twips) { m_twipsPerPixel = twips; }
    QDateTime clock{QDate(2024, 3, 5), QTime(14, 30, 15)};
    RecordingAudio &recorder() { return m_audio; }

    // Runs action at the n-th yield from now (1: the next one).
    void atYield(int n, std::function<void()> action);
    int yields() const { return m_yields; }

    // Message boxes shown so far, and the answers the player gives to the
    // next questions, in order (No once they run out).
    std::vector<ShownMessage> messages;
    std::vector<bool> answers;
    // Runs while a message box is open, with the main window inactive.
    std::function<void()> whileMessageOpen;
    // Runs while a dialog is shown modally, with the main window inactive:
    // the player's doings in it. Nested showings run it again.
    std::function<void(HeadlessDialog &)> whileDialogOpen;
    // What the game put on the clipboard last.
    QString clipboard;

    // The controls of a kind on a surface (a dialog's client area, say),
    // in the order they were made.
    template <class Kind>
    std::vector<Kind *> controlsOn(const platform::Surface &parent) const
    {
        std::vector<Kind *> found;
        for (const Child &child : m_children)
            if (child.parent == &parent)
                if (auto *control = dynamic_cast<Kind *>(child.control))
                    found.push_back(control);
        return found;
    }
    // The button with this caption on the dialog, or null.
    platform::Button *button(platform::Dialog &dialog, const QString &caption) const;
    // The label with this text on the dialog, or null.
    platform::Label *label(platform::Dialog &dialog, const QString &text) const;

    // Addresses handed to the default programs, and how the next launches
    // end, in order (Started once they run out). Outcomes are reported at
    // once, or kept in laterLaunchReports for the test to run when
    // launchesAnswerLater is set.
    std::vector<QString> openedDocuments;
    std::vector<platform::LaunchOutcome> launchOutcomes;
    bool launchesAnswerLater = false;
    std::vector<std::function<void()>> laterLaunchReports;
    // How often the program was ended.
    int ends = 0;
    // The caption paths of every menu command (an item with no items of its
    // own), in the order they were made.
    std::vector<QStringList> menuCommandPaths() const;

    // The menu item reached through these captions from the menu bar, as
    // the player opens the menus ("&Game", "&Start"); null if there is none.
    platform::MenuItem *menuItem(const QStringList &captions) const;
    // The captions of the items in the menu bar or a submenu, in order.
    QStringList menuCaptions(const platform::MenuItem *parent) const;
    // Chooses the item as the player would: nothing happens unless it and
    // every menu on the way to it are enabled. False if it could not be chosen.
    bool chooseMenu(const QStringList &captions);

private:
    friend class HeadlessDialog;
    void showModal();

    // A control of this kind on `parent`, listed, and taken off the list
    // when it goes.
    template <class Kind, class... Arguments>
    std::unique_ptr<Kind> madeOn(platform::Surface &parent, Arguments &&...arguments);

    struct Child
    {
        platform::Control *control;
        const platform::Surface *parent;
    };

    std::uint64_t m_seed;
    int m_twipsPerPixel = 15;
    MemorySettingsStore m_memoryStore;
    HeadlessGamepads m_gamepads;
    platform::SettingsStore *m_store = &m_memoryStore;
    HeadlessMainWindow m_window;
    RecordingAudio m_audio;
    std::vector<Child> m_children;
    struct MenuEntry
    {
        platform::MenuItem *item;
        const platform::MenuItem *parent;
    };
    std::vector<MenuEntry> m_menu;
    platform::MenuItem *menuChild(const platform::MenuItem *parent, const QString &caption) const;
    std::multimap<int, std::function<void()>> m_queued;
    int m_yields = 0;
    std::size_t m_answered = 0;
    std::vector<std::shared_ptr<void>> m_leftovers;
};
