#include "engine/form_vorn.h"

// The mode is chosen between games only: it must never change under a running one.
void FormVorn::DisableModeItems()
{
    MenuOriginal->setEnabled(false);
    MenuPuzzle->setEnabled(false);
}

void FormVorn::EnableModeItems()
{
    MenuOriginal->setEnabled(true);
    MenuPuzzle->setEnabled(true);
}

void FormVorn::UncheckStartLevels()
{
    for (auto &item : MenuLevel)
        item->setChecked(false);
}

void FormVorn::UpdateStartLevelMenu()
{
    const bool puzzle = GameMode == mode::Puzzle;
    const std::int16_t level = puzzle ? StartLevelPuzzle : m_iStartLevel;
    // A stored level outside the menu checks nothing; the other marks are
    // the caller's to clear.
    if (level >= 1 && level <= 10)
        MenuLevel[level - 1]->setChecked(true);
    // The puzzle offers the levels reached so far; the original game all ten.
    for (int k = 1; k <= 10; ++k)
        MenuLevel[k - 1]->setEnabled(!puzzle || k <= m_iMaxLevelPuzzle);
}

void FormVorn::UncheckColours()
{
    for (auto &item : MenuColour)
        item->setChecked(false);
}

void FormVorn::ApplyOptionsToMenu()
{
    UpdateStartLevelMenu();
    MenuOriginal->setChecked(GameMode == mode::Original);
    MenuPuzzle->setChecked(GameMode == mode::Puzzle);
    if (m_iBlockColour >= 1 && m_iBlockColour <= 5)
        MenuColour[m_iBlockColour - 1]->setChecked(true);
    MenuSound->setChecked(m_bSoundEffects);
    MenuMusic->setChecked(m_bMusic);
    MenuKeyBoard->setChecked(m_iControl == control::Keyboard);
    MenuMouse->setChecked(m_iControl == control::Mouse);
    MenuFullScreen->setChecked(m_bFullScreen);
    MenuScaleEverything->setChecked(m_bScaleEverything);
}

void FormVorn::DisableSoundItems()
{
    MenuSound->setEnabled(false);
    MenuMusic->setEnabled(false);
}
