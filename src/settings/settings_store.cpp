#include "engine/form_vorn.h"

// Until options are stored between runs, every start is a first start with
// the defaults.
void FormVorn::LoadSettings()
{
    m_bStartUp = false;
    m_iTwipsPerPixel = std::int16_t(m_platform.twipsPerPixel());
    CurrentPosition = 0;

    m_bFirstTime = true;
    m_iStartLevel = 1;
    StartLevelPuzzle = 1;
    m_iMaxLevelPuzzle = 1;
    GameMode = mode::Puzzle;
    LabelBlocksHead->setText(QStringLiteral("Blocks"));
    m_iControl = 1;
    m_iBlockColour = 2;

    m_iState = state::StartUpScreen;
    ResetGame();
    ShowMessage(QString(), kBigMessageFontSize);

    m_lBestScore = BestListedScore();
    ShowFigure(*LabelHiScore, m_lBestScore);

    platform::MainWindow &window = m_platform.mainWindow();
    window.setMinimumOuterSize(5775 / m_iTwipsPerPixel, 6525 / m_iTwipsPerPixel);
    window.setOuterSize(450, 550);
    window.centreOnScreen();

    m_bStartUp = true;
    StartNewTimer(0);
}

void FormVorn::SaveSettings() {}
