#include "engine/form_vorn.h"

void FormVorn::TimerBlinkBlock_Timer() {}
void FormVorn::TimerLaserBomb_Timer() {}
