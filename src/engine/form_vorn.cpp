#include "engine/form_vorn.h"

// What the rules ask of the game state itself. The constructor and the
// destructor live with the shell, which knows every window they make.

float FormVorn::Rnd()
{
    return m_random.next();
}

bool FormVorn::IsLevelAnnounced() const
{
    return TimerBlinkBlock->isEnabled();
}

bool FormVorn::HasSavedPuzzleLevel() const
{
    return m_iSavedTargetCol != 0;
}

bool FormVorn::GameReplacedSince(std::int32_t serial) const
{
    return serial != m_lGameSerial;
}
