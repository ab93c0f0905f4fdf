#include "engine/form_vorn.h"

// The high-score window arrives with the dialog windows; until then no
// name is typed, and a listed game is named "anon".
QString FormVorn::TypedName() const { return QString(); }
void FormVorn::ShowStoredName(std::int16_t) {}
void FormVorn::InputName() {}
void FormVorn::ShowTopTen(std::int16_t) {}
