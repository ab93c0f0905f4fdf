#include "engine/form_vorn.h"

// The fallback window arrives with the dialog windows.
std::int32_t FormVorn::StartDoc(const QString &, bool) { return 0; }
