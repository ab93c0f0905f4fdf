#include "desktop/sdl_gamepads.h"
#include "test_game.h"

#include <QTemporaryDir>
#include <QtTest>

#include <SDL2/SDL.h>

#include <memory>

// The real pad layer on SDL, with a virtual pad in place of one in the hand:
// the test plugs it in, presses its buttons, pushes its stick and reads the
// game. SDL is asked for news by hand, as the pad layer's timer would.

namespace {

// A game whose pads are SDL's.
struct PadGame
{
    PadGame()
    {
        pads.onPress = [this](platform::PadButton button) { game->Pad_ButtonDown(button); };
        pads.onRemoved = [this] { game->Pad_Removed(); };
    }
    // No joystick in these folders: SDL comes only when asked for.
    QTemporaryDir devices;
    platform::SdlGamepads pads{devices.path(), devices.path()};
    TestGame game;
};

// An input device node eventN with udev's note on it, both in one folder.
bool addDevice(const QTemporaryDir &folder, int event, const QByteArray &note)
{
    QFile node(folder.filePath(QStringLiteral("event%1").arg(event)));
    QFile udevNote(folder.filePath(QStringLiteral("c13:%1").arg(64 + event)));
    return node.open(QIODevice::WriteOnly) && udevNote.open(QIODevice::WriteOnly) && udevNote.write(note) == note.size();
}

// A virtual pad with every button and axis of SDL's standard pad.
class VirtualPad
{
public:
    VirtualPad()
    {
        m_index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                            SDL_CONTROLLER_BUTTON_MAX, 0);
        m_joystick = m_index >= 0 ? SDL_JoystickOpen(m_index) : nullptr;
    }
    ~VirtualPad() { pullOut(); }
    VirtualPad(const VirtualPad &) = delete;
    VirtualPad &operator=(const VirtualPad &) = delete;

    bool attached() const { return m_joystick != nullptr; }
    void button(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(m_joystick, button, down ? 1 : 0);
    }
    void axis(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(m_joystick, axis, value); }
    void pullOut()
    {
        if (!m_joystick)
            return;
        SDL_JoystickClose(m_joystick);
        SDL_JoystickDetachVirtual(m_index);
        m_joystick = nullptr;
    }

private:
    int m_index = -1;
    SDL_Joystick *m_joystick = nullptr;
};

} // namespace

class SdlGamepadsTest : public QObject
{
    Q_OBJECT

private slots:
    void sdlIsLoadedOnlyOnceAJoystickIsThere();
    void aVirtualPadPlaysTheGame();
    void aHeldDirectionComesAgainAndStopsOnRelease();
    void pullingThePadOutPausesTheGame();
};

void SdlGamepadsTest::sdlIsLoadedOnlyOnceAJoystickIsThere()
{
    PadGame pads;
    pads.pads.start();
    QVERIFY(!pads.pads.sdlLoaded());
    // Devices that are no joystick change nothing.
    QVERIFY(addDevice(pads.devices, 3, "E:ID_INPUT_KEYBOARD=1\n"));
    QCoreApplication::processEvents(); // the watcher's news, if any came
    QVERIFY(!pads.pads.sdlLoaded());

    // A pad udev knows as a joystick brings SDL.
    QVERIFY(addDevice(pads.devices, 5, "E:ID_INPUT=1\nE:ID_INPUT_JOYSTICK=1\n"));
    platform::SdlGamepads later(pads.devices.path(), pads.devices.path());
    later.start();
    QVERIFY(later.sdlLoaded());
}

void SdlGamepadsTest::aVirtualPadPlaysTheGame()
{
    PadGame pads;
    QVERIFY(pads.pads.loadNow());
    VirtualPad pad;
    QVERIFY(pad.attached());
    pads.pads.poll();
    QCOMPARE(pads.pads.padCount(), 1);

    TestGame &game = pads.game;
    game->GameMode = mode::Original;
    pad.button(SDL_CONTROLLER_BUTTON_START, true);
    pads.pads.poll();
    pad.button(SDL_CONTROLLER_BUTTON_START, false);
    pads.pads.poll();
    QVERIFY(game->IsGameRunning());
    game.tick();
    game->ClearBoard();
    const std::int16_t column = game->m_iFallCol;

    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pads.pads.poll();
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    pads.pads.poll();
    QCOMPARE(game->m_iFallCol, std::int16_t(column - 1));

    // The stick, pushed right and let go.
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    pads.pads.poll();
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    pads.pads.poll();
    QCOMPARE(game->m_iFallCol, column);

    const std::int16_t flags = game->m_iFallFlags;
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    pads.pads.poll();
    QVERIFY(game->m_iFallFlags != flags);

    const std::int16_t row = game->m_iFallRow;
    pad.button(SDL_CONTROLLER_BUTTON_B, true);
    pads.pads.poll();
    QVERIFY(game->m_iFallRow > row + 5);

    pad.button(SDL_CONTROLLER_BUTTON_START, true);
    pads.pads.poll();
    QVERIFY(game->m_bPaused);
}

void SdlGamepadsTest::aHeldDirectionComesAgainAndStopsOnRelease()
{
    PadGame pads;
    QVERIFY(pads.pads.loadNow());
    VirtualPad pad;
    pads.pads.poll();
    TestGame &game = pads.game;
    game.startOnEmptyBoard();
    const std::int16_t row = game->m_iFallRow;

    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    pads.pads.poll();
    pads.pads.repeatHeld();
    pads.pads.repeatHeld();
    QCOMPARE(game->m_iFallRow, std::int16_t(row + 3));
    // A small wobble round the middle does not let go.
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 12000);
    pads.pads.poll();
    pads.pads.repeatHeld();
    QCOMPARE(game->m_iFallRow, std::int16_t(row + 4));
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    pads.pads.poll();
    pads.pads.repeatHeld();
    QCOMPARE(game->m_iFallRow, std::int16_t(row + 4));
}

void SdlGamepadsTest::pullingThePadOutPausesTheGame()
{
    PadGame pads;
    QVERIFY(pads.pads.loadNow());
    auto pad = std::make_unique<VirtualPad>();
    pads.pads.poll();
    pads.game.startOriginalGame();
    pad.reset();
    pads.pads.poll();
    QCOMPARE(pads.pads.padCount(), 0);
    QVERIFY(pads.game->m_bPaused);
}

QTEST_MAIN(SdlGamepadsTest)
#include "tst_sdl_gamepads.moc"
