/*
 * Builds the menu tree and ties its items to the form's click handlers. CreateMenu has to run
 * before ConnectMenu, which reaches through the item members that CreateMenu fills. Items are
 * created with their kind of mark but without a checked state; ApplyOptionsToMenu and the click
 * handlers set that from the form's options.
 */
#include "engine/form_vorn.h"
#include "platform/input_codes.h"

#include <QCoreApplication>

// The main window's menu bar. Only F1 (the help page) and F11 (full screen)
// are shortcut keys, as on every desktop: the game keys belong to the
// window's key handler.
// Options that are on or off carry a check mark; each set of choices of
// which one holds carries radio marks.
void FormVorn::CreateMenu()
{
    using platform::MenuMark;
    // Captions are translated here, at run time. QT_TRANSLATE_NOOP at the calls only marks the
    // literals for the translation tools, so its context has to stay "Menu", the same as in this
    // lookup.
    auto submenu = [this](platform::MenuItem *parent, const char *caption) {
        return m_platform.createMenu(parent, QCoreApplication::translate("Menu", caption));
    };
    auto command = [this](platform::MenuItem *parent, const char *caption,
                          MenuMark mark = MenuMark::None) {
        auto item = m_platform.createMenuItem(parent, QCoreApplication::translate("Menu", caption));
        // This chooses the kind of mark only. Radio items do not get their grouping here: the
        // click handlers clear the other marks of a set themselves.
        item->setMark(mark);
        return item;
    };

    MenuGame = submenu(nullptr, QT_TRANSLATE_NOOP("Menu", "&Game"));
    StartOriginal = command(MenuGame.get(), QT_TRANSLATE_NOOP("Menu", "&Start"));
    MenuOriginal = command(MenuGame.get(), QT_TRANSLATE_NOOP("Menu", "&Original Game"), MenuMark::Radio);
    MenuPuzzle = command(MenuGame.get(), QT_TRANSLATE_NOOP("Menu", "&Puzzle Game"), MenuMark::Radio);
    MenuReplay = command(MenuGame.get(), QT_TRANSLATE_NOOP("Menu", "&Replay level"));
    // Replay belongs to the puzzle mode: MenuPuzzle_Click enables it and MenuOriginal_Click
    // disables it again.
    MenuReplay->setEnabled(false);
    MenuPause = command(MenuGame.get(), QT_TRANSLATE_NOOP("Menu", "&Pause"), MenuMark::Check);
    MenuStop = command(MenuGame.get(), QT_TRANSLATE_NOOP("Menu", "&Quit Current Game"));
    MenuStop->setEnabled(false);
    Exit = command(MenuGame.get(), QT_TRANSLATE_NOOP("Menu", "&Exit"));

    // A command without a parent, so it stands on the top level beside the submenus and acts
    // directly.
    TopTen = command(nullptr, QT_TRANSLATE_NOOP("Menu", "&Highscores"));

    Options = submenu(nullptr, QT_TRANSLATE_NOOP("Menu", "&Options"));
    MenuStartLevel = submenu(Options.get(), QT_TRANSLATE_NOOP("Menu", "Start &Level"));
    // The level numbers are the same in every language.
    for (int k = 1; k <= 9; ++k) {
        // Level k is kept at index k - 1, so level 3 is MenuLevel[2] with the caption "&3".
        // UpdateStartLevelMenu and the click handlers count on the same offset.
        MenuLevel[k - 1] = m_platform.createMenuItem(MenuStartLevel.get(), QStringLiteral("&%1").arg(k));
        MenuLevel[k - 1]->setMark(MenuMark::Radio);
    }
    // Level ten takes 0 as its access key, since 1 already belongs to the first level.
    MenuLevel[9] = m_platform.createMenuItem(MenuStartLevel.get(), QStringLiteral("1&0"));
    MenuLevel[9]->setMark(MenuMark::Radio);
    MenuBlockColour = submenu(Options.get(), QT_TRANSLATE_NOOP("Menu", "Block &Color"));
    // The order here fixes the colour numbers: the third entry, Kiwi, becomes MenuColour[2] and
    // reaches MenuColour_Click as 3. Moving an entry would change which number its caption stands
    // for, so m_iBlockColour would check a different item.
    const char *colours[] = {QT_TRANSLATE_NOOP("Menu", "&Blueberry"), QT_TRANSLATE_NOOP("Menu", "&Lime"),
                             QT_TRANSLATE_NOOP("Menu", "&Kiwi"), QT_TRANSLATE_NOOP("Menu", "&Plum"),
                             QT_TRANSLATE_NOOP("Menu", "&Grey")};
    for (int k = 1; k <= 5; ++k)
        MenuColour[k - 1] = command(MenuBlockColour.get(), colours[k - 1], MenuMark::Radio);
    MenuControl = submenu(Options.get(), QT_TRANSLATE_NOOP("Menu", "&Control"));
    MenuKeyBoard = command(MenuControl.get(), QT_TRANSLATE_NOOP("Menu", "&Keyboard"), MenuMark::Radio);
    MenuMouse = command(MenuControl.get(), QT_TRANSLATE_NOOP("Menu", "&Mouse"), MenuMark::Radio);
    MenuKeys = command(Options.get(), QT_TRANSLATE_NOOP("Menu", "&Keys..."));
    // MenuSound0 is the submenu, while MenuSound below is the effects switch inside it.
    // DisableSoundItems greys the effects and music items but leaves the submenu and its volume
    // item alone.
    MenuSound0 = submenu(Options.get(), QT_TRANSLATE_NOOP("Menu", "Sound"));
    MenuSound = command(MenuSound0.get(), QT_TRANSLATE_NOOP("Menu", "&Effects"), MenuMark::Check);
    MenuMusic = command(MenuSound0.get(), QT_TRANSLATE_NOOP("Menu", "&Music"), MenuMark::Check);
    MenuVolume = command(MenuSound0.get(), QT_TRANSLATE_NOOP("Menu", "&Volume..."));
    MenuFullScreen = command(Options.get(), QT_TRANSLATE_NOOP("Menu", "&Full Screen"), MenuMark::Check);
    MenuFullScreen->setShortcutKey(platform::key::F11);
    MenuScaleEverything = command(Options.get(), QT_TRANSLATE_NOOP("Menu", "Scale &Everything"), MenuMark::Check);

    menuhelp = submenu(nullptr, QT_TRANSLATE_NOOP("Menu", "&Help"));
    menuAbout = command(menuhelp.get(), QT_TRANSLATE_NOOP("Menu", "&About..."));
    MenuGamePlay = command(menuhelp.get(), QT_TRANSLATE_NOOP("Menu", "&Game Play..."));
    MenuGamePlay->setShortcutKey(platform::key::F1);
    MenuKeyControl = command(menuhelp.get(), QT_TRANSLATE_NOOP("Menu", "&Key Control..."));
    MenuScoring = command(menuhelp.get(), QT_TRANSLATE_NOOP("Menu", "&Scoring..."));
}

// Each handler captures the form by pointer, so the form has to outlive any triggering of its
// items. The lambdas only forward to the _Click methods, which hold the actual behaviour.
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
    // k is captured by value, so each item keeps its own level from 1 to 10. A captured reference
    // would dangle once the loop is over.
    for (std::int16_t k = 1; k <= 10; ++k)
        MenuLevel[k - 1]->onTriggered = [this, k] { MenuLevel_Click(k); };
    // The number passed on is the colour from 1 to 5, not the index; MenuColour_Click subtracts 1
    // again to find the item.
    for (std::int16_t k = 1; k <= 5; ++k)
        MenuColour[k - 1]->onTriggered = [this, k] { MenuColour_Click(k); };
    MenuKeyBoard->onTriggered = [this] { MenuKeyBoard_Click(); };
    MenuMouse->onTriggered = [this] { MenuMouse_Click(); };
    MenuSound->onTriggered = [this] { MenuSound_Click(); };
    MenuMusic->onTriggered = [this] { MenuMusic_Click(); };
    MenuFullScreen->onTriggered = [this] { MenuFullScreen_Click(); };
    MenuScaleEverything->onTriggered = [this] { MenuScaleEverything_Click(); };
    MenuKeys->onTriggered = [this] { MenuKeys_Click(); };
    MenuVolume->onTriggered = [this] { MenuVolume_Click(); };
    menuAbout->onTriggered = [this] { menuAbout_Click(); };
    MenuGamePlay->onTriggered = [this] { MenuGamePlay_Click(); };
    MenuKeyControl->onTriggered = [this] { MenuKeyControl_Click(); };
    MenuScoring->onTriggered = [this] { MenuScoring_Click(); };
}
