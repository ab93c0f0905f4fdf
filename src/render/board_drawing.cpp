#include "engine/form_vorn.h"

void FormVorn::PaintBoard() {}
void FormVorn::PaintNextBlock() {}
void FormVorn::ShowFigure(platform::Label &label, std::int32_t value)
{
    label.setText(QString::number(value));
}
