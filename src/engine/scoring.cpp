#include "engine/form_vorn.h"

void FormVorn::AddScore(std::int16_t points) { m_lScore += points; }

bool FormVorn::SetLevel(std::int16_t level)
{
    m_iLevel = level != 0 ? level : std::int16_t(m_iLevel + 1);
    m_iRemoved = 0;
    if (!m_bReplay)
        m_lLevelStartScore = m_lScore;
    StartNewTimer(0);
    return true;
}
