#include "engine/form_vorn.h"

#include <QCoreApplication>

namespace {

constexpr std::int16_t kCurrentMode = -1; // the high-score list of the mode in play

// Every block in sight takes the scheme at once: the board, the preview of a
// running game and a falling block's tile (also the one a finished game
// leaves where it stopped).
void repaintInNewScheme(FormVorn &form)
{
    form.PaintBoard();
    if (form.m_iState != state::NoGame && form.m_iState != state::StartUpScreen)
        form.PaintNextBlock();
    if (form.PictureBlock->isVisible() && (form.m_iFallFlags & cell::Present)) {
        form.m_bBlockDrawn = false;
        form.PaintBlock(form.m_iFallCol, form.m_iFallRow, 0, form.m_iFallFlags, target::FallingTile,
                        quarter::Whole, 1, 0, 0);
    }
}

} // namespace

void FormVorn::StartOriginal_Click()
{
    // A running game is dropped only when the player says so.
    if (IsGameRunning()
        && !m_platform.askYesNo(ApplicationName(),
                                QCoreApplication::translate("Messages", "Are you sure you want to start a new game")))
        return;
    NewGame(0, false);
}

void FormVorn::MenuOriginal_Click()
{
    // The new mode takes effect with the next game; the board stays as it is.
    MenuPuzzle->setChecked(false);
    MenuOriginal->setChecked(true);
    GameMode = mode::Original;
    MenuReplay->setEnabled(false);
    UncheckStartLevels();
    UpdateStartLevelMenu();
}

void FormVorn::MenuPuzzle_Click()
{
    MenuPuzzle->setChecked(true);
    MenuOriginal->setChecked(false);
    GameMode = mode::Puzzle;
    MenuReplay->setEnabled(true);
    UncheckStartLevels();
    UpdateStartLevelMenu();
}

void FormVorn::MenuReplay_Click() { ReplayLevel(); }

void FormVorn::MenuPause_Click() { SetPause(!m_bPaused); }

void FormVorn::MenuStop_Click() { gameOver(); }

void FormVorn::Exit_Click() { ExitProgram(); }

void FormVorn::TopTen_Click() { ShowTopTen(kCurrentMode); }

void FormVorn::MenuLevel_Click(std::int16_t level) { SelectStartLevel(level); }

void FormVorn::SelectStartLevel(std::int16_t level)
{
    // Applies to the next new game; the running one keeps its level.
    if (GameMode == mode::Original)
        m_iStartLevel = level;
    else
        StartLevelPuzzle = level;
    UncheckStartLevels();
    UpdateStartLevelMenu();
}

void FormVorn::MenuColour_Click(std::int16_t colour)
{
    UncheckColours();
    MenuColour[colour - 1]->setChecked(true);
    const bool changed = m_iBlockColour != colour;
    m_iBlockColour = colour;
    // Redrawn now, not block by block as each is next drawn: a board of two
    // schemes at once would show only until the next landing.
    if (changed)
        repaintInNewScheme(*this);
}

void FormVorn::MenuKeyBoard_Click()
{
    MenuKeyBoard->setChecked(true);
    MenuMouse->setChecked(false);
    m_iControl = control::Keyboard;
}

void FormVorn::MenuMouse_Click()
{
    MenuKeyBoard->setChecked(false);
    MenuMouse->setChecked(true);
    m_iControl = control::Mouse;
}

void FormVorn::MenuSound_Click()
{
    m_bSoundEffects = !m_bSoundEffects;
    MenuSound->setChecked(m_bSoundEffects);
    if (m_bSoundEffects)
        m_platform.audio().prepare();
}

void FormVorn::MenuMusic_Click()
{
    const bool on = !m_bMusic;
    MenuMusic->setChecked(on);
    SetMusic(on);
}

void FormVorn::MenuFullScreen_Click() { SetFullScreen(!m_bFullScreen); }

void FormVorn::MenuScaleEverything_Click() { SetScaleEverything(!m_bScaleEverything); }

void FormVorn::MenuKeys_Click() { ShowKeys(); }

void FormVorn::MenuVolume_Click() { ShowVolume(); }

void FormVorn::menuAbout_Click() { ShowAbout(); }

void FormVorn::MenuGamePlay_Click() { ShowInstructions(); }

void FormVorn::MenuKeyControl_Click() { ShowKeyControl(); }

void FormVorn::MenuScoring_Click() { ShowScoring(); }
