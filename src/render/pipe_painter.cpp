#include "engine/form_vorn.h"

void FormVorn::PaintPipe(std::int16_t, std::int16_t, float, std::int32_t, std::int32_t,
                         std::int32_t, std::int32_t, bool, bool, std::int16_t, std::int16_t)
{
}
