#pragma once

#include "platform/surface.h"

#include <QString>

#include <functional>

namespace platform {

// The game's top-level window. Its client area is a surface of its own, the
// parent of every other surface and label. Sizes are in pixels.
class MainWindow
{
public:
    virtual ~MainWindow() = default;

    virtual Surface &client() = 0;

    virtual void setTitle(const QString &title) = 0;
    // Is this window the application's active window? Ticks of the game
    // loop act only then.
    virtual bool isActive() const = 0;
    virtual bool isMinimized() const = 0;
    virtual bool isMaximized() const = 0;

    // Outer place and size, frame and menu included, in screen pixels.
    // While full screen, the size is the one the window returns to.
    virtual int outerLeft() const = 0;
    virtual int outerTop() const = 0;
    virtual int outerWidth() const = 0;
    virtual int outerHeight() const = 0;
    virtual void setOuterSize(int width, int height) = 0;
    virtual void setMinimumOuterSize(int width, int height) = 0;
    virtual void centreOnScreen() = 0;
    // The size of the screen the window is on.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual void setMaximized() = 0;
    // The whole screen, without frame or title bar (the menu bar stays).
    virtual bool isFullScreen() const = 0;
    virtual void setFullScreen(bool on) = 0;
    // Shows the window and makes it the active one.
    virtual void show() = 0;

    // Keys use the virtual-key numbering of platform/input_codes.h.
    std::function<void(int key, int shift)> onKeyDown;
    // Runs on every resize, minimize, maximize, restore and the first show.
    std::function<void()> onResize;
    // Runs when the window is being closed, however that happens.
    std::function<void()> onClose;
    // Runs before onClose when the system asks the program to end (a
    // signal): nobody may be at the screen.
    std::function<void()> onEndRequested;
    // Runs when the desktop session asks for the user's data before it
    // ends; the window stays open, as the session may yet be cancelled.
    std::function<void()> onSessionSave;
};

} // namespace platform
