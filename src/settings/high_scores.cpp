#include "engine/form_vorn.h"

// The high-score lists arrive with their own change; until then no list
// exists, so no score is ever listed and no name is asked for.
std::int32_t FormVorn::BestListedScore() const { return 0; }
void FormVorn::SaveScore() { CurrentPosition = 0; }
void FormVorn::InputName() {}
void FormVorn::SaveName() {}
void FormVorn::ShowTopTen(std::int16_t) {}
