#include "engine/form_vorn.h"
#include "settings/form_keys.h"
#include "settings/form_top_ten.h"
#include "settings/form_volume.h"
#include "shell/shell_windows.h"
#include "web/browser_error_window.h"

#include <QtGlobal>

// The game is made here and torn down here: the shell is the one folder that
// knows every window it owns.

// The pictures are compiled into the game's library, which must load them itself.
static void loadCompiledAssets()
{
    Q_INIT_RESOURCE(assets);
}

FormVorn::FormVorn(platform::Platform &platform)
    : m_random(platform.randomSeed()), m_platform(platform)
{
    loadCompiledAssets();
    CreateSplash();
    LoadSplashLogo();
    CreateWindowsButSplash();
}

FormVorn::FormVorn(platform::Platform &platform, SplashFirst)
    : m_random(platform.randomSeed()), m_platform(platform)
{
    loadCompiledAssets();
    CreateSplash();
    // Nothing reaches the game before the event loop runs, so the splash
    // cannot end before the rest is made.
    Main();
    LoadSplashLogo();
    CreateWindowsButSplash();
}

void FormVorn::CreateWindowsButSplash()
{
    CreateControls();
    ConnectEvents();
    // The dialog windows are made the first time they are needed, and then
    // kept for the rest of the run.
}

FormVorn::~FormVorn()
{
    // The window's events must not reach a game that is gone.
    platform::MainWindow &window = m_platform.mainWindow();
    window.onKeyDown = nullptr;
    window.onResize = nullptr;
    window.onClose = nullptr;
    window.onEndRequested = nullptr;
    window.onSessionSave = nullptr;
    m_platform.audio().onMusicError = nullptr;
    if (platform::Gamepads *pads = m_platform.gamepads()) {
        pads->onPress = nullptr;
        pads->onRemoved = nullptr;
        pads->onAdded = nullptr;
    }
}
