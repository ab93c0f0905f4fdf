#pragma once

#include "platform/platform.h"

#include <QImage>

#include <functional>
#include <map>
#include <vector>

// The toolkit for tests: surfaces are in-memory pictures, timers fire only
// when a test fires them, the active window is whatever the test says, and
// a yield runs the events the test queued for it.
class HeadlessTimer : public platform::Timer
{
public:
    // Runs the handler as the toolkit would: only while enabled, and never
    // inside the same timer's own handler.
    bool fire()
    {
        if (!isEnabled() || m_running || !onTimeout)
            return false;
        m_running = true;
        onTimeout();
        m_running = false;
        return true;
    }
    int restarts() const { return m_restarts; }

protected:
    void restart() override { ++m_restarts; }

private:
    bool m_running = false;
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
    int outerWidth() const override { return m_client.width() + m_frameWidth; }
    int outerHeight() const override { return m_client.height() + m_frameHeight; }
    void setOuterSize(int width, int height) override;
    void setMinimumOuterSize(int width, int height) override;
    void centreOnScreen() override { ++m_centred; }
    int screenWidth() const override { return m_screenWidth; }
    int screenHeight() const override { return m_screenHeight; }
    void setMaximized() override { m_maximized = true; }

    // Test controls.
    const QString &title() const { return m_title; }
    void setActive(bool active) { m_active = active; }
    void setMinimized(bool minimized) { m_minimized = minimized; }
    void setFrame(int width, int height) { m_frameWidth = width; m_frameHeight = height; }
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
    HeadlessSurface m_client{nullptr, platform::rgb(96, 96, 96)};
    QString m_title;
    bool m_active = true;
    bool m_minimized = false;
    bool m_maximized = false;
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
    bool save() override;

    QByteArray file;
    bool fileExists = false;
    bool writable = true;
    int saves = 0;
    QByteArray keptCopy;
};

class RecordingAudio : public platform::AudioOutput
{
public:
    void playEffect(int clip) override { effects.push_back(clip); }
    std::vector<int> effects;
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

    platform::MainWindow &mainWindow() override { return m_window; }
    std::unique_ptr<platform::Surface> createSurface(platform::Surface &parent,
                                                     platform::Rgb background) override;
    std::unique_ptr<platform::Label> createLabel(platform::Surface &parent) override;
    std::unique_ptr<platform::ImageView> createImageView(platform::Surface &parent) override;
    std::unique_ptr<platform::Timer> createTimer() override;
    std::unique_ptr<platform::MenuItem> createMenuItem(const QString &caption) override;
    platform::AudioOutput &audio() override { return m_audio; }
    bool askYesNo(const QString &title, const QString &question) override;
    void showCriticalError(const QString &title, const QString &message) override;
    void yield() override;
    std::uint64_t randomSeed() override { return m_seed; }
    int twipsPerPixel() const override { return m_twipsPerPixel; }
    platform::SettingsStore &settingsStore() override { return *m_store; }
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

    // The client area as seen on screen: every visible surface, label and
    // picture drawn over its parent in stacking order (labels as their
    // text-colour boxes are left out: only surfaces and pictures count).
    QImage composite() const;

private:
    void showModal();

    struct Child
    {
        const platform::Control *control;
        const platform::Surface *parent;
    };
    void compositeChildren(QImage &into, const platform::Surface &parent, int x, int y) const;

    std::uint64_t m_seed;
    int m_twipsPerPixel = 15;
    MemorySettingsStore m_memoryStore;
    platform::SettingsStore *m_store = &m_memoryStore;
    HeadlessMainWindow m_window;
    RecordingAudio m_audio;
    std::vector<Child> m_children;
    std::multimap<int, std::function<void()>> m_queued;
    int m_yields = 0;
    std::size_t m_answered = 0;
};
