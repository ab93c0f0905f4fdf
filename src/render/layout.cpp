#include "engine/form_vorn.h"

void FormVorn::Form_Resize() {}
void FormVorn::PaintFrame() {}
