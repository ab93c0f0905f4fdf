/*
 * Turns SDL's game-controller events into button presses, with held directions repeated by a
 * timer. A change in the input folder leads to a check for a joystick, then to loading SDL, then
 * to polling: each poll() drains SDL's event queue and sends buttons and the left stick through
 * the same hold() and release(), so both share one held direction. SDL's functions are reached
 * through pointers found at run time, so m_sdl must be set before a pad is opened, and pads are
 * closed before it goes. Polling stops once no pad is open and the countdown has run out.
 */
#include "desktop/sdl_gamepads.h"

#include "platform/logging.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStyleHints>

#include <SDL2/SDL.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <utility>

namespace platform {

namespace {

// A look at SDL at the pace of the screen while a pad is there.
constexpr int kPollMs = 16;
// After the devices changed: long enough for udev to have named a new pad.
constexpr int kPollsAfterChange = 3000 / kPollMs;
// The stick counts as pushed past half way and as back once under a quarter.
constexpr int kStickPushed = 16384;
constexpr int kStickBack = 8192;
constexpr int kRepeatDelayMs = 400;

struct ButtonOf
{
    int sdlButton;
    PadButton button;
};
constexpr ButtonOf kButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down}, {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},         {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
};

bool isDirection(PadButton button)
{
    return button == PadButton::Left || button == PadButton::Right || button == PadButton::Down;
}

} // namespace

// SDL's library, opened by hand so that a game without a pad never maps it.
struct SdlGamepads::Sdl
{
    void *library = nullptr;
    // decltype takes only the signatures from SDL's header, so the program has no link-time need
    // of the library.
    decltype(&SDL_SetHint) setHint = nullptr;
    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&SDL_PollEvent) pollEvent = nullptr;
    decltype(&SDL_GameControllerOpen) open = nullptr;
    decltype(&SDL_GameControllerClose) close = nullptr;
    decltype(&SDL_GetError) getError = nullptr;
    decltype(&SDL_GameControllerGetJoystick) joystickOf = nullptr;
    decltype(&SDL_JoystickInstanceID) instanceId = nullptr;

    ~Sdl()
    {
        if (quitSubSystem)
            quitSubSystem(SDL_INIT_GAMECONTROLLER);
        // The library stays mapped: SDL may have left hooks in other libraries.
    }

    static std::unique_ptr<Sdl> load()
    {
        auto sdl = std::make_unique<Sdl>();
        sdl->library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!sdl->library) {
            qCWarning(lcWindow) << "no game pads: SDL could not be loaded:" << dlerror();
            return nullptr;
        }
        auto resolve = [&sdl](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(sdl->library, name));
            return function != nullptr;
        };
        if (!resolve(sdl->setHint, "SDL_SetHint") || !resolve(sdl->initSubSystem, "SDL_InitSubSystem")
            || !resolve(sdl->pollEvent, "SDL_PollEvent")
            || !resolve(sdl->open, "SDL_GameControllerOpen") || !resolve(sdl->close, "SDL_GameControllerClose")
            || !resolve(sdl->getError, "SDL_GetError")
            || !resolve(sdl->joystickOf, "SDL_GameControllerGetJoystick")
            || !resolve(sdl->instanceId, "SDL_JoystickInstanceID")) {
            qCWarning(lcWindow) << "no game pads: SDL lacks a function the game needs";
            return nullptr;
        }
        // The game has its own handlers for the signals that end it, and
        // needs no thread of SDL's.
        sdl->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        sdl->setHint(SDL_HINT_JOYSTICK_THREAD, "0");
        // The hints come before this, as SDL reads them while it starts. The controller subsystem
        // brings up joysticks and events too, which SDL_PollEvent needs.
        if (sdl->initSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            qCWarning(lcWindow) << "no game pads: SDL did not start:" << sdl->getError();
            return nullptr;
        }
        // Looked up only now, because the destructor takes this pointer as the sign that there is
        // something to quit.
        resolve(sdl->quitSubSystem, "SDL_QuitSubSystem");
        return sdl;
    }
};

SdlGamepads::SdlGamepads(QString inputFolder, QString udevFolder)
    : m_inputFolder(std::move(inputFolder)), m_udevFolder(std::move(udevFolder))
{
    m_poll.setInterval(kPollMs);
    QObject::connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
    QObject::connect(&m_repeat, &QTimer::timeout, this, [this] { repeatHeld(); });
}

SdlGamepads::~SdlGamepads()
{
    if (m_sdl) {
        for (const auto &[id, pad] : m_pads)
            m_sdl->close(static_cast<SDL_GameController *>(pad));
    }
}

void SdlGamepads::start()
{
    if (m_watcher)
        return;
    m_watcher = std::make_unique<QFileSystemWatcher>();
    m_watcher->addPath(m_inputFolder);
    QObject::connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, [this] { devicesChanged(); });
    // The watcher tells only of later changes; pads already plugged in are found by this first
    // look.
    devicesChanged();
}

void SdlGamepads::devicesChanged()
{
    if (!m_sdl && !joystickPresent())
        return;
    // A failed load is tried again at the next change of the folder, if a joystick is there then.
    if (!m_sdl && !loadNow())
        return;
    pollFor(kPollsAfterChange);
}

bool SdlGamepads::joystickPresent() const
{
    // No wildcard filter: it would load the regular-expression library.
    const QStringList names = QDir(m_inputFolder).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        // The joystick driver's own nodes.
        if (name.startsWith(QLatin1String("js")))
            return true;
        if (!name.startsWith(QLatin1String("event")))
            continue;
        bool number = false;
        // event5 gives 5, and so the note c13:69; a name with no number after it is passed over.
        const int event = name.mid(5).toInt(&number);
        if (!number)
            continue;
        // Input devices are character devices 13, event nodes from minor 64.
        QFile note(m_udevFolder + QStringLiteral("/c13:%1").arg(64 + event));
        if (note.open(QIODevice::ReadOnly) && note.readAll().contains("E:ID_INPUT_JOYSTICK=1"))
            return true;
    }
    return false;
}

bool SdlGamepads::loadNow()
{
    if (!m_sdl)
        m_sdl = Sdl::load();
    return m_sdl != nullptr;
}

void SdlGamepads::pollFor(int polls)
{
    // The longer of the two counts wins: a new change puts the countdown back to 187 polls, about
    // three seconds, and does not add to it.
    m_pollsLeft = std::max(m_pollsLeft, polls);
    if (!m_poll.isActive())
        m_poll.start();
}

void SdlGamepads::poll()
{
    if (!m_sdl)
        return;
    SDL_Event event;
    while (m_sdl->pollEvent(&event)) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // The event names the device's index; the pad is known by its instance.
            if (SDL_GameController *pad = m_sdl->open(event.cdevice.which)) {
                const SDL_JoystickID id = m_sdl->instanceId(m_sdl->joystickOf(pad));
                if (!m_pads.emplace(id, pad).second)
                    m_sdl->close(pad); // opened once already: SDL counts the openings
                qCInfo(lcWindow) << "game pad" << id << "plugged in";
                if (onAdded)
                    onAdded();
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Here the event already carries the instance id, unlike the added event, so it
            // matches the keys of m_pads. A pad that was never opened is passed over.
            if (const auto pad = m_pads.find(event.cdevice.which); pad != m_pads.end()) {
                m_sdl->close(static_cast<SDL_GameController *>(pad->second));
                m_pads.erase(pad);
                // The held direction and the stick's position are shared by all pads, so pulling
                // out any one clears them; otherwise a direction could go on repeating without its
                // pad.
                m_held.reset();
                m_repeat.stop();
                m_stickX = m_stickY = 0;
                qCInfo(lcWindow) << "game pad" << event.cdevice.which << "pulled out";
                if (onRemoved)
                    onRemoved();
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            for (const ButtonOf &button : kButtons) {
                if (button.sdlButton != event.cbutton.button)
                    continue;
                if (event.type == SDL_CONTROLLERBUTTONDOWN)
                    hold(button.button);
                else
                    release(button.button);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            stick(event.caxis.axis, event.caxis.value);
            break;
        default:
            break;
        }
    }
    // With no pad left SDL is asked nothing until the devices change again.
    if (m_pollsLeft > 0)
        --m_pollsLeft;
    // The countdown keeps polling alive without a pad, and an open pad keeps it alive without the
    // countdown. poll() can also be called with the timer idle, so finding a pad there starts it.
    if (m_pads.empty() && m_pollsLeft == 0)
        m_poll.stop();
    else if (!m_poll.isActive())
        m_poll.start();
}

void SdlGamepads::repeatHeld()
{
    if (m_held)
        press(*m_held);
}

void SdlGamepads::press(PadButton button)
{
    if (onPress)
        onPress(button);
}

void SdlGamepads::hold(PadButton button)
{
    press(button);
    if (!isDirection(button))
        return;
    // Only the latest direction repeats: pressing Right while Left is held replaces it, and the
    // release of Left is then ignored.
    m_held = button;
    const int rate = std::max(1, QGuiApplication::styleHints()->keyboardAutoRepeatRate());
    m_repeat.start(kRepeatDelayMs);
    // Milliseconds between repeats: 30 a second gives 33, while 100 a second would give 10 and is
    // raised to 16. The floor of 1 on the rate keeps the division from zero.
    m_repeat.setInterval(std::max(kPollMs, 1000 / rate));
}

void SdlGamepads::release(PadButton button)
{
    if (m_held == button) {
        m_held.reset();
        m_repeat.stop();
    }
}

void SdlGamepads::stick(int axis, int value)
{
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        const int was = m_stickX;
        // Between the two thresholds the stick keeps its last state, so a slight wobble does not
        // press twice: 20000 gives 1, 10000 then keeps 1, 8000 gives 0. From 0, 10000 stays 0.
        m_stickX = value <= -kStickPushed ? -1 : value >= kStickPushed ? 1 : std::abs(value) < kStickBack ? 0 : was;
        if (m_stickX == was)
            return;
        // A jump from one side to the other in one event lets go of the old direction before the
        // new one is held.
        if (was != 0)
            release(was < 0 ? PadButton::Left : PadButton::Right);
        if (m_stickX != 0)
            hold(m_stickX < 0 ? PadButton::Left : PadButton::Right);
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
        const int was = m_stickY;
        // Only down is told apart: pushing up gives negative values, which fall under the lower
        // threshold and count as centre.
        m_stickY = value >= kStickPushed ? 1 : value < kStickBack ? 0 : was;
        if (m_stickY == was)
            return;
        if (m_stickY)
            hold(PadButton::Down);
        else
            release(PadButton::Down);
    }
}

} // namespace platform
