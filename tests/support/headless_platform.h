#pragma once

#include "platform/platform.h"

#include <QImage>
#include <QStringList>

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
    void centreOnScreen() override {}
    void setMaximized() override { m_maximized = true; }

    // Test controls.
    const QString &title() const { return m_title; }
    void setActive(bool active) { m_active = active; }
    void setMinimized(bool minimized) { m_minimized = minimized; }
    void setFrame(int width, int height) { m_frameWidth = width; m_frameHeight = height; }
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
};

// Records what the game asks of the sound output. Music commands are kept
// in order as short texts: "close", "open <file name>", "volume 900",
// "play repeat", "stop", "pause", "resume".
class RecordingAudio : public platform::AudioOutput
{
public:
    void checkOutputDevice(std::function<void(bool)> answer) override { answer(hasDevice); }
    // Kept as effect numbers, the clip's number less 101.
    void playEffect(int clip) override { effects.push_back(clip - 101); }
    QString openMusic(const QString &path) override;
    void closeMusic() override { music << QStringLiteral("close"); }
    void setMusicVolume(int volume) override { music << QStringLiteral("volume %1").arg(volume); }
    void playMusicLooped() override { music << QStringLiteral("play repeat"); }
    void stopMusic() override { music << QStringLiteral("stop"); }
    void pauseMusic() override { music << QStringLiteral("pause"); }
    void resumeMusic() override { music << QStringLiteral("resume"); }

    std::vector<int> effects;
    QStringList music;
    QStringList openedPaths; // in full
    bool hasDevice = true;
    QString openFailure; // what every open answers; empty: it opens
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
    int twipsPerPixel() const override { return 15; }

    HeadlessMainWindow &window() { return m_window; }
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
    HeadlessMainWindow m_window;
    RecordingAudio m_audio;
    std::vector<Child> m_children;
    std::multimap<int, std::function<void()>> m_queued;
    int m_yields = 0;
    std::size_t m_answered = 0;
};
