#pragma once

#include "platform/audio_output.h"
#include "platform/button.h"
#include "platform/dialog.h"
#include "platform/gamepads.h"
#include "platform/image_view.h"
#include "platform/label.h"
#include "platform/main_window.h"
#include "platform/menu_item.h"
#include "platform/settings_store.h"
#include "platform/slider.h"
#include "platform/surface.h"
#include "platform/text_box.h"
#include "platform/timer.h"

#include <QDateTime>

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

// How handing an address to the user's default program ended.
enum class LaunchOutcome {
    Started,   // a program took the address
    NoProgram, // no program could be started for it (no browser, no launcher)
    Failed,    // something else went wrong
};

// Everything the game needs from the toolkit. The game builds its controls
// through this factory once, at start-up, and keeps them for the whole run.
class Platform
{
public:
    virtual ~Platform() = default;

    virtual MainWindow &mainWindow() = 0;
    virtual std::unique_ptr<Surface> createSurface(Surface &parent, Rgb background) = 0;
    virtual std::unique_ptr<Label> createLabel(Surface &parent) = 0;
    virtual std::unique_ptr<ImageView> createImageView(Surface &parent) = 0;
    virtual std::unique_ptr<Timer> createTimer() = 0;
    // Menu items go after the items already in their place: parent null is
    // the main window's menu bar, otherwise a submenu made by createMenu.
    virtual std::unique_ptr<MenuItem> createMenu(MenuItem *parent, const QString &caption) = 0;
    virtual std::unique_ptr<MenuItem> createMenuItem(MenuItem *parent, const QString &caption) = 0;
    virtual AudioOutput &audio() = 0;
    // The game pads; none on a toolkit that has no pads.
    virtual Gamepads *gamepads() { return nullptr; }

    // Dialog windows and their controls. A dialog belongs to the main window:
    // it stays above it and is placed over it by the game.
    virtual std::unique_ptr<Dialog> createDialog(DialogFrame frame) = 0;
    virtual std::unique_ptr<Button> createButton(Surface &parent) = 0;
    virtual std::unique_ptr<TextBox> createTextBox(Surface &parent, bool multiLine) = 0;
    virtual std::unique_ptr<Slider> createSlider(Surface &parent) = 0;
    // Puts plain text on the system clipboard.
    virtual void setClipboardText(const QString &text) = 0;

    // Message boxes, modal over the main window: while one is open the main
    // window is not the active window, so the game loop does not advance.
    // A question with the buttons Yes and No and no icon; true for Yes.
    virtual bool askYesNo(const QString &title, const QString &question) = 0;
    // A message with the critical-error icon and an OK button.
    virtual void showCriticalError(const QString &title, const QString &message) = 0;

    // Hands a web or mail address to the user's default program. outcome
    // runs once on the user-interface thread when the result is known; it
    // may run before this returns.
    virtual void openDocument(const QString &address,
                              std::function<void(LaunchOutcome)> outcome) = 0;

    // Ends the program at once: no handler of the game runs afterwards.
    virtual void endProgram() = 0;

    // Runs the events that are waiting (keys, mouse, paints, other timers)
    // and returns.
    virtual void yield() = 0;
    // Gives memory freed so far back to the system: freed memory below the
    // heap's top otherwise stays with the process until it is used again.
    virtual void giveBackFreeMemory() {}
    // Destroys what it is given once the handler running now has returned:
    // a window can end itself from one of its own handlers.
    virtual void destroyLater(std::shared_ptr<void> leftover) = 0;
    // A seed for the game's random source.
    virtual std::uint64_t randomSeed() = 0;
    // The screen's twips (1/1440 inch) per pixel, as a whole number.
    virtual int twipsPerPixel() const = 0;
    // The user's store of options and scores.
    virtual SettingsStore &settingsStore() = 0;
    // Where a music track is: the first copy in the folders an installed
    // game looks in, or, when there is none, the path to report.
    virtual QString musicFile(const QString &fileName) const = 0;
    // The local date and time of day.
    virtual QDateTime currentDateTime() const = 0;
};

} // namespace platform
