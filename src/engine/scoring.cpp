#include "engine/form_vorn.h"
#include "engine/max_level.h"

#include <QCoreApplication>

void FormVorn::AddScore(std::int16_t points)
{
    m_lScore += points;
    ShowFigure(*LabelScore, m_lScore);
    // The best score shown follows a game that passes it.
    if (m_lScore > m_lBestScore) {
        m_lBestScore = m_lScore;
        ShowFigure(*LabelHiScore, m_lBestScore);
    }
}

bool FormVorn::SetLevel(std::int16_t level)
{
    m_iLevel = level != 0 ? level : nextLevel(m_iLevel);
    m_iRemoved = 0;
    // A replayed level keeps the score it first began with.
    if (!m_bReplay)
        m_lLevelStartScore = m_lScore;
    ShowFigure(*LabelLevel, m_iLevel);
    ShowFigure(*LabelBlocks, m_iRemoved);
    StartNewTimer(0);
    // The puzzle game starts its level's music when the level is announced.
    if (GameMode == mode::Original) {
        PlayLevelMusic(m_iLevel);
        Announce(QCoreApplication::translate("Overlay", "Level %1").arg(m_iLevel));
    }
    return true;
}
