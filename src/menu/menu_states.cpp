#include "engine/form_vorn.h"

// The menu bar arrives with its own change; these keep its items' states.
void FormVorn::DisableModeItems() {}
void FormVorn::EnableModeItems() {}
void FormVorn::UncheckStartLevels() {}
void FormVorn::UpdateStartLevelMenu() {}
void FormVorn::ApplyOptionsToMenu() {}
void FormVorn::DisableSoundItems() {}
