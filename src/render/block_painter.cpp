#include "engine/form_vorn.h"

void FormVorn::PaintBlock(std::int16_t, std::int16_t, float, std::int16_t, std::int32_t,
                          std::int32_t, std::int32_t, std::int16_t, std::int16_t)
{
}
