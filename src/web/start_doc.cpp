#include "engine/form_vorn.h"

// Opening addresses arrives with its own change.
void FormVorn::StartDoc(const QString &) {}
