#include "engine/form_vorn.h"

void FormVorn::TimerBlinkBlock_Timer()
{
    // While a laser runs through the target, the player must see it hit.
    if (!m_bStopBlink && !PictureBlinkBlock->isVisible())
        PictureBlinkBlock->show();
    else
        PictureBlinkBlock->hide();
}

void FormVorn::TimerLaserBomb_Timer()
{
    // The phase is not reset between bombs: a new bomb flickers on from
    // wherever the last one stopped.
    if (m_bBombLit) {
        m_bBombLit = false;
        PictureLaserBomb->show();
    } else {
        m_bBombLit = true;
        PictureLaserBomb->hide();
    }
}
