#include "engine/form_vorn.h"

void FormVorn::PlaySoundEffect(std::int16_t clip) { m_platform.audio().playEffect(clip); }
