#include "engine/form_vorn.h"

// The main window's menu bar. No item has a shortcut key: the game keys
// belong to the window's key handler.
void FormVorn::CreateMenu()
{
    auto submenu = [this](platform::MenuItem *parent, const char *caption) {
        return m_platform.createMenu(parent, QString::fromLatin1(caption));
    };
    auto command = [this](platform::MenuItem *parent, const char *caption) {
        return m_platform.createMenuItem(parent, QString::fromLatin1(caption));
    };

    MenuGame = submenu(nullptr, "&Game");
    StartOriginal = command(MenuGame.get(), "&Start");
    MenuOriginal = command(MenuGame.get(), "&Original Game");
    MenuPuzzle = command(MenuGame.get(), "&Puzzle Game");
    MenuReplay = command(MenuGame.get(), "&Replay level");
    MenuReplay->setEnabled(false);
    MenuPause = command(MenuGame.get(), "&Pause");
    MenuStop = command(MenuGame.get(), "&Quit Current Game");
    MenuStop->setEnabled(false);
    Exit = command(MenuGame.get(), "&Exit");

    TopTen = command(nullptr, "&Highscores");

    Options = submenu(nullptr, "&Options");
    MenuStartLevel = submenu(Options.get(), "Start &Level");
    for (int k = 1; k <= 9; ++k)
        MenuLevel[k - 1] = m_platform.createMenuItem(MenuStartLevel.get(), QStringLiteral("&%1").arg(k));
    MenuLevel[9] = command(MenuStartLevel.get(), "1&0");
    MenuBlockColour = submenu(Options.get(), "Block &Color");
    const char *colours[] = {"&Blueberry", "&Lime", "&Kiwi", "&Plum", "&Grey"};
    for (int k = 1; k <= 5; ++k)
        MenuColour[k - 1] = command(MenuBlockColour.get(), colours[k - 1]);
    MenuControl = submenu(Options.get(), "&Control");
    MenuKeyBoard = command(MenuControl.get(), "&Keyboard");
    MenuMouse = command(MenuControl.get(), "&Mouse");
    MenuSound0 = submenu(Options.get(), "Sound");
    MenuSound = command(MenuSound0.get(), "&Effects");
    MenuMusic = command(MenuSound0.get(), "&Music");

    menuhelp = submenu(nullptr, "&Help");
    menuAbout = command(menuhelp.get(), "&About...");
    MenuGamePlay = command(menuhelp.get(), "&Game Play...");
    MenuKeyControl = command(menuhelp.get(), "&Key Control...");
    MenuScoring = command(menuhelp.get(), "&Scoring...");
}

void FormVorn::ConnectMenu()
{
    StartOriginal->onTriggered = [this] { StartOriginal_Click(); };
    MenuOriginal->onTriggered = [this] { MenuOriginal_Click(); };
    MenuPuzzle->onTriggered = [this] { MenuPuzzle_Click(); };
    MenuReplay->onTriggered = [this] { MenuReplay_Click(); };
    MenuPause->onTriggered = [this] { MenuPause_Click(); };
    MenuStop->onTriggered = [this] { MenuStop_Click(); };
    Exit->onTriggered = [this] { Exit_Click(); };
    TopTen->onTriggered = [this] { TopTen_Click(); };
    for (std::int16_t k = 1; k <= 10; ++k)
        MenuLevel[k - 1]->onTriggered = [this, k] { MenuLevel_Click(k); };
    for (std::int16_t k = 1; k <= 5; ++k)
        MenuColour[k - 1]->onTriggered = [this, k] { MenuColour_Click(k); };
    MenuKeyBoard->onTriggered = [this] { MenuKeyBoard_Click(); };
    MenuMouse->onTriggered = [this] { MenuMouse_Click(); };
    MenuSound->onTriggered = [this] { MenuSound_Click(); };
    MenuMusic->onTriggered = [this] { MenuMusic_Click(); };
    menuAbout->onTriggered = [this] { menuAbout_Click(); };
    MenuGamePlay->onTriggered = [this] { MenuGamePlay_Click(); };
    MenuKeyControl->onTriggered = [this] { MenuKeyControl_Click(); };
    MenuScoring->onTriggered = [this] { MenuScoring_Click(); };
}
