#include "engine/form_vorn.h"

void FormVorn::RemovalFadeStep() {}
void FormVorn::ExplodeBomb() {}
void FormVorn::BombFadeStep() {}
