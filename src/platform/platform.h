#pragma once

#include "platform/audio_output.h"
#include "platform/image_view.h"
#include "platform/label.h"
#include "platform/main_window.h"
#include "platform/menu_item.h"
#include "platform/settings_store.h"
#include "platform/surface.h"
#include "platform/timer.h"

#include <QDateTime>

#include <cstdint>
#include <memory>

namespace platform {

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
    virtual std::unique_ptr<MenuItem> createMenuItem(const QString &caption) = 0;
    virtual AudioOutput &audio() = 0;

    // Message boxes, modal over the main window: while one is open the main
    // window is not the active window, so the game loop does not advance.
    // A question with the buttons Yes and No and no icon; true for Yes.
    virtual bool askYesNo(const QString &title, const QString &question) = 0;
    // A message with the critical-error icon and an OK button.
    virtual void showCriticalError(const QString &title, const QString &message) = 0;

    // Runs the events that are waiting (keys, mouse, paints, other timers)
    // and returns.
    virtual void yield() = 0;
    // A seed for the game's random source.
    virtual std::uint64_t randomSeed() = 0;
    // The screen's twips (1/1440 inch) per pixel, as a whole number.
    virtual int twipsPerPixel() const = 0;
    // The user's store of options and scores.
    virtual SettingsStore &settingsStore() = 0;
    // The local date and time of day.
    virtual QDateTime currentDateTime() const = 0;
};

} // namespace platform
