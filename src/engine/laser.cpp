#include "engine/form_vorn.h"

bool FormVorn::ScanForRuns() { return false; }
void FormVorn::AddLaserRun(std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int32_t) {}
bool FormVorn::LaserTick() { return false; }
