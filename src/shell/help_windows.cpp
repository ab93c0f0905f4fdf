#include "engine/form_vorn.h"

// The help pages and the About window arrive with their own change.
void FormVorn::ShowInstructions() {}
void FormVorn::ShowKeyControl() {}
void FormVorn::ShowScoring() {}
void FormVorn::ShowAbout() {}
