#pragma once

#include "platform/surface.h"

#include <QString>

#include <functional>

namespace platform {

enum class DialogFrame {
    Fixed,      // a title bar and a close box; no minimize or maximize button, no resizing
    Borderless, // no frame at all, not shown in the taskbar
};

// A window of its own besides the main window: a help page, a list, a
// splash. Its client area is a surface, the parent of the dialog's
// controls. It is made once and kept for the whole run; showing and hiding
// it does not lose what its controls hold. Sizes and places in pixels.
class Dialog
{
public:
    virtual ~Dialog() = default;

    virtual Surface &client() = 0;

    virtual void setTitle(const QString &title) = 0;
    virtual QString title() const = 0;
    // The client area's size; the player cannot change it.
    virtual void setClientSize(int width, int height) = 0;

    // Outer geometry, frame and title bar included, in screen pixels.
    virtual int outerLeft() const = 0;
    virtual int outerTop() const = 0;
    virtual int outerWidth() const = 0;
    virtual int outerHeight() const = 0;
    virtual void moveTo(int outerLeft, int outerTop) = 0;
    virtual void centreOnScreen() = 0;

    // Shows the dialog modal over the main window and returns once it has
    // been hidden. While it is open the main window is not the active window.
    virtual void showModal() = 0;
    // Shows the dialog and returns at once; the main window stays usable.
    virtual void showModeless() = 0;
    virtual void hide() = 0;
    virtual bool isVisible() const = 0;

    // The player closed the window with its close box or Escape. The
    // dialog is hidden right after the handler ran.
    std::function<void()> onCloseBox;
    // Every key pressed while the dialog is active, before the control with
    // the focus sees it. Keys use the numbering of platform/input_codes.h.
    std::function<void(int key, int shift)> onKeyDown;
    // Each time the dialog becomes the active window.
    std::function<void()> onActivate;
};

} // namespace platform
