#pragma once

#include "platform/gamepads.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>

namespace platform {

// Pads through SDL's game-controller layer, whose mapping database knows
// most pads by name. SDL is loaded only once a joystick is plugged in (or
// when a test asks): until then the game watches the input devices' folder,
// which costs a file handle and wakes nothing. SDL is asked for news only
// while a pad is there, or for a few seconds after the devices changed.
class SdlGamepads : public QObject, public Gamepads
{
public:
    // inputFolder holds the system's input devices; udevFolder, udev's notes
    // on them, which tell a joystick from a keyboard.
    explicit SdlGamepads(QString inputFolder = QStringLiteral("/dev/input"),
                         QString udevFolder = QStringLiteral("/run/udev/data"));
    ~SdlGamepads() override;

    void start() override;

    // Loads SDL now, whatever devices there are; false when it cannot be had.
    bool loadNow();
    // One look at SDL's news: what the timer does while a pad is there.
    void poll();
    // A held direction comes again, as the timer gives it at the keyboard's pace.
    void repeatHeld();

    bool sdlLoaded() const { return m_sdl != nullptr; }
    int padCount() const { return int(m_pads.size()); }

private:
    struct Sdl;
    void devicesChanged();
    bool joystickPresent() const;
    void press(PadButton button);
    void hold(PadButton button);
    void release(PadButton button);
    void stick(int axis, int value);
    void pollFor(int polls);

    QString m_inputFolder;
    QString m_udevFolder;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    std::unique_ptr<Sdl> m_sdl;
    QTimer m_poll;
    QTimer m_repeat;
    // The open pads by SDL's instance id.
    std::map<int, void *> m_pads;
    int m_pollsLeft = 0;
    std::optional<PadButton> m_held;
    int m_stickX = 0; // -1 left, 0 centre, 1 right
    int m_stickY = 0; // 1 down
};

} // namespace platform
